/*
 * Builds a list line by appending fixed-width columns to one string, and reads the number back by
 * splitting at the first separator, so later columns may contain " | " themselves.
 */
#include "find/list_line.h"

#include "platform/regional.h"

namespace tandril::find {

void AppendListColumn(QString& line, const QString& text, int width, bool upper) {
    const qsizetype start = line.size();
    if (text.isEmpty() || text.at(0).unicode() < 32) {
        line.resize(start + width, QChar(u' '));
        return;
    }
    const QStringView cut = QStringView(text).left(width);
    if (upper) {
        line.append(regional::upper(cut.toString()));
        line.truncate(start + width);
    } else {
        line.append(cut);
    }
    // Whichever branch ran, the column ends exactly width characters after start: "abc" at width 5
    // gains two blanks.
    line.resize(start + width, QChar(u' '));
}

QString NumberField(std::int32_t number, int width) {
    return QString::number(number).rightJustified(width, QChar(u' '));
}

std::int32_t LineKey(const QString& line) {
    const qsizetype end = line.indexOf(kColumnSeparator);
    const QString head = (end < 0 ? line : line.left(end)).trimmed();
    // The leading number only: a sign and digits; anything after them ends it.
    qsizetype at = 0;
    if (at < head.size() && (head.at(at) == QChar(u'-') || head.at(at) == QChar(u'+'))) {
        ++at;
    }
    // isDigit() also accepts other scripts' digits, so the bound keeps to ASCII; "12a" stops at
    // 12.
    while (at < head.size() && head.at(at).isDigit() && head.at(at).unicode() < 128) {
        ++at;
    }
    bool ok = false;
    const qint64 value = head.left(at).toLongLong(&ok);
    // An empty head or a lone sign fails the conversion; a number outside 32 bits gives 0 instead
    // of wrapping.
    if (!ok || value < INT32_MIN || value > INT32_MAX) {
        return 0;
    }
    return std::int32_t(value);
}

QString LineAfterKey(const QString& line) {
    const qsizetype at = line.indexOf(kColumnSeparator);
    return at < 0 ? QString() : line.mid(at + kColumnSeparator.size());
}

} // namespace tandril::find
