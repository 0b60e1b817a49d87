// Leaving the program, or opening the cash journal from the main menu, while the cash book
// keeps a row back by a date that is no date, with eight windows open: every window is asked
// before any closes, so none closes; the user is told in the program's own box, and after OK
// the cash book is the active window with the focus in the cell told of.
#include "app/kinds.h"
#include "cash_desk/gui/frm_kasa.h"
#include "core/gui/main_window.h"
#include "core/gui/single_windows.h"
#include "core/startup.h"
#include "platform/gui/qt_door.h"
#include "platform/ui/message_door.h"
#include "support/gui/widget_helpers.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace tandril::cash_desk {
namespace {

class DesktopLeavingWithAHeldRow : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterKinds();
        {
            test::ScriptedDoor quiet;
            ASSERT_TRUE(core::StartUp(m_folder.path()));
        }
        m_main = std::make_unique<core::Tandril>();
        m_main->endProgram = [this] { ++m_ended; };
        ASSERT_TRUE(test::showActive(m_main.get()));
    }
    void TearDown() override {
        ui::setDoor(nullptr);
        ui::setProgramDoor(nullptr);
        for (const QPointer<QWidget>& w : m_open) {
            delete w.data();
        }
        m_main.reset();
    }

    // Opens the window of each menu item as the user does.
    void openFromMenu(const QStringList& items) {
        for (const QString& item : items) {
            test::chooseMenuItem(m_main->menuBar(), m_main->menuItem(item));
            QWidget* opened = core::OpenSingle(item);
            ASSERT_NE(opened, nullptr) << item.toStdString();
            ASSERT_TRUE(QTest::qWaitForWindowActive(opened)) << item.toStdString();
            m_open.append(opened);
        }
    }

    // Answers the program's boxes as they come up, each with Enter once it is on the screen,
    // and keeps their texts.
    void answerBoxesWithEnter(int count) {
        auto* poll = new QTimer(m_main.get());
        poll->setInterval(20);
        QObject::connect(poll, &QTimer::timeout, poll,
                         [this, poll, count, seen = QPointer<QWidget>()]() mutable {
                             auto* box =
                                 qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                             if (box == nullptr || box == seen || !box->isVisible()) {
                                 return;
                             }
                             seen = box;
                             poll->stop();
                             EXPECT_TRUE(test::waitFramed(box));
                             m_told << box->text();
                             if (m_told.size() < count) {
                                 poll->start();
                             } else {
                                 poll->deleteLater();
                             }
                             QTest::keyClick(box, Qt::Key_Return);
                         });
        poll->start();
    }

    test::TempProgramFolder m_folder;
    std::unique_ptr<core::Tandril> m_main;
    QList<QPointer<QWidget>> m_open;
    QStringList m_told;
    int m_ended = 0;
};

TEST_F(DesktopLeavingWithAHeldRow, NoWindowClosesAndTheCashBookTakesTheFocusInItsCell) {
    openFromMenu({"mnuPln", "mnuPli", "mnuNarBudjet", "mnuBudjetNar", "mnuPKO", "mnuRKO",
                  "mnuKlient", "mnuKasaTable"});
    ASSERT_FALSE(HasFatalFailure());
    auto* book = qobject_cast<frmKasa*>(m_open.back().data());
    ASSERT_NE(book, nullptr);
    QLineEdit* date = book->cell(0, KasaColumn::DocDate);
    {
        test::ScriptedDoor told;
        test::focusBox(date);
        test::typeText(date, QStringLiteral("31.02.2008"));
        QTest::keyClick(date, Qt::Key_Tab);
        ASSERT_EQ(told.texts().size(), 1);
    }
    ui::installQtDoor();
    const QString held = QStringLiteral("Ред 1 от екрана на касовата книга не е записан.");

    struct Way {
        const char* what;
        const char* item;
        int boxes;
    };
    for (const Way& way : {Way{"leaving the program", "mnuExit", 2},
                           Way{"the cash journal of the main menu", "mnuDnevnik", 1}}) {
        SCOPED_TRACE(way.what);
        // The user goes back to the main window.
        m_main->raise();
        m_main->activateWindow();
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return QApplication::activeWindow() == m_main.get(); }));
        m_told.clear();
        answerBoxesWithEnter(way.boxes);
        test::chooseMenuItem(m_main->menuBar(), m_main->menuItem(QString::fromLatin1(way.item)));
        ASSERT_EQ(m_told.size(), way.boxes);
        EXPECT_TRUE(m_told.back().startsWith(held)) << m_told.back().toStdString();
        EXPECT_EQ(m_ended, 0);
        for (const QPointer<QWidget>& w : m_open) {
            ASSERT_FALSE(w.isNull());
            EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
        }
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return QApplication::activeWindow() == book && QApplication::focusWidget() == date;
            },
            3000))
            << "active: "
            << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName()
                                             : QStringLiteral("none"))
                   .toStdString();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(date->text(), QStringLiteral("31.02.2008"));
    }
}

} // namespace
} // namespace tandril::cash_desk
