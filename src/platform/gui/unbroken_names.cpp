#include "platform/gui/unbroken_names.h"

#include <QFont>
#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <vector>

namespace tandril::ui {

namespace {

constexpr QChar kWordJoiner(0x2060);
constexpr QChar kBreak(0x200B); // a zero-width space: a line may break after it

// The places where the text could break, as the box's own layout finds them.
std::vector<qsizetype> lineBreaks(const QString& text) {
    std::vector<qsizetype> breaks;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    while (finder.toNextBoundary() != -1) {
        breaks.push_back(finder.position());
    }
    return breaks;
}

// The piece without what ends it (blanks, a line's end): what a line must hold of it.
QString inked(QString piece) {
    while (!piece.isEmpty() && piece.back().isSpace()) {
        piece.chop(1);
    }
    return piece;
}

// A piece wider than a line, with a break wherever a line of it is full: at the last letter
// (a whole character, an accent with its letter) that still fits.
QString brokenWithin(const QString& piece, const QFontMetricsF& metrics, qreal width) {
    QString shown;
    QString line;
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, piece);
    qsizetype from = 0;
    while (letters.toNextBoundary() != -1) {
        const QString letter = piece.mid(from, letters.position() - from);
        from = letters.position();
        if (!line.isEmpty() && !letter.front().isSpace() &&
            metrics.horizontalAdvance(line + letter) > width) {
            shown += kBreak;
            line.clear();
        }
        line += letter;
        shown += letter;
    }
    return shown;
}

} // namespace

QString withNamesUnbroken(const QString& text) {
    std::vector<qsizetype> joins;
    for (const qsizetype at : lineBreaks(text)) {
        if (at <= 0 || at >= text.size() || text[at - 1] == QChar(u'/') || text[at - 1].isSpace() ||
            text[at].isSpace()) {
            continue;
        }
        // A break inside a word: joined where the word holds a "/".
        qsizetype start = at;
        while (start > 0 && !text[start - 1].isSpace()) {
            --start;
        }
        qsizetype end = at;
        while (end < text.size() && !text[end].isSpace()) {
            ++end;
        }
        if (text.mid(start, end - start).contains(QChar(u'/'))) {
            joins.push_back(at);
        }
    }
    QString shown = text;
    for (auto at = joins.rbegin(); at != joins.rend(); ++at) {
        shown.insert(*at, kWordJoiner);
    }
    return shown;
}

QString withNamesUnbroken(const QString& text, const QFont& font, qreal width) {
    const QString joined = withNamesUnbroken(text);
    const QFontMetricsF metrics(font);
    QString shown;
    qsizetype from = 0;
    for (const qsizetype at : lineBreaks(joined)) {
        const QString piece = joined.mid(from, at - from);
        from = at;
        shown += metrics.horizontalAdvance(inked(piece)) > width
                     ? brokenWithin(piece, metrics, width)
                     : piece;
    }
    return shown;
}

QString withoutJoiners(const QString& shown) {
    QString text = shown;
    text.remove(kWordJoiner);
    text.remove(kBreak);
    return text;
}

} // namespace tandril::ui
