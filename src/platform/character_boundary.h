// Where a text may be cut without splitting a character the user sees as one.
#pragma once

#include <QString>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace tandril {

// The last boundary between two whole characters of `text` at or before `length`: a character
// that straddles it (an emoji's two halves, a letter and its accent) is left out whole.
inline qsizetype lastCharacterBoundary(const QString& text, qsizetype length) {
    if (length >= text.size()) {
        return text.size();
    }
    if (length <= 0) {
        return 0;
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(length);
    if (finder.isAtBoundary()) {
        return length;
    }
    return std::max<qsizetype>(finder.toPreviousBoundary(), 0);
}

} // namespace tandril
