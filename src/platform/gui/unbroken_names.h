// Where a message box may break its text into lines: a path only after a "/", never inside the
// name of a folder or file (a backup "Tandril.20261218-001247.BAK" read whole, not as
// "Tandril." and "20261218-001247.BAK" on two lines), at every size of the box; and a piece no
// line of the box can hold (a folder's name longer than the screen is wide, a word without a
// blank) inside it, so that every letter of it stands inside the box.
#pragma once

#include <QString>

class QFont;

namespace tandril::ui {

// The text as a box shows it: within each word that holds a "/", an invisible word joiner
// wherever a line could break but right after a "/". The rest of the text breaks as it did.
QString withNamesUnbroken(const QString& text);
// The same, for lines `width` pixels wide in `font`: a piece between two places where a line
// may break that is wider than a line (after a "/" where it is part of a path) gets an
// invisible break wherever a line of it is full, so that each of its lines fills the width and
// none runs past it. A piece that fits is left whole.
QString withNamesUnbroken(const QString& text, const QFont& font, qreal width);
// The text again as it was given, without the joiners and the breaks the box put in: what the
// user copies out of a box.
QString withoutJoiners(const QString& shown);

} // namespace tandril::ui
