#include "find/load_frame.h"

#include "find/list_line.h"
#include "platform/regional.h"

namespace tandril::find {

LoadFrame::LoadFrame(Setup setup) : m_setup(std::move(setup)), m_currentLine(m_setup.currentLine) {
    // The cap is off for an empty text and for texts at or below a single blank, compared code
    // by code: such a filter is taken as no filter for the length of the list.
    m_capped = m_setup.filter == ListFilter::Directory &&
               m_setup.searchText.compare(QStringLiteral(" ")) > 0;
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

void LoadFrame::add(std::int32_t key, const std::vector<QString>& texts) {
    QString rest;
    rest.reserve(128);
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        const ColumnFormat& c = m_columns[i];
        QString text = ListColumnText(i < texts.size() ? texts[i] : QString(), c.width);
        if (c.upper) {
            text = regional::upper(text).leftJustified(c.width, QChar(u' '), true);
        }
        rest += kColumnSeparator;
        rest += text;
    }
    m_keys.push_back(key);
    m_rests.push_back(rest);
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
    int width = kNumberWidth;
    for (const std::int32_t key : m_keys) {
        width = std::max(width, int(QString::number(key).size()));
    }
    QStringList out;
    out.reserve(qsizetype(m_keys.size()));
    for (std::size_t i = 0; i < m_keys.size(); ++i) {
        out.push_back(NumberField(m_keys[i], width) + m_rests.at(qsizetype(i)));
    }
    return out;
}

} // namespace tandril::find
