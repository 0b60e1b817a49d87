// Every window and dialog opens inside the screen's available area, on the 1280 x 800 screen
// the GUI tests run on: at its designed place where that lies inside, else shifted by the least
// amount that brings it in; and the place rule itself on such an area.
#include "app/kinds.h"
#include "core/gui/main_window.h"
#include "core/gui/single_windows.h"
#include "core/launcher_registry.h"
#include "core/main_menu.h"
#include "core/startup.h"
#include "documents/common/gui/entry_screen.h"
#include "platform/gui/units.h"
#include "support/gui/every_window.h"
#include "support/gui/widget_helpers.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace tandril::core {
namespace {

TEST(WindowPlace, ShiftedInsideTheAreaByTheLeastAmount) {
    const QRect screen(0, 0, 1280, 800);
    const QRect belowPanel(0, 32, 1280, 768);
    struct Case {
        const char* what;
        QRect window;
        QRect area;
        QPoint expected;
    };
    const Case cases[] = {
        {"inside stays", {103, 102, 535, 567}, screen, {103, 102}},
        {"touching the corner stays", {745, 233, 535, 567}, screen, {745, 233}},
        {"past the bottom moves up", {103, 500, 535, 567}, screen, {103, 233}},
        {"past the right moves left", {1000, 102, 535, 567}, screen, {745, 102}},
        {"past both edges", {1200, 700, 200, 150}, screen, {1080, 650}},
        {"before the left and top edges", {-40, -10, 200, 150}, screen, {0, 0}},
        {"under a top panel", {100, 10, 200, 150}, belowPanel, {100, 32}},
        {"taller than the area keeps its caption", {100, 300, 200, 900}, screen, {100, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ui::shiftedInside(c.window, c.area), c.expected) << c.what;
    }
}

class DesktopWindowsOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterKinds();
        StartUp(m_folder.path());
        m_window = std::make_unique<Tandril>();
        m_window->show();
        ASSERT_TRUE(test::waitFramed(m_window.get()));
        m_area = m_window->screen()->availableGeometry();
        if (QGuiApplication::platformName() == QStringLiteral("offscreen")) {
            ASSERT_EQ(m_area.size(), QSize(1280, 800));
        }
        // Far down and right: a window placed from the main window's corner would leave the
        // screen.
        m_window->move(m_area.right() - 520, m_area.bottom() - 300);
    }

    // The window with the frame the window system adds, which must lie inside the area too.
    static QRect framed(const QWidget& w) { return ui::outerRect(w); }
    void expectInside(const QWidget& w, const QString& what) {
        EXPECT_TRUE(m_area.contains(framed(w)))
            << what.toStdString() << " «" << w.windowTitle().toStdString() << "» at "
            << framed(w).x() << "," << framed(w).y() << " " << framed(w).width() << "x"
            << framed(w).height();
    }
    QList<QWidget*> newWindows(const QList<QWidget*>& before) {
        QApplication::processEvents();
        QList<QWidget*> out;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && !before.contains(w) &&
                (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog)) {
                EXPECT_TRUE(test::waitFramed(w)) << w->windowTitle().toStdString();
                out << w;
            }
        }
        return out;
    }
    // Clicks `key` and returns where the modal dialog it opens stands, framed; the dialog is
    // then closed by its cancel key, or by its close box where it has none. Nothing when the
    // key opened no modal dialog.
    std::optional<QRect> modalOpenedBy(QAbstractButton* key) {
        auto seen = std::make_shared<std::optional<QRect>>();
        auto armed = std::make_shared<bool>(true);
        QTimer::singleShot(0, [seen, armed] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!*armed || modal == nullptr) {
                return;
            }
            EXPECT_TRUE(test::waitFramed(modal)) << modal->windowTitle().toStdString();
            *seen = framed(*modal);
            if (auto* cancel = modal->findChild<QPushButton*>(QStringLiteral("Cancel"))) {
                cancel->click();
            } else {
                modal->close();
            }
        });
        key->click();
        *armed = false;
        QApplication::processEvents();
        return *seen;
    }
    void expectModalInside(QAbstractButton* key, const QString& what) {
        const std::optional<QRect> modal = modalOpenedBy(key);
        ASSERT_TRUE(modal.has_value()) << what.toStdString() << ": no dialog";
        EXPECT_TRUE(m_area.contains(*modal))
            << what.toStdString() << " at " << modal->x() << "," << modal->y() << " "
            << modal->width() << "x" << modal->height();
    }

    test::TempProgramFolder m_folder;
    test::ScriptedDoor m_door;
    std::unique_ptr<Tandril> m_window;
    QRect m_area;
};

TEST_F(DesktopWindowsOnScreen, EveryWindowOfTheMenuAndItsDialogsOpenInside) {
    for (const QString& item : test::windowMenuItems()) {
        const QList<QWidget*> before = QApplication::topLevelWidgets();
        m_window->menuItem(item)->trigger();
        const QList<QWidget*> opened = newWindows(before);
        EXPECT_FALSE(opened.isEmpty()) << item.toStdString();
        for (QWidget* w : opened) {
            expectInside(*w, item);
            auto* screen = qobject_cast<documents::EntryScreen*>(w);
            if (screen == nullptr) {
                continue;
            }
            for (int i = 0; screen->companionKey(i) != nullptr; ++i) {
                const QList<QWidget*> shown = QApplication::topLevelWidgets();
                screen->companionKey(i)->click();
                for (QWidget* companion : newWindows(shown)) {
                    expectInside(*companion, item + QStringLiteral(" companion"));
                    companion->close();
                }
            }
            if (QToolButton* print = screen->key(QStringLiteral("cmdPrint"))) {
                expectModalInside(print, item + QStringLiteral(" print choice"));
            }
        }
        for (QWidget* w : opened) {
            w->close();
        }
        QApplication::processEvents();
    }
}

TEST_F(DesktopWindowsOnScreen, TheReplaceDialogOpensOnItsScreenAndTheDialogsOfAScreenInside) {
    m_window->menuItem(QStringLiteral("mnuNarBudjet"))->trigger();
    auto* screen =
        qobject_cast<documents::EntryScreen*>(OpenSingle(QStringLiteral("mnuNarBudjet")));
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(test::showActive(screen));
    // At the designed place, 1545, 1530 twips from the screen's corner, where it lies inside
    // the screen; else shifted inside (by the designed frame, which the window system's may
    // undercut once it is drawn).
    const QRect designed(m_area.topLeft() + ui::twips(1545, 1530), framed(*screen).size());
    if (m_area.contains(designed)) {
        EXPECT_EQ(screen->pos(), designed.topLeft());
    } else {
        expectInside(*screen, QStringLiteral("budget order"));
        EXPECT_EQ(screen->pos().x(), ui::shiftedInside(designed, m_area).x());
    }

    const QList<QWidget*> before = QApplication::topLevelWidgets();
    QWidget* iban = screen->box(QStringLiteral("IBANp"));
    iban->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClick(iban, Qt::Key_F2);
    const QList<QWidget*> opened = newWindows(before);
    ASSERT_EQ(opened.size(), 1);
    expectInside(*opened.front(), QStringLiteral("replace dialog"));
    // Centred as far as the window system's frame, which it has not drawn yet, lets us tell.
    const QPoint offCentre = framed(*opened.front()).center() - framed(*screen).center();
    EXPECT_LE(std::abs(offCentre.x()), 2);
    EXPECT_LE(std::abs(offCentre.y()), ui::kFramePixelsHigh / 2);
    opened.front()->close();

    // The screen as far down and right as it goes: its date picker and save choice would reach
    // past the screen's edges.
    screen->move(m_area.right() - 100, m_area.bottom() - 100);
    QApplication::processEvents();
    expectModalInside(screen->key(QStringLiteral("cmdtDat")), QStringLiteral("date picker"));
    expectModalInside(screen->key(QStringLiteral("cmdPrint")), QStringLiteral("copies choice"));
    screen->close();
    QApplication::processEvents();
}

// A title longer than the screen is wide cannot be shown whole: the window grows to the
// screen's width and no further, and stays inside it (the window manager cuts the title).
TEST_F(DesktopWindowsOnScreen, AWindowWhoseTitleCannotFitTheScreenGrowsNoWiderThanIt) {
    for (const Qt::WindowType type : {Qt::Window, Qt::Dialog}) {
        QWidget w(nullptr, type);
        w.setFixedSize(300, 200);
        w.setWindowTitle(QStringLiteral("Преводно нареждане за кредитен превод ").repeated(12));
        w.show();
        ASSERT_TRUE(test::waitFramed(&w));
        EXPECT_GT(w.width(), 300) << "widened for its title";
        expectInside(w, type == Qt::Window ? QStringLiteral("window") : QStringLiteral("dialog"));
        w.close();
    }
}

// The foreign-currency order, the tallest entry screen, on every screen the tests run on (on
// 1366x768 with the desktop's text at 120 dots per inch it is taller than the screen): it opens
// inside the screen; Enter takes the focus through every box, each one in sight as it gets it;
// the user scrolls down to the key of its second part and opens it with a click.
TEST_F(DesktopWindowsOnScreen, TheForeignCurrencyOrderFitsWithEveryBoxAndKeyInReach) {
    const QList<QWidget*> before = QApplication::topLevelWidgets();
    m_window->menuItem(QStringLiteral("mnuMNKP"))->trigger();
    const QList<QWidget*> opened = newWindows(before);
    ASSERT_EQ(opened.size(), 1);
    auto* order = qobject_cast<documents::EntryScreen*>(opened.front());
    ASSERT_NE(order, nullptr);
    ASSERT_EQ(order->objectName(), QStringLiteral("frmPLNm"));
    ASSERT_TRUE(test::showActive(order));
    expectInside(*order, QStringLiteral("frmPLNm"));

    const auto inSight = [order](const QWidget* w) {
        return order->rect().contains(QRect(w->mapTo(order, QPoint(0, 0)), w->size()));
    };
    QWidget* first = order->box(0);
    ASSERT_TRUE(inSight(first));
    QTest::mouseClick(first, Qt::LeftButton);
    for (int i = 1; i < order->boxCount(); ++i) {
        test::pressEnter();
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << "after Enter " << i;
        EXPECT_TRUE(inSight(focus))
            << focus->objectName().toStdString() << " at " << focus->mapTo(order, QPoint(0, 0)).y()
            << " of " << order->height();
    }

    // Back to the top by the wheel, then down to the key by the scroll bar's lower arrow.
    QWheelEvent up(QPointF(order->width() / 2.0, order->height() / 2.0),
                   order->mapToGlobal(QPointF(order->width() / 2.0, order->height() / 2.0)),
                   QPoint(), QPoint(0, 120 * 50), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                   false);
    QApplication::sendEvent(order, &up);
    ASSERT_TRUE(inSight(first)) << "the wheel scrolled back to the top";
    QPushButton* partTwo = order->companionKey(0);
    ASSERT_NE(partTwo, nullptr);
    auto* bar = order->findChild<QScrollBar*>(QStringLiteral("windowScrollBar"));
    if (!inSight(partTwo)) {
        ASSERT_NE(bar, nullptr) << "a window taller than the screen scrolls";
        ASSERT_TRUE(bar->isVisible());
        const QPoint downArrow(bar->width() / 2, bar->height() - bar->width() / 2);
        for (int click = 0; click < 200 && !inSight(partTwo); ++click) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, downArrow);
        }
    }
    ASSERT_TRUE(inSight(partTwo));
    const QList<QWidget*> shown = QApplication::topLevelWidgets();
    QTest::mouseClick(partTwo, Qt::LeftButton);
    const QList<QWidget*> companions = newWindows(shown);
    ASSERT_EQ(companions.size(), 1);
    expectInside(*companions.front(), QStringLiteral("frmPLNm companion"));
    companions.front()->close();
    order->close();
    QApplication::processEvents();
}

} // namespace
} // namespace tandril::core
