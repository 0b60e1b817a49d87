// A box holds no more than its field stores, in boxes of one line and of several alike: typing
// stops at the width; a paste or a drop keeps what fits and the user is told which box it was
// and how many characters were left out. What the program puts into a box (its field's text,
// never wider than the field) goes in whole: a typing limit narrower than the field holds back
// typing alone.
#pragma once

#include <QString>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace tandril::ui {

struct BoxWidth {
    // The places the field stores, counted as the store counts them; no paste or drop takes
    // the box past it. 0: the typing limit is the box's whole width.
    int field = 0;
    // Where typing stops, when before the field's width; 0: at the field's width.
    int typing = 0;
    // The caption that names the box when a paste is cut.
    QString caption = {};
    // An editable combo box whose list entries stand for a command (a kind's code), not for its
    // text: an entry picked goes into the line whole, to be replaced by what the command shows.
    bool entriesAreCommands = false;
};

// Nothing is done for a box of no width (both 0).
void keepToWidth(QLineEdit& box, const BoxWidth& width);
void keepToWidth(QPlainTextEdit& box, const BoxWidth& width);
// An editable combo box: its line holds the text.
void keepToWidth(QComboBox& box, const BoxWidth& width);

} // namespace tandril::ui
