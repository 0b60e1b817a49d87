#include "find/load_frame.h"

#include "find/list_line.h"
#include "platform/regional.h"

#include <algorithm>

namespace tandril::find {

LoadFrame::LoadFrame(Setup setup) : m_setup(std::move(setup)), m_currentLine(m_setup.currentLine) {
    // The cap is off for an empty text and for texts at or below a single blank, compared code
    // by code: such a filter is taken as no filter for the length of the list.
    m_capped = m_setup.filter == ListFilter::Directory &&
               m_setup.searchText.compare(QStringLiteral(" ")) > 0;
}

void LoadFrame::expectNumbersUpTo(std::int32_t highest) {
    m_fieldWidth = std::max(kNumberWidth, int(QString::number(highest).size()));
}

void LoadFrame::expectNumbers(std::int32_t lowest, std::int32_t highest) {
    expectNumbersUpTo(highest);
    m_fieldWidth = std::max(m_fieldWidth, int(QString::number(lowest).size()));
}

int LoadFrame::filterField() const {
    if (m_setup.filter == ListFilter::None || m_setup.searchText.isEmpty()) {
        return -1;
    }
    return m_setup.filter == ListFilter::Directory ? 0 : m_setup.searchField;
}

bool LoadFrame::listed(const QString& text) const {
    return m_setup.searchText.isEmpty() || regional::upper(text).contains(m_setup.searchText);
}

QString LoadFrame::lineOf(std::int32_t key, const std::vector<QString>& texts) const {
    const QString number = QString::number(key);
    QString line;
    line.reserve(m_lineLength);
    line.resize(std::max(0, m_fieldWidth - int(number.size())), QChar(u' '));
    line.append(number);
    static const QString none;
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        line.append(kColumnSeparator);
        AppendListColumn(line, i < texts.size() ? texts[i] : none, m_columns[i].width,
                         m_columns[i].upper);
    }
    return line;
}

void LoadFrame::add(std::int32_t key, const std::vector<QString>& texts) {
    // A number wider than the field the loader announced widens every line's number field at
    // the end (lines()).
    m_numberWidth = std::max(m_numberWidth, int(QString::number(key).size()));
    QString line = lineOf(key, texts);
    m_lineLength = std::max(m_lineLength, line.size());
    m_keys.push_back(key);
    m_lines.push_back(std::move(line));
}

void LoadFrame::mark(std::int32_t key) {
    if (m_setup.documentKod && *m_setup.documentKod == key) {
        m_currentLine = lineCounter();
    }
}

bool LoadFrame::done() const {
    return m_capped && lineCounter() >= kDirectoryCap - 1;
}

QStringList LoadFrame::lines() const {
    if (m_numberWidth <= m_fieldWidth) {
        return m_lines;
    }
    QStringList out;
    out.reserve(m_lines.size());
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        // A line was built with the field width, or its number's own when that was wider.
        const int built =
            std::max(m_fieldWidth, int(QString::number(m_keys[std::size_t(i)]).size()));
        out.push_back(QString(m_numberWidth - built, QChar(u' ')) + m_lines.at(i));
    }
    return out;
}

} // namespace tandril::find
