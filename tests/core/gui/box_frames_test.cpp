// The several-line boxes of every window of the menu, as drawn at the scale the program runs at
// (1; 1.25 under Xft.dpi 120; 1.5): each shows its frame on all four sides, in a window opened
// for the first time and opened again.
#include "app/kinds.h"
#include "core/gui/main_window.h"
#include "core/launcher_registry.h"
#include "core/startup.h"
#include "platform/gui/fonts.h"
#include "support/gui/drawn_layout.h"
#include "support/gui/every_window.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace tandril::core {
namespace {

// Runs the program's main window on a temporary folder, opens its menu windows and looks for box
// frames in pictures of them.
class DesktopBoxFrames : public ::testing::Test {
protected:
    void SetUp() override {
        ui::installFontSubstitutions();
        RegisterKinds();
        StartUp(m_folder.path());
        m_main = std::make_unique<Tandril>();
        // Closing the main window asks to end the program; the empty handler keeps that from
        // ending the test run's event loop.
        m_main->endProgram = [] {};
        m_main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_main.get()));
    }

    // The windows the menu item opened, as the user opens them.
    QList<QWidget*> open(const QString& item) {
        // Windows already open are noted first, so that only those the menu item adds are
        // returned.
        const QList<QWidget*> before = QApplication::topLevelWidgets();
        m_main->menuItem(item)->trigger();
        QApplication::processEvents();
        QList<QWidget*> out;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // The type test leaves out popups, such as menus and tooltips, which are top-level
            // widgets too.
            if (w->isVisible() && !before.contains(w) &&
                (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog)) {
                out << w;
            }
        }
        return out;
    }

    // The sides of `box` along which no frame is drawn in `shown`.
    static QStringList undrawnSides(const QImage& shown, const QWidget& box, const QWidget& window,
                                    qreal scale) {
        // Both the rectangle and the picture are in device pixels, hence the scale.
        const QRect r = test::drawn::deviceRect(box, window, scale);
        const QRgb inside = box.palette().color(QPalette::Base).rgb();
        // Two logical pixels are left out at each end of a side, rounded up to whole device
        // pixels: 2 at scale 1, 3 at 1.25 (from 2.5) and 3 at 1.5.
        const int corner = int(std::ceil(2 * scale));
        // Each side is its outermost row or column of pixels with a one-pixel step pointing out of
        // the box. QRect's right and bottom are inclusive: with left 10 and width 100 at scale 1,
        // right is 109 and the top side runs from 12 to 107.
        const struct {
            const char* side;
            QPoint from, to, out;
        } sides[] = {
            {"top", {r.left() + corner, r.top()}, {r.right() - corner, r.top()}, {0, -1}},
            {"bottom", {r.left() + corner, r.bottom()}, {r.right() - corner, r.bottom()}, {0, 1}},
            {"left", {r.left(), r.top() + corner}, {r.left(), r.bottom() - corner}, {-1, 0}},
            {"right", {r.right(), r.top() + corner}, {r.right(), r.bottom() - corner}, {1, 0}},
        };
        QStringList out;
        for (const auto& s : sides) {
            if (!test::drawn::edgeDrawn(shown, inside, s.from, s.to, s.out)) {
                out << QString::fromLatin1(s.side);
            }
        }
        return out;
    }

    // Members are destroyed in reverse order, so the main window goes before the door and the
    // folder it works with.
    test::TempProgramFolder m_folder;
    test::ScriptedDoor m_door;
    std::unique_ptr<Tandril> m_main;
};

TEST_F(DesktopBoxFrames, EverySeveralLineBoxShowsItsFrameOnEverySide) {
    QStringList faults;
    // The second pass opens the same windows after the first has closed them, which covers drawing
    // on reopening.
    for (const char* opening : {"first", "again"}) {
        for (const QString& item : test::windowMenuItems()) {
            const QList<QWidget*> opened = open(item);
            for (QWidget* window : opened) {
                if (!QTest::qWaitForWindowExposed(window)) {
                    faults << item + QStringLiteral(": not shown");
                    continue;
                }
                const qreal scale = window->devicePixelRatioF();
                const QImage shown = test::drawn::picture(*window);
                for (const QPlainTextEdit* box : window->findChildren<QPlainTextEdit*>()) {
                    // A box hidden within its window, or one set to have no frame, has nothing to
                    // show and is skipped.
                    if (!box->isVisibleTo(window) || box->frameShape() == QFrame::NoFrame) {
                        continue;
                    }
                    const QStringList sides = undrawnSides(shown, *box, *window, scale);
                    if (!sides.isEmpty()) {
                        faults << QStringLiteral("%1 %2 opened %3 at %4: no frame at its %5")
                                      .arg(item, test::drawn::nameOf(*box),
                                           QString::fromLatin1(opening))
                                      .arg(scale)
                                      .arg(sides.join(u','));
                    }
                }
            }
            // Closed before the next item is triggered, so that its windows do not stay on top of
            // the following ones.
            for (QWidget* window : opened) {
                window->close();
            }
            QApplication::processEvents();
        }
    }
    // Faults are gathered over both passes and compared as one text, so a failure lists them all
    // at once.
    EXPECT_EQ(faults.join(u'\n').toStdString(), "");
}

} // namespace
} // namespace tandril::core
