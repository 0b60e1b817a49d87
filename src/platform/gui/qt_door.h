// The message door the program shows: Qt's message and input boxes with the program's
// Bulgarian button texts.
#pragma once

namespace tandril::ui {

// Makes the Qt boxes the door of the program (a test's scripted door still goes first), and
// makes every file dialog list its files' sizes, kinds and dates in Bulgarian.
void installQtDoor();

} // namespace tandril::ui
