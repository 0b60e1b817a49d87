// Reads a window's faults from the picture it draws, at the scale the application runs at:
// a caption whose letters cross a line, a shaded edge, another caption or a widget (or touch
// one); a key whose text needs more room than its frame leaves; two keys or boxes lying over
// each other; a box or key over a line or caption of the window, or past its edge; and an entry
// box that shows nowhere where it is (no frame of its own, no colour set off from what is
// around it, no ruled line under it). What a picture shows holds under a
// real window system as well as offscreen, where computed sizes alone may not.
#pragma once

#include "support/gui/widget_helpers.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace tandril::test {

namespace drawn {

// Two colours tell apart when their channels differ by this much in all.
inline constexpr int kDistinct = 60;

inline int distance(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
}

inline QString nameOf(const QWidget& w) {
    return w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className())
                                    : w.objectName();
}

// The widget's rectangle in device pixels of the window's picture: each of its edges on the
// screen pixel nearest to where the scale puts it, as Qt paints it.
inline QRect deviceRect(const QWidget& w, const QWidget& window, qreal scale) {
    const QPoint at = w.mapTo(&window, QPoint(0, 0));
    auto onScreen = [scale](int edge) { return int(std::lround(edge * scale)); };
    return QRect(QPoint(onScreen(at.x()), onScreen(at.y())),
                 QPoint(onScreen(at.x() + w.width()) - 1, onScreen(at.y() + w.height()) - 1));
}

inline QImage picture(QWidget& window) {
    QApplication::processEvents();
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels the caption's own drawing covers, with no background, in device pixels.
inline QImage captionInk(QLabel& label, qreal scale) {
    QImage ink(label.size() * scale, QImage::Format_ARGB32_Premultiplied);
    ink.setDevicePixelRatio(scale);
    ink.fill(Qt::transparent);
    label.render(&ink, QPoint(), QRegion(), QWidget::DrawChildren);
    ink.setDevicePixelRatio(1);
    return ink;
}

inline bool shows(const QWidget& w, const QWidget& window) {
    return w.isVisibleTo(&window) && w.window() == &window;
}

inline bool isEntry(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w);
}

// A widget of its own on the window: an entry box or a key, not a part of one.
inline bool standsAlone(const QWidget* w) {
    if (!isEntry(w) && !qobject_cast<const QAbstractButton*>(w)) {
        return false;
    }
    for (const QWidget* p = w->parentWidget(); p != nullptr && !p->isWindow();
         p = p->parentWidget()) {
        if (isEntry(p) || qobject_cast<const QAbstractButton*>(p)) {
            return false;
        }
    }
    return true;
}

// A box or a key the user works with: an entry box, a push key or a tool key standing by
// itself (option buttons and check boxes draw only part of their rectangle).
inline bool isBoxOrKey(const QWidget* w) {
    return standsAlone(w) && (isEntry(w) || qobject_cast<const QPushButton*>(w) ||
                              qobject_cast<const QToolButton*>(w));
}

// The row, in device pixels of the window's picture, of the top line of the group frame that
// holds `w`, as drawn: the first row, beside the frame's title, that the frame alone draws off
// its ground, however faintly. -1 when no group frame holds it.
inline int groupFrameLine(const QWidget& w, const QWidget& window, qreal scale) {
    for (const QWidget* p = w.parentWidget(); p != nullptr && p != &window; p = p->parentWidget()) {
        const auto* group = qobject_cast<const QGroupBox*>(p);
        if (group == nullptr) {
            continue;
        }
        QImage frame(group->size() * scale, QImage::Format_RGB32);
        frame.setDevicePixelRatio(scale);
        const QRgb plain = group->palette().color(group->backgroundRole()).rgb();
        frame.fill(plain);
        const_cast<QGroupBox*>(group)->render(&frame, QPoint(), QRegion(), QWidget::RenderFlags());
        frame.setDevicePixelRatio(1);
        // Beside the title: the middle of the wider room to its left or right.
        const QFontMetrics metrics(group->font());
        const int title = int(
            std::ceil((metrics.horizontalAdvance(group->title()) + 2 * metrics.height()) * scale));
        const int x = (group->alignment() & Qt::AlignRight) != 0
                          ? (frame.width() - title) / 2
                          : std::min(frame.width() - 1, (frame.width() + title) / 2);
        const int top = int(std::lround(group->mapTo(&window, QPoint(0, 0)).y() * scale));
        for (int y = 0; y < frame.height() / 2; ++y) {
            if (distance(frame.pixel(x, y), plain) > 6) {
                return top + y;
            }
        }
        return -1;
    }
    return -1;
}

} // namespace drawn

// Captions whose letters cross or touch anything but the plain ground they stand on: a line,
// a shaded edge, another caption's letters, a box or a key, or the top line of their group
// frame; and captions whose letters end right at the box or key after them. Each letter needs one
// pixel of clear ground around its caption's letters.
inline QStringList captionsOnLines(QWidget& window) {
    const qreal scale = window.devicePixelRatioF();
    const QImage shown = drawn::picture(window);
    const int clearance = 1;
    QStringList out;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!drawn::shows(*label, window) || label->text().trimmed().isEmpty()) {
            continue;
        }
        const QImage ink = drawn::captionInk(*label, scale);
        QRect inked;
        for (int y = 0; y < ink.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(ink.constScanLine(y));
            for (int x = 0; x < ink.width(); ++x) {
                if (qAlpha(line[x]) != 0) {
                    inked |= QRect(x, y, 1, 1);
                }
            }
        }
        if (inked.isEmpty()) {
            continue;
        }
        const QPoint origin = drawn::deviceRect(*label, window, scale).topLeft();
        // The letters' own pixels and their edges, which fall a pixel either way on the window.
        auto isLetter = [&ink](int x, int y) {
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if (ink.rect().contains(x + dx, y + dy) &&
                        qAlpha(ink.pixel(x + dx, y + dy)) != 0) {
                        return true;
                    }
                }
            }
            return false;
        };
        const QRect around =
            inked.adjusted(-clearance, -clearance, clearance, clearance).translated(origin) &
            shown.rect();
        std::map<QRgb, int> ground;
        std::vector<QPoint> free;
        for (int y = around.top(); y <= around.bottom(); ++y) {
            for (int x = around.left(); x <= around.right(); ++x) {
                if (!isLetter(x - origin.x(), y - origin.y())) {
                    ++ground[shown.pixel(x, y)];
                    free.emplace_back(x, y);
                }
            }
        }
        if (ground.empty()) {
            continue;
        }
        const QRgb plain =
            std::max_element(ground.begin(), ground.end(), [](const auto& a, const auto& b) {
                return a.second < b.second;
            })->first;
        int foreign = 0;
        QRect where;
        for (const QPoint& p : free) {
            if (drawn::distance(shown.pixel(p), plain) > drawn::kDistinct) {
                ++foreign;
                where |= QRect(p, QSize(1, 1));
            }
        }
        // Where, in the window's own units, to find them in its layout.
        const auto logical = [scale](int at) { return QString::number(at / scale, 'f', 1); };
        // A group frame's top line may be drawn too faintly to tell from the ground: the style
        // says where it runs.
        if (const int line = drawn::groupFrameLine(*label, window, scale);
            line >= 0 && inked.top() + origin.y() < line + 1 + clearance) {
            out << QStringLiteral("%1 «%2»: its letters from %3 down reach the top line of its "
                                  "frame at %4")
                       .arg(drawn::nameOf(*label), label->text(), logical(inked.top() + origin.y()),
                            logical(line));
        }
        // A caption that ends right at the box or key after it on its line reads as running
        // into it: two pixels of the window lie between them.
        const QRect letters = inked.translated(origin);
        const int apart = int(std::ceil(2 * scale));
        for (QWidget* w : window.findChildren<QWidget*>()) {
            if (!drawn::shows(*w, window) || !drawn::isBoxOrKey(w)) {
                continue;
            }
            const QRect box = drawn::deviceRect(*w, window, scale);
            const int gap = box.left() - (letters.right() + 1);
            if (box.top() <= letters.bottom() && box.bottom() >= letters.top() && gap >= 0 &&
                gap < apart) {
                out << QStringLiteral("%1 «%2»: its letters end %3 before %4")
                           .arg(drawn::nameOf(*label), label->text(), logical(gap),
                                drawn::nameOf(*w));
            }
        }
        // A stray pixel of antialiasing is not a line.
        if (foreign > 2) {
            out << QStringLiteral("%1 «%2»: %3 pixels of something else under its letters, "
                                  "from (%4, %5) to (%6, %7); its letters from %8 to %9 down")
                       .arg(drawn::nameOf(*label), label->text())
                       .arg(foreign)
                       .arg(logical(where.left()), logical(where.top()), logical(where.right() + 1),
                            logical(where.bottom() + 1), logical(inked.top() + origin.y()),
                            logical(inked.bottom() + 1 + origin.y()));
        }
    }
    return out;
}

// Keys whose text needs more than the room inside their frame and margins, and keys or boxes
// lying over each other.
inline QStringList keysTooNarrowOrOverlapping(QWidget& window) {
    QStringList out;
    for (QAbstractButton* key : window.findChildren<QAbstractButton*>()) {
        const QString text = key->text();
        if (!drawn::shows(*key, window) || text.trimmed().isEmpty() || !key->icon().isNull()) {
            continue;
        }
        const bool push = qobject_cast<QPushButton*>(key) != nullptr;
        if (!push && qobject_cast<QToolButton*>(key) == nullptr) {
            continue; // option buttons and check boxes draw their text beside them
        }
        QStyle* style = key->style();
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, key);
        const int margin = push ? style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, key) : 0;
        int widest = 0;
        for (const QString& line : text.split(u'\n')) {
            widest = std::max(widest, key->fontMetrics().horizontalAdvance(line));
        }
        const int needed = widest + 2 * (frame + margin);
        if (needed > key->width()) {
            out << QStringLiteral("%1 «%2»: needs %3, has %4")
                       .arg(drawn::nameOf(*key), text)
                       .arg(needed)
                       .arg(key->width());
        }
    }
    std::vector<QWidget*> alone;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (drawn::shows(*w, window) && drawn::standsAlone(w)) {
            alone.push_back(w);
        }
    }
    for (std::size_t i = 0; i < alone.size(); ++i) {
        for (std::size_t j = i + 1; j < alone.size(); ++j) {
            const QRect a(alone[i]->mapTo(&window, QPoint(0, 0)), alone[i]->size());
            const QRect b(alone[j]->mapTo(&window, QPoint(0, 0)), alone[j]->size());
            // Cells of a table share their border line.
            const QRect both = a & b;
            if (both.width() > 1 && both.height() > 1) {
                out << QStringLiteral("%1 and %2 lie over each other")
                           .arg(drawn::nameOf(*alone[i]), drawn::nameOf(*alone[j]));
            }
        }
    }
    return out;
}

namespace drawn {

// The entry boxes of the window that stand on it by themselves.
inline std::vector<QWidget*> entryBoxes(const QWidget& window) {
    std::vector<QWidget*> out;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (shows(*w, window) && isEntry(w) && standsAlone(w)) {
            out.push_back(w);
        }
    }
    return out;
}

// Whether the edge of `box` from `from` to `to` (device pixels, a horizontal or vertical run)
// is drawn: along nine in ten of its pixels something set off from the box's own colour lies
// within a pixel inside the edge or two outside it, in the direction `out`.
inline bool edgeDrawn(const QImage& shown, QRgb inside, QPoint from, QPoint to, QPoint out) {
    const QPoint step = from.x() == to.x() ? QPoint(0, 1) : QPoint(1, 0);
    int marked = 0;
    int all = 0;
    for (QPoint p = from; p != to + step; p += step) {
        ++all;
        for (int d = -1; d <= 2; ++d) {
            const QPoint q = p + out * d;
            if (shown.rect().contains(q) && distance(shown.pixel(q), inside) > kDistinct / 2) {
                ++marked;
                break;
            }
        }
    }
    return all > 0 && marked * 10 >= all * 9;
}

// The names of the sides of `box` ("top", "bottom", "left", "right") along which `drawn(from,
// to, out)` finds nothing: each side from corner to corner, leaving out the rounding of the
// corners, with the step that leads out of the box.
template <typename Drawn>
QStringList sidesWithout(const QWidget& box, const QWidget& window, qreal scale, Drawn drawn) {
    const QRect r = deviceRect(box, window, scale);
    const int corner = int(std::ceil(2 * scale));
    const struct {
        const char* side;
        QPoint from, to, out;
    } sides[] = {
        {"bottom", {r.left() + corner, r.bottom()}, {r.right() - corner, r.bottom()}, {0, 1}},
        {"top", {r.left() + corner, r.top()}, {r.right() - corner, r.top()}, {0, -1}},
        {"left", {r.left(), r.top() + corner}, {r.left(), r.bottom() - corner}, {-1, 0}},
        {"right", {r.right(), r.top() + corner}, {r.right(), r.bottom() - corner}, {1, 0}},
    };
    QStringList out;
    for (const auto& s : sides) {
        if (!drawn(s.from, s.to, s.out)) {
            out << QString::fromLatin1(s.side);
        }
    }
    return out;
}

// The sides of `box` along which `shown` draws no edge.
inline QStringList undrawnSides(const QImage& shown, const QWidget& box, const QWidget& window,
                                qreal scale) {
    const QRgb inside = box.palette().color(QPalette::Base).rgb();
    return sidesWithout(box, window, scale, [&](QPoint from, QPoint to, QPoint out) {
        return edgeDrawn(shown, inside, from, to, out);
    });
}

// Why `box` cannot be seen in `shown` (empty when it can): its lower edge is drawn (a frame,
// a ruled line under it or a ground of another colour), or it could not be seen.
inline QString unseenBox(const QImage& shown, const QWidget& box, const QWidget& window,
                         qreal scale) {
    const QStringList sides = undrawnSides(shown, box, window, scale);
    if (!sides.contains(QStringLiteral("bottom"))) {
        return {};
    }
    return QStringLiteral("%1: no edge drawn at its %2").arg(nameOf(box), sides.join(u','));
}

inline bool readOnly(const QWidget* box) {
    if (const auto* line = qobject_cast<const QLineEdit*>(box)) {
        return line->isReadOnly();
    }
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(box)) {
        return text->isReadOnly();
    }
    if (const auto* rich = qobject_cast<const QTextEdit*>(box)) {
        return rich->isReadOnly();
    }
    return false;
}

// Clicks into a box, as the user does to put the text cursor there.
inline void clickInto(QWidget* box) {
    EXPECT_TRUE(test::clickInto(box)) << box->objectName().toStdString();
}

} // namespace drawn

namespace drawn {

// Paints `w` and what lies on it but its boxes and keys, at `at`.
inline void paintGround(QWidget& w, QPainter& painter, const QPoint& at, bool window) {
    w.render(&painter, at, QRegion(),
             window ? QWidget::DrawWindowBackground : QWidget::RenderFlags());
    for (QObject* object : w.children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child == nullptr || child->isWindow() || !child->isVisible() || isEntry(child) ||
            qobject_cast<QAbstractButton*>(child) != nullptr) {
            continue;
        }
        paintGround(*child, painter, at + child->pos(), false);
    }
}

// The window as drawn without its boxes and keys, in device pixels: its ground, the form's
// lines and shaded areas, its captions and frames; what a box or key would hide of it.
inline QImage ground(QWidget& window, qreal scale) {
    QApplication::processEvents();
    QImage out(window.size() * scale, QImage::Format_RGB32);
    out.setDevicePixelRatio(scale);
    out.fill(window.palette().color(QPalette::Window));
    {
        QPainter painter(&out);
        paintGround(window, painter, QPoint(), true);
    }
    out.setDevicePixelRatio(1);
    return out;
}

} // namespace drawn

namespace drawn {

// A key that carries the caption of the header it lies on stands in for the header (the cash
// book's date key over the date column's header): what shows is the same text.
inline bool standsForItsHeader(const QWidget& w, const QWidget& window) {
    const auto* key = qobject_cast<const QAbstractButton*>(&w);
    if (key == nullptr || key->text().isEmpty()) {
        return false;
    }
    const QRect at = deviceRect(w, window, 1);
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->isVisibleTo(&window) && label->text() == key->text() &&
            deviceRect(*label, window, 1).intersects(at)) {
            return true;
        }
    }
    return false;
}

} // namespace drawn

// Boxes and keys that lie over a line of the form, the edge of a shaded area, a caption or a
// frame: in the room they cover, what the window draws under them is not one plain ground. A
// box drawn without a frame of its own stands on its ruled line: the line under it is its edge.
inline QStringList boxesOverLines(QWidget& window) {
    const qreal scale = window.devicePixelRatioF();
    const QImage under = drawn::ground(window, scale);
    const int edge = int(std::ceil(scale));
    QStringList out;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!drawn::shows(*w, window) || !drawn::isBoxOrKey(w)) {
            continue;
        }
        if (drawn::standsForItsHeader(*w, window)) {
            continue;
        }
        const auto* line = qobject_cast<const QLineEdit*>(w);
        // A line may run along a box's edge; one that runs inside it crosses the box.
        const int below = line != nullptr && !line->hasFrame() ? -edge : -1;
        const QRect inside =
            drawn::deviceRect(*w, window, scale).adjusted(1, 1, -1, below) & under.rect();
        if (inside.isEmpty()) {
            continue;
        }
        std::map<QRgb, int> colours;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                ++colours[under.pixel(x, y)];
            }
        }
        const QRgb plain =
            std::max_element(colours.begin(), colours.end(), [](const auto& a, const auto& b) {
                return a.second < b.second;
            })->first;
        int foreign = 0;
        QRect where;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                if (drawn::distance(under.pixel(x, y), plain) > drawn::kDistinct) {
                    ++foreign;
                    where |= QRect(x, y, 1, 1);
                }
            }
        }
        // A stray pixel of antialiasing is not a line.
        if (foreign > 2) {
            const auto logical = [scale](int at) { return QString::number(at / scale, 'f', 1); };
            out << QStringLiteral("%1 lies over a line or caption of the window: %2 pixels "
                                  "from (%3, %4) to (%5, %6)")
                       .arg(drawn::nameOf(*w))
                       .arg(foreign)
                       .arg(logical(where.left()), logical(where.top()), logical(where.right() + 1),
                            logical(where.bottom() + 1));
        }
    }
    return out;
}

// Framed boxes whose lower edge rests on a line of the form: the line swallows that edge and
// the box's letters sit on it. The row right under the box is the line along most of its width.
// (A box may stand on a line by design, as one that is ruled rather than framed: callers pick
// the boxes they ask about.)
inline QStringList boxesRestingOnLines(QWidget& window) {
    const qreal scale = window.devicePixelRatioF();
    const QImage under = drawn::ground(window, scale);
    QStringList out;
    for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
        if (!drawn::shows(*box, window) || !drawn::isBoxOrKey(box) || !box->hasFrame()) {
            continue;
        }
        const QRect r = drawn::deviceRect(*box, window, scale) & under.rect();
        const int y = r.bottom() + 1;
        if (r.isEmpty() || y >= under.height()) {
            continue;
        }
        const QRgb plain = under.pixel(r.center());
        int lined = 0;
        for (int x = r.left() + 1; x < r.right(); ++x) {
            if (drawn::distance(under.pixel(x, y), plain) > drawn::kDistinct) {
                ++lined;
            }
        }
        if (lined * 2 > r.width()) {
            out << QStringLiteral("%1 rests on a line of the window at %2")
                       .arg(drawn::nameOf(*box), QString::number(y / scale, 'f', 1));
        }
    }
    return out;
}

// Keys of the form (option buttons and check boxes too) that reach past the window's edges or
// touch them, where the window's border cuts them off. A tool bar lays out its own keys.
inline QStringList keysPastTheEdge(QWidget& window) {
    QStringList out;
    const QRect inside = window.rect().adjusted(1, 1, -1, -1);
    for (QAbstractButton* w : window.findChildren<QAbstractButton*>()) {
        if (!drawn::shows(*w, window) || !drawn::standsAlone(w) ||
            qobject_cast<QToolBar*>(w->parentWidget()) != nullptr) {
            continue;
        }
        const QRect at(w->mapTo(&window, QPoint(0, 0)), w->size());
        if (!inside.contains(at)) {
            out << QStringLiteral("%1 at %2,%3 %4x%5 reaches the window's edge (%6x%7)")
                       .arg(drawn::nameOf(*w))
                       .arg(at.x())
                       .arg(at.y())
                       .arg(at.width())
                       .arg(at.height())
                       .arg(window.width())
                       .arg(window.height());
        }
    }
    return out;
}

// The entry boxes of the window that cannot be seen at rest: each box is looked at while
// another one has the focus, since the focused box shows in its own colour.
inline QStringList unseenBoxes(QWidget& window) {
    const qreal scale = window.devicePixelRatioF();
    const std::vector<QWidget*> boxes = drawn::entryBoxes(window);
    std::vector<QWidget*> typeable;
    for (QWidget* b : boxes) {
        if (b->isEnabled() && (b->focusPolicy() & Qt::ClickFocus) != 0 && !drawn::readOnly(b)) {
            typeable.push_back(b);
        }
    }
    QImage first = drawn::picture(window);
    QWidget* firstFocus = nullptr;
    if (!typeable.empty()) {
        drawn::clickInto(typeable.front());
        firstFocus = typeable.front();
        first = drawn::picture(window);
    }
    QImage second = first;
    if (typeable.size() > 1) {
        drawn::clickInto(typeable.back());
        second = drawn::picture(window);
    }
    QStringList out;
    for (QWidget* box : boxes) {
        const QImage& shown = box == firstFocus ? second : first;
        const QString why = drawn::unseenBox(shown, *box, window, scale);
        if (!why.isEmpty()) {
            out << why;
        }
    }
    return out;
}

namespace drawn {

// The colour `box` draws its frame in: the middle of its top line, drawn at scale 1, where each
// of its lines lies on whole pixels.
inline QRgb frameColour(QWidget& box) {
    QImage alone(box.size(), QImage::Format_RGB32);
    alone.fill(box.palette().color(QPalette::Base));
    box.render(&alone, QPoint(), QRegion(), QWidget::DrawChildren);
    return alone.pixel(alone.width() / 2, 0);
}

// Whether the frame's line runs along the side of a box from `from` to `to` (device pixels, a
// horizontal or vertical run): along nine in ten of its pixels, a pixel of the frame's colour
// lies on the side's edge or a pixel either way of it (`out` points away from the box). A
// pixel is of the frame's colour when it is nearer to it than half the way from the box's
// own colour, so that neither the box's inside nor a ground of any other colour passes for the
// line.
inline bool frameLineAlong(const QImage& shown, QRgb frame, QRgb inside, QPoint from, QPoint to,
                           QPoint out) {
    const int near = std::min(kDistinct / 2, distance(frame, inside) / 2);
    const QPoint step = from.x() == to.x() ? QPoint(0, 1) : QPoint(1, 0);
    int lined = 0;
    int all = 0;
    for (QPoint p = from; p != to + step; p += step) {
        ++all;
        for (int d = -1; d <= 1; ++d) {
            const QPoint q = p + out * d;
            if (shown.rect().contains(q) && distance(shown.pixel(q), frame) < near) {
                ++lined;
                break;
            }
        }
    }
    return all > 0 && lined * 10 >= all * 9;
}

// The sides of the framed `box` ("top", "bottom", "left", "right") along which `shown` draws
// no line of its frame.
inline QStringList unframedSides(const QImage& shown, QWidget& box, const QWidget& window,
                                 qreal scale) {
    const QRgb frame = frameColour(box);
    const QRgb inside = box.palette().color(QPalette::Base).rgb();
    return sidesWithout(box, window, scale, [&](QPoint from, QPoint to, QPoint out) {
        return frameLineAlong(shown, frame, inside, from, to, out);
    });
}

} // namespace drawn

// The framed several-line boxes of the window whose frame does not show on every side: where
// the scale puts a frame's line between two screen pixels, the text area inside may cover it,
// or the box's own edge cut it off.
inline QStringList unframedSeveralLineBoxes(QWidget& window) {
    const qreal scale = window.devicePixelRatioF();
    const QImage shown = drawn::picture(window);
    QStringList out;
    for (QPlainTextEdit* box : window.findChildren<QPlainTextEdit*>()) {
        if (!drawn::shows(*box, window) || box->frameShape() == QFrame::NoFrame) {
            continue;
        }
        const QStringList sides = drawn::unframedSides(shown, *box, window, scale);
        if (!sides.isEmpty()) {
            out << QStringLiteral("%1: no frame at its %2")
                       .arg(drawn::nameOf(*box), sides.join(u','));
        }
    }
    return out;
}

} // namespace tandril::test
