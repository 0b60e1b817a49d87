/*
 * Spreads characters out with blanks for printed boxes and blanks control characters, changing the
 * caller's string in both cases.
 */
#include "core/print_text.h"

#include "core/text_trim.h"

namespace tandril::core {

namespace {

QString spaceOut(QString& text, int groupSize) {
    text = trimBlanks(text);
    QString result;
    // Four characters grow to ten at most (4 × 2 + 2), so three times the length is enough.
    result.reserve(text.size() * 3);
    int appended = 0;
    for (const QChar c : text) {
        if (c == QChar(u' ')) {
            continue;
        }
        result += c;
        result += QChar(u' ');
        // Blanks are skipped uncounted, so "12 345" still breaks after the 4.
        ++appended;
        if (groupSize > 0 && appended % groupSize == 0) {
            result += QStringLiteral("  ");
        }
    }
    return result;
}

} // namespace

QString SpaceOut(QString& text) {
    return spaceOut(text, 0);
}

QString SpaceOutInFours(QString& text) {
    return spaceOut(text, 4);
}

void BlankControlChars(QString& text) {
    for (QChar& c : text) {
        if (c.unicode() < u' ') {
            c = QChar(u' ');
        }
    }
}

} // namespace tandril::core
