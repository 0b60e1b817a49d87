// A box holds no more than its field stores, in boxes of one line and of several alike: typing
// stops at the width; a paste, a middle click's selection or a drop keeps what fits and the user
// is told which box it was and how many characters were left out. What is cut is cut before the
// text reaches the box, as one edit the user can take back. What the program puts into a box (its
// field's text, never wider than the field) goes in whole: a typing limit narrower than the field
// holds back typing alone, and while the box holds more than that limit, typing may fill it again
// up to the longest text the program or a paste put there. A pick that fills boxes with texts
// wider than their fields is told once, naming every box that left something out.
#pragma once

#include <QString>
#include <vector>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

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

// A text a pick took whole for a box (a counterparty's bank name, a paragraph's code), of which
// the box shows what its field keeps.
struct PickedText {
    QWidget* box = nullptr;
    QString text;
};
// Tells the user, in one message over `window`, of every box among `picked` kept to a width
// narrower than its text: which box it was and how many characters were left out. Nothing when
// every text fitted.
void tellPicked(QWidget& window, const std::vector<PickedText>& picked);

} // namespace tandril::ui
