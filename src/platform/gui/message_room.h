// The room a message box takes on its screen. Qt caps a box at the screen's width less 480
// pixels (1000 at most) and leaves a word wider than that on one line, cut at the box's edge:
// a folder's long name in a path, a directory's value without a blank. The program's box takes
// up to the screen's width less a margin before it breaks a line inside such a piece, and
// stands over the window it is about, inside the screen.
#pragma once

class QMessageBox;
class QString;
class QWidget;

namespace tandril::ui {

// Sizes the box for `told` (its text as given): lines as wide as Qt makes them for a text of
// words, wider for a piece without a place to break, up to the screen's width less a margin; a
// piece wider still broken inside it, at a "/" first (withNamesUnbroken). Run before the box is
// shown and after each of Qt's own sizings, which it overrides.
void fitMessageToScreen(QMessageBox& box, const QString& told);
// Places the box centred over the window of `over` (the screen's available area when there is
// none), inside that area: best before the window system has the box, which then puts it there
// as it first shows it.
void placeMessageOver(QMessageBox& box, const QWidget* over);

} // namespace tandril::ui
