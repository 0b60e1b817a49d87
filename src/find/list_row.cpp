/*
 * Strips only U+0020 from both ends, keeping tabs and inner blanks.
 */
#include "find/list_row.h"

namespace tandril::find {

QString trimDetailBlanks(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == QChar(u' ')) {
        ++begin;
    }
    // All-blank text stops at end == begin, giving "".
    while (end > begin && text.at(end - 1) == QChar(u' ')) {
        --end;
    }
    return text.mid(begin, end - begin);
}

} // namespace tandril::find
