// The common look of the program's small modal dialogs: a fixed border without minimise and
// maximise buttons, the form's background colour and font, and keys placed in twips.
#pragma once

#include <QString>
#include <cstdint>

class QDialog;
class QFont;
class QPushButton;
class QWidget;

namespace tandril::core {

void styleFixedDialog(QDialog& dialog, const QString& objectName, const QString& caption,
                      std::uint32_t background, const QFont& font);
// The same look for a modal window that is not a QDialog: it is deleted when it closes, and
// Esc closes it whatever has the focus.
void styleFixedWindow(QWidget& window, const QString& objectName, const QString& caption,
                      std::uint32_t background, const QFont& font);
// Esc closes `window` whatever has the focus in it; while a drop-down list is open, Esc closes
// only the list, and the next Esc the window.
void closeOnEscape(QWidget& window);
// Fills a widget with a colour given as &H00BBGGRR.
void setBackground(QWidget& widget, std::uint32_t background);
// The bold "Microsoft Sans Serif" that most of the program's windows are drawn in.
QFont boldSansFont(double points);
// How wide a key must be for its text to stand clear of its frame: the text, and the style's
// frame and margin on both sides.
int keyWidthNeeded(const QPushButton& key);
QPushButton* makeKey(QWidget& parent, const QString& objectName, const QString& text, int left,
                     int top, int width, int height);

} // namespace tandril::core
