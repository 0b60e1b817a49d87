// The program as its own main runs it, with a user's session played into its event loop: the
// menu's windows opened from their menu items, typed into and closed by Esc, by „Изход“ and by
// the close key, a cash receipt order saved, typed over and its deletion asked and cancelled,
// then the program left through its exit key: „Отказ“ to the question that names the typing
// not stored, which the order shows again, and „OK“. What the program ends with is what its main
// returns and what the statics do at their end: the test that runs this process reads its
// status. Every message box and modal window is answered as a user would answer it, and its
// text written to the standard output, so that a run that stops shows where.
// With TANDRIL_SESSION_PRINT set, the session prints the paragraph list instead, sent to the
// print system's stopped default queue to wait there, and leaves once the test has stopped the
// print system dead (a file "leave" in the current folder says so): the job is still followed,
// its follower waiting on a print system that does not answer.
#include "app/gui/windows.h"
#include "app/kinds.h"
#include "core/gui/run_program.h"
#include "core/launcher_registry.h"
#include "core/main_menu.h"
#include "documents/common/gui/entry_screen.h"
#include "find/gui/find_list_box.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <functional>

namespace {

void say(const QString& line) {
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

// The run stops here when something a user would see is not there: the test reads the status.
[[noreturn]] void giveUp(const QString& why) {
    say(QStringLiteral("stopped: ") + why);
    std::fflush(nullptr);
    std::_Exit(3);
}

QMainWindow* mainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* main = qobject_cast<QMainWindow*>(w); main != nullptr && main->isVisible()) {
            return main;
        }
    }
    return nullptr;
}

QList<QWidget*> openWindows() {
    QList<QWidget*> open;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w != mainWindow() && qobject_cast<QMenu*>(w) == nullptr) {
            open << w;
        }
    }
    return open;
}

// Opens the menu that holds `name` with a click on its title and clicks the item.
void chooseMenuItem(const QString& name) {
    QMainWindow* main = mainWindow();
    QMenuBar* bar = main->menuBar();
    for (QAction* title : bar->actions()) {
        if (title->objectName() == name) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
            QApplication::processEvents();
            return;
        }
        QMenu* menu = title->menu();
        if (menu == nullptr) {
            continue;
        }
        for (QAction* item : menu->actions()) {
            if (item->objectName() != name) {
                continue;
            }
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
            if (!QTest::qWaitFor([menu] { return menu->isVisible(); })) {
                giveUp(QStringLiteral("the menu of ") + name + QStringLiteral(" did not open"));
            }
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
            static_cast<void>(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
            QApplication::processEvents();
            return;
        }
    }
    giveUp(QStringLiteral("no menu item ") + name);
}

// Answers every message box and modal window as a user would. A window that opens while a key
// press waits for it is answered from another turn of the loop, as the user answers it while
// the program waits.
class User : public QObject {
public:
    // What the deletion screen's list is asked for: the kind's key.
    QString deletionKey = QStringLiteral("cmdPKO");
    // How often the exit question that named typing was answered „Отказ“: the first time it is,
    // and the user goes back to that typing.
    int exitRefused = 0;

    User() {
        m_poll.setInterval(20);
        connect(&m_poll, &QTimer::timeout, this, &User::poll);
        m_poll.start();
    }

private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == m_busyWith) {
            return;
        }
        m_busyWith = modal;
        QTimer::singleShot(50, this, [this, w = QPointer<QWidget>(modal)] {
            // Only the window on top takes the user's clicks: one that another modal window
            // came over meanwhile (the deletion screen under its question) waits its turn. A
            // test's click would reach it all the same, which no user's can.
            if (w && w->isVisible() && QApplication::activeModalWidget() == w) {
                answer(w, m_times[w.data()]++);
            }
            m_busyWith = nullptr;
        });
    }

    void answer(QWidget* modal, int times) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            say(QStringLiteral("message: ") +
                box->text().replace(u'\n', u'|').replace(u'\r', u' '));
            // A stopped printer: the document is left to wait on its queue.
            for (QAbstractButton* key : box->buttons()) {
                if (key->text() == QStringLiteral("Изпрати на опашката")) {
                    QTest::mouseClick(key, Qt::LeftButton);
                    return;
                }
            }
            // The deletion is cancelled, and so is the first exit question that names typing;
            // every other question gets its default key (the exit question's is OK).
            const bool exitOverTyping = box->text().contains(QStringLiteral("Изход ?")) &&
                                        box->text().contains(QStringLiteral("Написаното"));
            QAbstractButton* key = box->text().contains(QStringLiteral("Изтрива")) ||
                                           (exitOverTyping && exitRefused == 0)
                                       ? box->button(QMessageBox::Cancel)
                                       : box->defaultButton();
            if (exitOverTyping && key == box->button(QMessageBox::Cancel)) {
                say(QStringLiteral("answered: ") + key->text());
                ++exitRefused;
            }
            if (key == nullptr && !box->buttons().isEmpty()) {
                key = box->buttons().constFirst();
            }
            QTest::mouseClick(key, Qt::LeftButton);
            return;
        }
        const QString name = modal->objectName();
        say(QStringLiteral("window: ") + name);
        if (name == QStringLiteral("frmDelDoc")) {
            QPushButton* key = modal->findChild<QPushButton*>(
                times == 0 ? deletionKey : QStringLiteral("cmdExit"));
            if (key == nullptr) {
                giveUp(QStringLiteral("no key on the deletion screen"));
            }
            QTest::mouseClick(key, Qt::LeftButton);
            return;
        }
        if (name == QStringLiteral("frmFind")) {
            // The first line clicked, then „Избор“; an empty list is left by „Отказ“.
            auto* list = modal->findChild<tandril::find::FindListBox*>(QStringLiteral("Spisak"));
            if (list != nullptr && list->lineCount() > 0) {
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->lineRect(0).center());
                QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("cmdOK")),
                                  Qt::LeftButton);
            } else {
                say(QStringLiteral("the list is empty"));
                QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("cmdExit")),
                                  Qt::LeftButton);
            }
            return;
        }
        // Any other modal window is left by its close key, as a user who opened it by mistake.
        modal->close();
    }

    QTimer m_poll;
    QWidget* m_busyWith = nullptr;
    QHash<const QWidget*, int> m_times;
};

enum class Closing { Esc, ExitKey, CloseKey };

void close(QWidget* window, Closing how, QLineEdit* typedInto = nullptr) {
    const QPointer<QWidget> w = window;
    switch (how) {
    case Closing::Esc:
        QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget()
                                                               : window,
                        Qt::Key_Escape);
        break;
    case Closing::ExitKey:
        if (auto* exit = window->findChild<QAbstractButton*>(QStringLiteral("cmdExit"))) {
            QTest::mouseClick(exit, Qt::LeftButton);
        } else {
            window->close();
        }
        break;
    case Closing::CloseKey:
        window->close();
        break;
    }
    QApplication::processEvents();
    // A text the window held back keeps it open, told, with the keys in its box: the user
    // takes the typing back and leaves by Esc, then by the close key.
    for (const Closing again : {Closing::Esc, Closing::CloseKey}) {
        if (!w || !w->isVisible()) {
            break;
        }
        if (typedInto != nullptr) {
            QTest::mouseClick(typedInto, Qt::LeftButton);
            typedInto->selectAll();
            QTest::keyClick(typedInto, Qt::Key_Delete);
        }
        if (again == Closing::Esc) {
            QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget()
                                                                   : w.data(),
                            Qt::Key_Escape);
        } else {
            w->close();
        }
        QApplication::processEvents();
    }
    if (w && w->isVisible()) {
        giveUp(QStringLiteral("a window stayed open: ") + w->objectName());
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// The window the menu item opened; nullptr for a modal one, answered and closed already.
QWidget* open(const QString& item) {
    const QList<QWidget*> before = openWindows();
    chooseMenuItem(item);
    QWidget* opened = nullptr;
    static_cast<void>(QTest::qWaitFor([&] {
        for (QWidget* w : openWindows()) {
            if (!before.contains(w)) {
                opened = w;
            }
        }
        return opened != nullptr;
    }));
    if (opened != nullptr) {
        static_cast<void>(QTest::qWaitForWindowExposed(opened));
        QApplication::processEvents();
    }
    return opened;
}

// The box of this name on the screen, clicked into, emptied and typed into.
void typeInto(tandril::documents::EntryScreen* screen, const char* name, const QString& text) {
    QWidget* box = screen->box(QString::fromLatin1(name));
    if (box == nullptr) {
        giveUp(QStringLiteral("no box ") + QString::fromLatin1(name));
    }
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

void playSession(User& user) {
    if (!QTest::qWaitFor([] { return mainWindow() != nullptr; })) {
        giveUp(QStringLiteral("no main window"));
    }
    static_cast<void>(QTest::qWaitForWindowExposed(mainWindow()));
    // Every window the menu opens: typed into where the keys are, and closed in each of the
    // three ways.
    for (const tandril::core::MenuSpec& menu : tandril::core::MainMenuSpec()) {
        for (const tandril::core::MenuItemSpec& item : menu.items) {
            const tandril::core::WindowEntry* entry = tandril::core::RegisteredWindow(item.name);
            if (entry == nullptr || entry->modal) {
                continue;
            }
            for (const Closing how : {Closing::Esc, Closing::ExitKey, Closing::CloseKey}) {
                QWidget* window = open(item.name);
                if (window == nullptr) {
                    giveUp(QStringLiteral("nothing opened from ") + item.name);
                }
                say(QStringLiteral("opened ") + item.name + QStringLiteral(": ") +
                    window->objectName());
                QPointer<QLineEdit> typed = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                if (typed && typed->isEnabled() && !typed->isReadOnly()) {
                    QTest::keyClicks(typed, QStringLiteral("12"));
                }
                close(window, how, typed);
            }
        }
    }
    // A cash receipt order stored, typed over and left by Esc, and its deletion asked and
    // cancelled: the question weighs what the closed window kept.
    auto* order = qobject_cast<tandril::documents::EntryScreen*>(open(QStringLiteral("mnuPKO")));
    if (order == nullptr) {
        giveUp(QStringLiteral("no cash receipt order"));
    }
    QTest::mouseClick(order->findChild<QAbstractButton*>(QStringLiteral("cmdNew")), Qt::LeftButton);
    typeInto(order, "Vnositel", QStringLiteral("Ivan Petrov"));
    typeInto(order, "suma", QStringLiteral("20"));
    QTest::mouseClick(order->findChild<QAbstractButton*>(QStringLiteral("cmdSave")),
                      Qt::LeftButton);
    typeInto(order, "suma", QStringLiteral("77"));
    close(order, Closing::Esc);
    user.deletionKey = QStringLiteral("cmdPKO");
    chooseMenuItem(QStringLiteral("mnuDelDoc"));
    // The deletion screen is modal: it opens once the menu has gone, and the user answers it.
    auto deletionOpen = [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QStringLiteral("frmDelDoc") && w->isVisible()) {
                return true;
            }
        }
        return false;
    };
    if (!QTest::qWaitFor(deletionOpen, 10000)) {
        giveUp(QStringLiteral("the deletion screen did not open"));
    }
    if (!QTest::qWaitFor([&] { return !deletionOpen(); }, 30000)) {
        giveUp(QStringLiteral("the deletion screen did not close"));
    }
    QApplication::processEvents();

    // The exit question names the typing the closed order kept; „Отказ“ keeps it, and the
    // order opened again shows it.
    say(QStringLiteral("asking to leave"));
    chooseMenuItem(QStringLiteral("mnuExit"));
    if (!QTest::qWaitFor([&] { return user.exitRefused == 1; }, 30000)) {
        giveUp(QStringLiteral("the exit question named no typing"));
    }
    if (!QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; })) {
        giveUp(QStringLiteral("the exit question stayed"));
    }
    auto* again = qobject_cast<tandril::documents::EntryScreen*>(open(QStringLiteral("mnuPKO")));
    auto* amount =
        again != nullptr ? qobject_cast<QLineEdit*>(again->box(QStringLiteral("suma"))) : nullptr;
    if (amount == nullptr) {
        giveUp(QStringLiteral("the cash receipt order did not open again"));
    }
    say(QStringLiteral("kept after the exit's Отказ: ") + amount->text().trimmed());
    close(again, Closing::Esc);

    say(QStringLiteral("leaving"));
    chooseMenuItem(QStringLiteral("mnuExit"));
}

void playPrintSession() {
    if (!QTest::qWaitFor([] { return mainWindow() != nullptr; })) {
        giveUp(QStringLiteral("no main window"));
    }
    static_cast<void>(QTest::qWaitForWindowExposed(mainWindow()));
    QWidget* list = open(QStringLiteral("mnuParagraf"));
    auto* print =
        list != nullptr ? list->findChild<QAbstractButton*>(QStringLiteral("cmdPrint")) : nullptr;
    if (print == nullptr) {
        giveUp(QStringLiteral("no paragraph list to print"));
    }
    QTest::mouseClick(print, Qt::LeftButton);
    say(QStringLiteral("printed"));
    if (!QTest::qWaitFor([] { return QFileInfo::exists(QStringLiteral("leave")); }, 120000)) {
        giveUp(QStringLiteral("no word to leave"));
    }
    close(list, Closing::CloseKey);
    say(QStringLiteral("leaving"));
    chooseMenuItem(QStringLiteral("mnuExit"));
}

} // namespace

// The same calls in the same order as the program's main, and the session put into its loop.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tandril::RegisterKinds();
    tandril::RegisterWindows();
    User user;
    QTimer::singleShot(0, &app, [&user] {
        if (qEnvironmentVariableIsSet("TANDRIL_SESSION_PRINT")) {
            playPrintSession();
        } else {
            playSession(user);
        }
    });
    return tandril::core::runProgram(app);
}
