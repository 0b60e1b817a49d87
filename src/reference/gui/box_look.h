// What the directory and data screens share in their look: boxes coloured as the focus moves,
// labels placed in twips, picture keys, and the fixed modeless window they live in.
#pragma once

#include <QString>
#include <QStringList>
#include <QStyle>
#include <cstdint>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tandril::reference {

// Colours given as &H00BBGGRR.
inline constexpr std::uint32_t kWhite = 0x00FFFFFF;
inline constexpr std::uint32_t kBlack = 0x00000000;
inline constexpr std::uint32_t kYellow = 0x0000FFFF;
inline constexpr std::uint32_t kGreen = 0x0000FF00;
inline constexpr std::uint32_t kRed = 0x000000FF;

// A fixed, modeless top-level window with the form's caption, background and font.
void styleFixedWindow(QWidget& window, const QString& objectName, const QString& caption,
                      std::uint32_t background, const QFont& font);
// The background and text colour of a box.
void paintBox(QLineEdit& box, std::uint32_t back, std::uint32_t text = kBlack);
std::uint32_t boxBack(const QLineEdit& box);
std::uint32_t boxText(const QLineEdit& box);
// A box that holds no more than `maxLength` characters, its field's width (0: no limit); a
// paste cut to it names the box by `caption`.
QLineEdit* makeBox(QWidget& parent, const QString& objectName, int left, int top, int width,
                   int height, int maxLength = 0, const QString& caption = {});
// Shows `text` in a box from its start. The box its window keeps the focus in keeps its cursor
// and selection while it already shows that text: a repaint on coming back to the window, or
// after a commit that changed nothing in it, does not move them.
void showText(QLineEdit& box, const QString& text);
QLabel* makeLabel(QWidget& parent, const QString& objectName, const QString& caption, int left,
                  int top, int width, int height);
// A key showing a picture of the style's own instead of a caption; it takes no focus, so the
// box being edited keeps it while the key's command runs.
QPushButton* pictureKey(QWidget& parent, const QString& objectName, QStyle::StandardPixmap picture,
                        int left, int top, int width, int height, const QString& tip = {});

// The six moving keys of a directory's navigation frame, left to right: first, page back, one
// back, one forward, page forward, last, each with its tooltip. `clicked` receives the key's
// place in that order.
enum class NavigationKey { First, PagePrevious, Previous, Next, PageNext, Last };
void addNavigationKeys(QWidget& frame, const std::function<void(NavigationKey)>& clicked);

} // namespace tandril::reference
