// A one-line box the user is not typing in shows its text from its start: a name longer than
// the box is read by its first words, not by its last. Once set on a box, the caret goes back
// to the start whenever the box is left and whenever the program puts a text into it while it
// has no focus; a box that loses the focus only for a while (a list, a menu, another window)
// keeps its caret where the user left it.
#pragma once

class QComboBox;
class QLineEdit;

namespace tandril::ui {

void keepStartInSight(QLineEdit& box);
// The combo box's own box; the combo box must be editable.
void keepStartInSight(QComboBox& combo);

// Selects the box's whole text, so that what is typed next replaces it, with the caret at its
// start: a text longer than the box shows its start, as it did before the box took the keys,
// and not its end. The selection stays through the window going behind another and coming
// back while the box holds its keys.
void selectWholeFromStart(QLineEdit& box);

} // namespace tandril::ui
