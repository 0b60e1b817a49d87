// Why a box lost the keyboard focus, the one rule every window reads it by: only the user
// leaving the box within its window (a key, a click into another box, a command key) is a
// leave that judges and stores what the box holds. Another window coming to the front, or a
// list or menu opened over the box, takes the focus only for a while: the box keeps what it
// holds, unjudged and untold, with its caret, until the user comes back to it and leaves it.
// Nor is the program giving the keys back to a box after a message about it: the box that had
// them meanwhile (where the interrupted move, or the window's return, put them) was not left by
// the user.
#pragma once

class QFocusEvent;

namespace tandril::ui {

enum class FocusLoss {
    Left,          // the user left the box within its window
    OtherWindow,   // another window became the active one
    Popup,         // a list or menu opened over the window; it gives the focus back
    KeysGivenBack, // the program gives the keys back to the box a message told of
};

FocusLoss focusLossOf(const QFocusEvent& event);

// While one lives, the program is giving the keys back to the box a message told of: a box
// losing the focus then loses it to FocusLoss::KeysGivenBack.
class GivingKeysBack {
public:
    GivingKeysBack();
    ~GivingKeysBack();
    GivingKeysBack(const GivingKeysBack&) = delete;
    GivingKeysBack& operator=(const GivingKeysBack&) = delete;
};

// Whether the box gets the focus back after a while taken (FocusIn from another window, a
// message box, a list or a menu): no move into it, so nothing in the window is shown anew.
bool focusComesBack(const QFocusEvent& event);

} // namespace tandril::ui
