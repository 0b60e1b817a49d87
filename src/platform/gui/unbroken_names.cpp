#include "platform/gui/unbroken_names.h"

#include <QTextBoundaryFinder>
#include <vector>

namespace tandril::ui {

namespace {

constexpr QChar kWordJoiner(0x2060);

} // namespace

QString withNamesUnbroken(const QString& text) {
    // The places where the text could break, as the box's own layout finds them.
    std::vector<qsizetype> breaks;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    while (finder.toNextBoundary() != -1) {
        breaks.push_back(finder.position());
    }
    std::vector<qsizetype> joins;
    for (const qsizetype at : breaks) {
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

QString withoutJoiners(const QString& shown) {
    QString text = shown;
    text.remove(kWordJoiner);
    return text;
}

} // namespace tandril::ui
