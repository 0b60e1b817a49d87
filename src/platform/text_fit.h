// How a text meets the width of the field it goes into. The places are counted as the store
// counts them (UTF-16 code units), and no cut falls inside a character: an emoji's two halves,
// a letter and its accent are kept or left out together, as the store keeps or leaves them.
#pragma once

#include <QString>

namespace tandril::ui {

// What a box keeps of an insertion (a paste, a drop) that would take it past its room.
struct Fitted {
    QString text;         // the box's text with what fits of the insertion
    qsizetype cursor = 0; // just after what was kept of the insertion
    QString leftOut;      // what did not fit; empty when all of it did
};

// `after` is `before` with one stretch, ending at `cursor`, put in place of another: when it is
// longer than `room` places, the stretch keeps as much of its start as fits. The text around it
// is never cut, even where it alone takes more than the room.
Fitted fitInsertion(const QString& before, const QString& after, qsizetype cursor, qsizetype room);
// The characters a user sees in `text` (an emoji, a letter with its accent: one each).
qsizetype characterCount(const QString& text);
// What the user is told when a box of `width` places, named by `caption`, kept only part of
// what was put into it: how many characters were left out.
QString leftOutMessage(const QString& caption, int width, qsizetype leftOut);

} // namespace tandril::ui
