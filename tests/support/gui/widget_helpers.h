// Helpers for widget tests: showing a window (again in the program's fonts), typing any text
// (QTest::keyClicks takes Latin-1 only), picking from a combo box's list with the mouse and
// acting on a modal dialog while its exec() runs.
#pragma once

#include "platform/gui/fonts.h"
#include "platform/gui/units.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace tandril::test {

// Types `text` into `widget` one character at a time, Cyrillic included.
inline void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// As a user replaces a box's text: the box is clicked, its text selected with Ctrl+A and typed
// over (deleted for an empty text); Tab leaves it.
inline void typeOverAndTab(QWidget* box, const QString& text) {
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    QApplication::processEvents();
    ASSERT_TRUE(box->hasFocus()) << box->objectName().toStdString();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(box, Qt::Key_Delete);
    }
    typeText(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
    QApplication::processEvents();
}

// Shows a window and waits until it is the active one, so that its boxes take the focus.
inline bool showActive(QWidget* window) {
    window->show();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

// Closes `window` and shows the one `make` builds in its place once the fonts are mapped, as
// the program maps them before its first window opens.
template <class W, class Make> void reopenInProgramFonts(QPointer<W>& window, Make make) {
    ui::installFontSubstitutions();
    window->close();
    window = make();
    ASSERT_TRUE(showActive(window));
}

// Waits until a shown window is on the screen as the user sees it: exposed and, where a window
// manager frames windows (not on the offscreen platform), framed, so that its frame's size and
// place are the window manager's and not a guess. False when either did not come.
inline bool waitFramed(QWidget* window) {
    if (!QTest::qWaitForWindowExposed(window)) {
        return false;
    }
    if (QGuiApplication::platformName() == QStringLiteral("offscreen")) {
        return true;
    }
    // The widget's own frame geometry is only updated when the window moves; the window's
    // margins are asked of the window system.
    // The frame may come before the window has its own size (a box lays itself out as it is
    // shown): both are waited for, so that what is measured is what the user sees.
    return QTest::qWaitFor(
        [window] {
            const QWindow* handle = window->windowHandle();
            return handle != nullptr && !handle->frameMargins().isNull() && window->width() > 1 &&
                   ui::outerRect(*window).width() >= window->width();
        },
        3000);
}

// Puts the focus in a box, as Tab would.
inline void focusBox(QWidget* box) {
    box->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}

// Types `text` in place of what a box holds (a one-line box has its text selected first).
inline void retype(QWidget* box, const QString& text) {
    focusBox(box);
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->selectAll();
    }
    typeText(box, text);
}

// Opens the menu of `bar` that holds `item` with a click on its title and clicks the item, as
// the user chooses from the menu; an item of the bar itself is clicked there.
inline void chooseMenuItem(QMenuBar* bar, QAction* item) {
    if (bar->actions().contains(item)) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(item).center());
        QApplication::processEvents();
        return;
    }
    QAction* title = nullptr;
    for (QAction* a : bar->actions()) {
        if (a->menu() != nullptr && a->menu()->actions().contains(item)) {
            title = a;
        }
    }
    ASSERT_NE(title, nullptr) << item->text().toStdString();
    QMenu* menu = title->menu();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
    QApplication::processEvents();
}

// Opens a combo box's list with a click on its arrow, as the user opens it, and waits until
// the list is on the screen and ready for the next click.
inline void openList(QComboBox* combo) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.subControls = QStyle::SC_All;
    const QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxArrow, combo);
    QTest::mouseClick(combo, Qt::LeftButton, {}, arrow.center());
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    // The list takes a release soon after the press that opened it for the end of that click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
}

// Opens a combo box's list with a click on its arrow and clicks the entry at `row`, as the user
// picks from the list.
inline void pickListEntry(QComboBox* combo, int row) {
    openList(combo);
    if (::testing::Test::HasFatalFailure()) {
        return;
    }
    QAbstractItemView* view = combo->view();
    const QModelIndex entry = view->model()->index(row, combo->modelColumn());
    view->scrollTo(entry);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(entry).center());
    ASSERT_TRUE(QTest::qWaitFor([view] { return !view->isVisible(); }));
    // The window under the list is the active one again, as the window system leaves it.
    QApplication::setActiveWindow(combo->window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(combo->window()));
}

// Enter in the box that has the focus.
inline void pressEnter() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
}

// Runs `act` on the modal window once the event loop of the next exec() is running. A dialog
// that `act` leaves open is rejected after a while, so that a failing test cannot hang.
inline void whenModal(std::function<void(QWidget*)> act) {
    QTimer::singleShot(0, [act] {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        act(modal.data());
        QTimer::singleShot(3000, [modal] {
            if (auto* d = qobject_cast<QDialog*>(modal.data()); d != nullptr && d->isVisible()) {
                ADD_FAILURE() << "modal dialog left open";
                d->reject();
            }
        });
    });
}

// Closes a window by its close box.
inline void closeBox(QWidget* window) {
    window->close();
}

} // namespace tandril::test
