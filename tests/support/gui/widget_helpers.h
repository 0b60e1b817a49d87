// Helpers for widget tests: showing a window (again in the program's fonts), typing any text
// (QTest::keyClicks takes Latin-1 only), picking from a combo box's list with the mouse and
// acting on a modal dialog while its exec() runs.
#pragma once

#include "platform/gui/fonts.h"
#include "platform/gui/units.h"
#include "support/gui/all_handled.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace tandril::test {

// Types `text` into `widget` one character at a time, Cyrillic included.
inline void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Clicks into a box near its left end, as a user puts the text cursor there (into the text
// part of a box that has one), and waits until the box has the keys: on a desktop the window
// system may hand its window the keys a moment later. False when the keys did not come.
inline bool clickInto(QWidget* box) {
    QWidget* target = box;
    if (auto* combo = qobject_cast<QComboBox*>(box); combo != nullptr && combo->lineEdit()) {
        target = combo->lineEdit();
    } else if (auto* area = qobject_cast<QAbstractScrollArea*>(box)) {
        target = area->viewport();
    }
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(4, target->height() / 2));
    // A combo box without a text part opens its list at a click, and the list has the keys.
    const auto* list = qobject_cast<const QComboBox*>(box);
    return QTest::qWaitFor(
        [box, list] { return box->hasFocus() || (list != nullptr && list->view()->isVisible()); });
}

// As a user replaces a box's text: the box is clicked, its text selected with Ctrl+A and typed
// over (deleted for an empty text); Tab leaves it.
inline void typeOverAndTab(QWidget* box, const QString& text) {
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(clickInto(box)) << box->objectName().toStdString();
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
        10000);
}

// Waits until a window just put on the screen (a message box, a dialog) is as the user meets it
// before acting on it: shown in its frame, the window manager done with putting it there, and
// the keys in it. A box answered while a busy window manager is still putting it on the screen
// is answered faster than any user can: mapped and gone at once, it may leave no window with
// the keys. False when one of these did not come.
inline bool waitReadyForUser(QWidget* window) {
    return waitFramed(window) && waitAllHandled() && QTest::qWaitForWindowActive(window);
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

// Where a click on a combo box's arrow lands, in the box's own pixels.
inline QPoint listArrow(const QComboBox* combo) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.subControls = QStyle::SC_All;
    return combo->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo)
        .center();
}

// What an opened list's place and layout are now: where its window stands, where the view and
// its visible area lie in it, and how far the view is scrolled.
struct ListPlace {
    QRect window;
    QRect view;
    QRect area;
    QPoint scrolled;
    bool operator==(const ListPlace&) const = default;
};

inline ListPlace listPlace(const QAbstractItemView* view) {
    const QWidget* popup = view->window();
    const QWidget* area = view->viewport();
    return {popup->geometry(), QRect(view->mapTo(popup, QPoint(0, 0)), view->size()),
            QRect(area->mapTo(popup, QPoint(0, 0)), area->size()),
            QPoint(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value())};
}

// Waits until the window system has told everything it had to tell about the opened list and
// the list stands where it stays: a window system on a busy machine tells a popup's place late,
// each time it was moved or widened, and the list is laid out again after each. False when it
// still moved after five seconds.
inline bool waitListSettled(const QAbstractItemView* view) {
    const QDeadlineTimer bound(5000);
    ListPlace before = listPlace(view);
    while (!bound.hasExpired()) {
        // Whatever the window system still had on its way is asked for and handled (a round
        // trip under X; offscreen nothing is on its way), and the layouts it asked for are done.
        QApplication::processEvents();
        QGuiApplication::sync();
        QApplication::processEvents();
        const ListPlace now = listPlace(view);
        if (now == before) {
            return true;
        }
        before = now;
    }
    return false;
}

// Waits until a combo box's opened list takes a user's next key or click: shown and exposed,
// the application's popup (the window system's keys and mouse go to it), its view holding the
// keys, and standing where it stays.
inline bool waitListReady(QComboBox* combo) {
    QAbstractItemView* view = combo->view();
    QWidget* popup = view->window();
    return QTest::qWaitFor([view] { return view->isVisible(); }) &&
           QTest::qWaitForWindowExposed(popup) && QTest::qWaitFor([view, popup] {
               return QApplication::activePopupWidget() == popup && view->hasFocus();
           }) &&
           waitListSettled(view);
}

// Opens a combo box's list with a click on its arrow, as the user opens it, and waits until
// the list is on the screen and ready for the next key or click.
inline void openList(QComboBox* combo) {
    QTest::mouseClick(combo, Qt::LeftButton, {}, listArrow(combo));
    ASSERT_TRUE(waitListReady(combo)) << combo->objectName().toStdString();
}

// Opens a combo box's list with a click on its arrow, moves the mouse onto the entry at `row`
// and clicks it, as the user picks from the list. The list lets a click count only once the
// mouse has moved off the spot where the opening click was (a release there still ends the
// opening click, however late it comes): the mouse goes to a point of the entry well away from
// the arrow, as the user's hand goes down the list.
inline void pickListEntry(QComboBox* combo, int row) {
    openList(combo);
    if (::testing::Test::HasFatalFailure()) {
        return;
    }
    QAbstractItemView* view = combo->view();
    QWidget* popup = view->window();
    QWidget* area = view->viewport();
    const QModelIndex entry = view->model()->index(row, combo->modelColumn());
    view->scrollTo(entry);
    ASSERT_TRUE(waitListSettled(view)) << combo->objectName().toStdString();
    const QRect place = view->visualRect(entry);
    ASSERT_TRUE(area->rect().intersects(place)) << row;
    // The entry's centre, or a point of it farther from the arrow where the centre lies near.
    const QPoint arrow = combo->mapToGlobal(listArrow(combo));
    constexpr int kAway = 20; // pixels: well past the few a shaking hand moves
    const auto awayFromArrow = [&](const QPoint& at) {
        return (area->mapToGlobal(at) - arrow).manhattanLength() >= kAway;
    };
    QPoint at = place.center();
    for (const QPoint& other : {QPoint(place.left() + place.width() / 6, at.y()),
                                QPoint(place.right() - place.width() / 6, at.y())}) {
        if (!awayFromArrow(at) && awayFromArrow(other)) {
            at = other;
        }
    }
    ASSERT_TRUE(awayFromArrow(at)) << "the entry lies under the arrow";
    QWindow* window = popup->windowHandle();
    ASSERT_NE(window, nullptr);
    QTest::mouseMove(window, area->mapTo(popup, at));
    ASSERT_EQ(view->currentIndex(), entry) << "the list did not follow the mouse onto " << row;
    QTest::mouseClick(window, Qt::LeftButton, {}, area->mapTo(popup, at));
    ASSERT_TRUE(QTest::qWaitFor([view] { return !view->isVisible(); }))
        << combo->objectName().toStdString() << " stayed open after the click on " << row;
    // The window under the list is the active one again, as the window system leaves it.
    QApplication::setActiveWindow(combo->window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(combo->window()));
}

// Waits until the file list of a Qt file dialog is filled: it fills in the background, the
// names first and their sizes and dates after them, and is filled once every row shows its
// date. True at once for a dialog without a file list; false when a row still had no date
// after ten seconds, or the list no row.
inline bool waitFileListFilled(const QWidget& dialog) {
    const auto* files = dialog.findChild<QAbstractItemView*>(QStringLiteral("treeView"));
    if (files == nullptr) {
        return true;
    }
    return QTest::qWaitFor(
        [files] {
            const QAbstractItemModel* model = files->model();
            const QModelIndex root = files->rootIndex();
            const int rows = model->rowCount(root);
            for (int row = 0; row < rows; ++row) {
                if (model->index(row, 3, root).data().toString().isEmpty()) {
                    return false;
                }
            }
            return rows > 0;
        },
        10000);
}

// What the keyboard's keys go to now: the widget that grabs the keyboard, else the one with the
// focus; none when nothing has them.
inline QWidget* keysWidget() {
    QWidget* grabber = QWidget::keyboardGrabber();
    return grabber != nullptr ? grabber : QApplication::focusWidget();
}

// Types `text` (or presses `key`) where the keyboard's keys go now, as a user types on without
// looking. With nothing there the test fails, where Qt would end the whole run.
inline void typeWhereTheKeysAre(const QString& text) {
    QWidget* keys = keysWidget();
    ASSERT_NE(keys, nullptr) << "no widget has the keys to type " << text.toStdString();
    QTest::keyClicks(keys, text);
}
inline void pressWhereTheKeysAre(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* keys = keysWidget();
    ASSERT_NE(keys, nullptr) << "no widget has the keys";
    QTest::keyClick(keys, key, modifiers);
}

// Enter in the box that has the focus.
inline void pressEnter() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
}

// Runs `act` on the modal window once one is shown (a window may come up only after some work,
// the printer setup once the print system answered) and has the keys, as a user acts on it. A
// dialog that `act` leaves open is rejected after a while, and one that never comes is
// reported, so that a failing test cannot hang.
inline void whenModal(std::function<void(QWidget*)> act, int waitMs = 30000) {
    auto* poll = new QTimer;
    auto waited = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act, waited, waitMs] {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        *waited += poll->interval();
        if (modal == nullptr || !modal->isVisible()) {
            if (*waited > waitMs) {
                ADD_FAILURE() << "no modal window came up";
                poll->stop();
                poll->deleteLater();
            }
            return;
        }
        poll->stop();
        poll->deleteLater();
        EXPECT_TRUE(waitReadyForUser(modal)) << modal->windowTitle().toStdString();
        if (modal == nullptr) {
            return;
        }
        act(modal.data());
        QTimer::singleShot(10000, [modal] {
            if (auto* d = qobject_cast<QDialog*>(modal.data()); d != nullptr && d->isVisible()) {
                ADD_FAILURE() << "modal dialog left open";
                d->reject();
            }
        });
    });
    poll->start(20);
}

// Closes a window by its close box.
inline void closeBox(QWidget* window) {
    window->close();
}

} // namespace tandril::test
