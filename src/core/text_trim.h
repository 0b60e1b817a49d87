// Trimming of blanks the way the text services do it: only the blank " " counts; tabs, line
// breaks and the NULs of a never-filled field stay, so that the checks can still see them.
#pragma once

#include <QString>

namespace tandril::core {

inline QString trimBlanksRight(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QChar(u' ')) {
        --end;
    }
    return text.left(end);
}

inline QString trimBlanks(const QString& text) {
    qsizetype begin = 0;
    while (begin < text.size() && text.at(begin) == QChar(u' ')) {
        ++begin;
    }
    return trimBlanksRight(text.mid(begin));
}

} // namespace tandril::core
