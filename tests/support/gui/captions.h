// Finds the captions of a window that are clipped in the fonts the program uses: a label, an
// option, a check box, a key or a frame title whose text needs more room than it has, or that
// a box or key lies over; a window's title that the window system's title bar would cut (read from
// its frame); a drawn frame of the paper form that reaches past the window's edge.
#pragma once

#include "documents/common/gui/box_form.h"
#include "platform/gui/units.h"
#include "support/gui/widget_helpers.h"
#include "support/gui/window_frame.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextEdit>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace tandril::test {

namespace detail {

inline QRect inWindow(const QWidget& w, const QRect& r, const QWidget& window) {
    return QRect(w.mapTo(&window, r.topLeft()), r.size());
}

inline bool isEntry(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

inline QString describe(const QWidget& w, const QString& text, const QString& why) {
    return QStringLiteral("%1 «%2»: %3").arg(w.objectName(), text, why);
}

// The entry widgets of the window that lie over `area` (window coordinates), `self` excepted.
inline QStringList coveredBy(const QWidget& window, const QWidget& self, const QRect& area) {
    QStringList out;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (w == &self || !w->isVisibleTo(&window) || !isEntry(w) || self.isAncestorOf(w)) {
            continue;
        }
        // A key that carries its header's own caption stands in for the header (the cash
        // book's date key over the date column's header): what shows is the same text.
        const auto* key = qobject_cast<const QAbstractButton*>(w);
        const auto* header = qobject_cast<const QLabel*>(&self);
        if (key != nullptr && header != nullptr && key->text() == header->text()) {
            continue;
        }
        const QRect other = inWindow(*w->parentWidget(), w->geometry(), window);
        if (other.intersects(area)) {
            out << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                              : w->objectName());
        }
    }
    return out;
}

} // namespace detail

// The window's title when the window system's title bar would cut it. Under an X window
// manager the room is what its own frame gives the title, against the title set in the window
// manager's font at its resolution; elsewhere a window or a dialog narrower, framed, than its
// title needs.
inline QStringList cutTitle(const QWidget& window) {
    const Qt::WindowType type = window.windowType();
    if (!window.isWindow() || (type != Qt::Dialog && type != Qt::Window)) {
        return {};
    }
    if (const std::optional<int> room = titleRoomInFrame(window)) {
        const int needed = int(std::ceil(ui::titleTextWidth(window.windowTitle())));
        if (needed <= *room) {
            return {};
        }
        return {detail::describe(window, window.windowTitle(),
                                 QStringLiteral("title needs %1 screen pixels at %2 dpi, the "
                                                "window manager's label has %3")
                                     .arg(needed)
                                     .arg(ui::titleDotsPerInch())
                                     .arg(*room))};
    }
    const int needed = ui::titleWidthNeeded(window.windowTitle());
    const int has = ui::outerRect(window).width();
    if (needed <= has) {
        return {};
    }
    return {detail::describe(window, window.windowTitle(),
                             QStringLiteral("title needs %1, has %2").arg(needed).arg(has))};
}

inline QStringList clippedCaptions(const QWidget& window) {
    QStringList out;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        const QString text = label->text();
        if (!label->isVisibleTo(&window) || text.trimmed().isEmpty() ||
            label->textFormat() == Qt::RichText) {
            continue;
        }
        const QFontMetrics fm(label->font());
        const QRect room = label->contentsRect();
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed =
            fm.boundingRect(QRect(room.topLeft(), QSize(room.width(), 100000)), flags, text);
        // A line may be a pixel taller than its label: the font's leading, not its letters.
        const int spareLine = label->wordWrap() || text.contains(u'\n') ? 0 : 1;
        if (needed.width() > room.width() || needed.height() > room.height() + spareLine) {
            out << detail::describe(*label, text,
                                    QStringLiteral("needs %1x%2, has %3x%4")
                                        .arg(needed.width())
                                        .arg(needed.height())
                                        .arg(room.width())
                                        .arg(room.height()));
            continue;
        }
        const QRect drawn =
            QStyle::alignedRect(label->layoutDirection(), label->alignment(), needed.size(), room);
        const QRect drawnInWindow = detail::inWindow(*label, drawn, window);
        if (!window.rect().contains(drawnInWindow)) {
            out << detail::describe(*label, text, QStringLiteral("past the window's edge"));
            continue;
        }
        const QStringList over = detail::coveredBy(window, *label, drawnInWindow);
        if (!over.isEmpty()) {
            out << detail::describe(*label, text, QStringLiteral("under ") + over.join(u','));
        }
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        const QString text = button->text();
        if (!button->isVisibleTo(&window) || text.trimmed().isEmpty()) {
            continue;
        }
        const QFontMetrics fm(button->font());
        int needed = fm.horizontalAdvance(text);
        if (qobject_cast<const QRadioButton*>(button) || qobject_cast<const QCheckBox*>(button)) {
            // Multi-line captions wrap at their line breaks only.
            needed = 0;
            for (const QString& line : text.split(u'\n')) {
                needed = std::max(needed, fm.horizontalAdvance(line));
            }
            const QStyle::PixelMetric indicator = qobject_cast<const QRadioButton*>(button)
                                                      ? QStyle::PM_ExclusiveIndicatorWidth
                                                      : QStyle::PM_IndicatorWidth;
            needed +=
                button->style()->pixelMetric(indicator, nullptr, button) +
                button->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
            const int lines = int(text.count(u'\n')) + 1;
            if (lines * fm.height() > button->height()) {
                out << detail::describe(*button, text, QStringLiteral("too low"));
                continue;
            }
        } else if (qobject_cast<const QPushButton*>(button)) {
            needed += 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        } else {
            continue; // tool keys show icons
        }
        if (needed > button->width()) {
            out << detail::describe(
                *button, text, QStringLiteral("needs %1, has %2").arg(needed).arg(button->width()));
        }
    }
    for (const QGroupBox* frame : window.findChildren<QGroupBox*>()) {
        const QString title = frame->title();
        if (!frame->isVisibleTo(&window) || title.isEmpty()) {
            continue;
        }
        const int needed = QFontMetrics(frame->font()).horizontalAdvance(title) + 12;
        if (needed > frame->width()) {
            out << detail::describe(
                *frame, title, QStringLiteral("needs %1, has %2").arg(needed).arg(frame->width()));
        }
    }
    out << cutTitle(window);
    if (const auto* form = qobject_cast<const documents::BoxForm*>(&window)) {
        for (const documents::ShapeSpec& shape : form->form().shapes) {
            const QRect drawn = ui::twipsRect(shape.twips);
            if (!window.rect().contains(drawn)) {
                out << QStringLiteral("%1 frame at %2,%3 %4x%5 twips: past the window's edge")
                           .arg(window.objectName())
                           .arg(shape.twips.x())
                           .arg(shape.twips.y())
                           .arg(shape.twips.width())
                           .arg(shape.twips.height());
            }
        }
    }
    return out;
}

// Shows the window until it is drawn and expects none of its captions clipped; `what` names the
// window in a failure. The window is closed again.
inline void expectNoCaptionClipped(QWidget& w, const char* what) {
    w.show();
    // Its title's room is the window manager's frame: measured once the frame is there.
    ASSERT_TRUE(waitFramed(&w));
    const QStringList clipped = clippedCaptions(w);
    EXPECT_TRUE(clipped.isEmpty()) << what << ":\n" << clipped.join(u'\n').toStdString();
    w.close();
}

// The same for a new window of type W.
template <class W> void expectNoCaptionClipped(const char* what) {
    W w;
    expectNoCaptionClipped(w, what);
}

} // namespace tandril::test
