/*
 * Drives the main window by menu, toolbar, keyboard and close box, and compares captions,
 * questions, stored settings and opened windows with exact expected values. Each fixture test
 * starts the program on a temporary folder, queues answers in a scripted door before it acts, and
 * reads the recorded messages afterwards. The launcher registry, the parameter record and the
 * single windows live outside the fixture, so tests that register their own actions take them out
 * again. A window built before such a registration has its launchers refreshed before the new
 * entry is used.
 */
#include "app/kinds.h"
#include "core/dialogs/frm_help.h"
#include "core/dialogs/help_text.h"
#include "core/firma.h"
#include "core/gui/main_window.h"
#include "core/gui/single_windows.h"
#include "core/launcher_registry.h"
#include "core/main_menu.h"
#include "core/params.h"
#include "core/startup.h"
#include "platform/gui/units.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>

namespace tandril::core {
namespace {

// Members are destroyed in reverse order, so the window goes first, while the door and the folder
// still exist.
class MainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterKinds(); // as the program does before it starts
        StartUp(m_folder.path());
        // Drops whatever the start itself reported, so that a test counts just the messages it
        // causes.
        m_door.clear();
        m_window = std::make_unique<Tandril>();
        // Stands in for ending the program: an accepted exit raises the counter and the test
        // process goes on.
        m_window->endProgram = [this] { ++m_ended; };
    }
    void TearDown() override {
        // These windows are not members of the fixture, so one left open would reach the next
        // test. Deleting a null result does nothing.
        for (const char* name : {"frmHelp", "frmAbout", "mnuKlient"}) {
            delete OpenSingle(QString::fromLatin1(name));
        }
    }

    // The captions of a menu's items in order, "-" for a visible separator.
    QStringList captionsOf(const QString& menuName) const {
        QStringList out;
        for (QAction* a : m_window->menuItem(menuName)->menu()->actions()) {
            if (a->isSeparator()) {
                // A hidden separator adds nothing to the list, so the expected "-" entries stand
                // for lines the user can see. Items are listed whether visible or not, as
                // name=caption, for example "mnuExit=Изход".
                if (a->isVisible()) {
                    out << QStringLiteral("-");
                }
            } else {
                out << a->objectName() + QChar(u'=') + a->text();
            }
        }
        return out;
    }

    // True when the latest message is the plain exit question. The text is compared whole, leading
    // spaces included, so a question that also names unstored windows gives false. The empty check
    // comes first because back() needs at least one message.
    bool askedExit() const {
        return !m_door.messages().empty() &&
               m_door.messages().back().text == QStringLiteral("              Изход ?") &&
               m_door.messages().back().title == QStringLiteral("Тандрил") &&
               m_door.messages().back().buttons == ui::Buttons::OkCancel;
    }

    test::TempProgramFolder m_folder;
    test::ScriptedDoor m_door;
    std::unique_ptr<Tandril> m_window;
    int m_ended = 0;
};

TEST_F(MainWindow, MenuCaptionsInOrder) {
    QStringList top;
    for (QAction* a : m_window->menuBar()->actions()) {
        top << a->text();
    }
    EXPECT_EQ(top, (QStringList{"Документи", "Трансфер", "Справки", "Каса", "Помощ"}));
    EXPECT_EQ(captionsOf(QStringLiteral("mnuDoc")),
              (QStringList{
                  "mnuNarBudjet=Преводно Нареждане от/към бюджета",
                  "mnuNarBudjet4=Преводно Нареждане4 от/към бюджета",
                  "mnuBudjetNar=Бюджетно платежно нареждане",
                  "-",
                  "mnuPln=Преводно Нареждане за Кредитен Превод",
                  "mnuPli=Предодно Нареждане за Директен Дебит",
                  "mnuMassPay=Нареждане за масово плащане",
                  "mnuSDD=СЪГЛАСИЕ за Директен Дебит",
                  "-",
                  "mnuMNKP=ПРЕВОДНО НАРЕЖДАНЕ В ЧУЖДЕСТРАННА ВАЛУТА",
                  "mnuCurrency=НАРЕЖДАНЕ ЗА ПОКУПКА / ПРОДАЖБА НА ВАЛУТА",
                  "mnuRaz=Нареждане-разписка",
                  "mnuVnos=Вносна бележка",
                  "-",
                  "mnuPKO=Приходен Касов Ордер",
                  "mnuRKO=Разходен Касов Ордер",
                  "-",
                  "mnuCommand=Заповед за командировка",
                  "-",
                  "mnuKlient=Контрагенти",
                  "mnuParagraf=Параграфи",
                  "frmFirma=Данни за фирмата",
                  "-",
                  "mnuColors=Печат на цветове",
                  "mnuSorting=Подрежда базата",
                  "mnuIndex=Индексиране",
                  "mnuPrinter=Принтер",
                  "-",
                  "mnuExit=Изход",
              }));
    // Transfer stands on the menu bar as a direct command and has no submenu to list.
    EXPECT_EQ(m_window->menuItem(QStringLiteral("mnuTransfer"))->menu(), nullptr);
    EXPECT_EQ(captionsOf(QStringLiteral("mnuTnSpravki")),
              (QStringList{"mnuSpravki=Справки", "mnuCashReport=Списък на касовите документи",
                           "mnuLastText=Подписи", "mnuEndPeriod=Приключва период",
                           "mnuDelDoc=Изтрива документ"}));
    EXPECT_EQ(captionsOf(QStringLiteral("mnuKasa")),
              (QStringList{"mnuKasaTable=Касова книга", "mnuDnevnik=Дневник на касата"}));
    // The blank at the end of the first caption belongs to the expected text.
    EXPECT_EQ(captionsOf(QStringLiteral("mnuHelpMenu")),
              (QStringList{"mnuHelp=Помощ ", "mnuOrder=За програмата", "mnuPacking=Пакетира базата",
                           "mnuRemont=Ремонтира базата"}));

    // The only shortcuts are Ctrl+X and F1.
    QStringList shortcuts;
    // Walks the menu specification, so the shortcuts come out in menu order: mnuExit from the
    // first menu, then mnuHelp from the last. Entries without a name cannot be looked up and are
    // skipped.
    for (const MenuSpec& menu : MainMenuSpec()) {
        for (const MenuItemSpec& item : menu.items) {
            if (!item.name.isEmpty() && !m_window->menuItem(item.name)->shortcut().isEmpty()) {
                shortcuts << item.name + QChar(u'=') +
                                 m_window->menuItem(item.name)->shortcut().toString();
            }
        }
    }
    EXPECT_EQ(shortcuts, (QStringList{"mnuExit=Ctrl+X", "mnuHelp=F1"}));
}

TEST_F(MainWindow, ToolbarKeysAndTooltips) {
    QStringList keys;
    for (QAction* a : m_window->Toolbar1()->actions()) {
        // Separators are sorted out first, so an action without a name that reaches the next
        // branch is the gap before Exit. The icon check applies to the named keys alone.
        if (a->isSeparator()) {
            keys << QStringLiteral("|");
        } else if (a->objectName().isEmpty()) {
            keys << QStringLiteral("_"); // the gap
        } else {
            keys << a->objectName() + QChar(u'=') + a->toolTip();
            EXPECT_FALSE(a->icon().isNull()) << a->objectName().toStdString();
        }
    }
    EXPECT_EQ(keys, (QStringList{
                        "Klients=Контрагенти",
                        "PLNB=Преводно Нареждане (вносна бележка) за Бюджета",
                        "PLNB4=Преводно Нареждане4 (вносна бележка) за Бюджета",
                        "BPLN=Бюджетно Платежно Нареждане",
                        "PLN=Преводно Нареждане за Кредитен Превод",
                        "ISK=Преводно Нареждане за Директен Дебит",
                        "MASS=Нареждане за масово плащане",
                        "SDD=СЪГЛАСИЕ за директен дебит",
                        "VNOS=Вносна Бележка",
                        "RAZ=Нареждане-разписка",
                        "PKO=Приходен Касов Ордер",
                        "RKO=Разходен Касов Ордер",
                        "Kasa=Касова книга",
                        "Command=Заповед за командировка",
                        "|",
                        "Packing=Пакетира базата",
                        "Remont=Ремонтира базата",
                        "Help=Помощ",
                        "_",
                        "Exit=Изход",
                    }));
    // At 15 twips to the pixel, 420 twips make a bar 28 pixels high.
    EXPECT_EQ(m_window->Toolbar1()->height(), ui::twips(420));
}

// No refresh is called here, so the enabled state checked is the one the window was built with.
// That is why the fixture registers the kinds before it creates the window.
TEST_F(MainWindow, ItemsWithTheirWindowsAreEnabled) {
    EXPECT_TRUE(m_window->toolKey(QStringLiteral("PLN"))->isEnabled());
    for (const char* name : {"mnuPln", "mnuKlient", "mnuTransfer", "mnuColors", "mnuIndex",
                             "mnuPrinter", "mnuSorting", "mnuExit", "mnuHelp", "mnuOrder",
                             "mnuPacking", "mnuRemont", "mnuSpravki", "mnuDnevnik"}) {
        EXPECT_TRUE(m_window->menuItem(QString::fromLatin1(name))->isEnabled()) << name;
    }
    EXPECT_TRUE(m_window->toolKey(QStringLiteral("Help"))->isEnabled());
}

TEST_F(MainWindow, EveryWayOfClosingAsksAndCancelKeepsTheWindow) {
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    // Each way is wrapped in a function, so the same checks run on all four and a failure prints
    // the way's name.
    const std::vector<std::pair<const char*, std::function<void()>>> ways{
        {"close box", [this] { m_window->close(); }},
        {"menu", [this] { m_window->menuItem(QStringLiteral("mnuExit"))->trigger(); }},
        {"toolbar", [this] { m_window->toolKey(QStringLiteral("Exit"))->trigger(); }},
        {"Ctrl+X",
         [this] {
             // Shortcuts are matched against the active window; without this the key press might
             // not reach the menu's Ctrl+X.
             QApplication::setActiveWindow(m_window.get());
             QTest::keyClick(m_window.get(), Qt::Key_X, Qt::ControlModifier);
         }},
    };
    for (const auto& [way, act] : ways) {
        m_door.clear();
        m_door.answer({ui::Answer::Cancel});
        act();
        EXPECT_TRUE(askedExit()) << way;
        // Exactly one message: a way that ends in closing the window must not put the question a
        // second time.
        EXPECT_EQ(m_door.messages().size(), 1u) << way;
        EXPECT_TRUE(m_window->isVisible()) << way;
        EXPECT_EQ(m_ended, 0) << way;
    }
    // After four refusals the counter is still 0, so one accepted close must bring it to exactly
    // 1.
    m_door.answer({ui::Answer::Ok});
    m_window->close();
    EXPECT_EQ(m_ended, 1);
}

// Leaving the program stores nothing: the exit question names each window whose typing no Save
// has taken, an open entry screen's and one a closed screen kept for its next opening alike, and
// „Отказ“ keeps the typing where it was. Where nothing waits unstored it asks as ever.
TEST_F(MainWindow, TheExitQuestionNamesTheWindowsWhoseTypingIsNotStored) {
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    const QString asked = QStringLiteral("              Изход ?");
    // The warning is added after the plain question on a new line, so both expected texts share
    // the same beginning.
    const QString named = asked + QStringLiteral("\r\nНаписаното в прозореца „Преводно нареждане "
                                                 "за кредитен превод“ не е записано и ще се "
                                                 "загуби.");
    // The toolbar's key opens the credit transfer's screen; the keys go to its payee box.
    const auto openOrder = [this]() -> QLineEdit* {
        QToolBar* bar = m_window->Toolbar1();
        // Clicks the real button on the bar instead of triggering its action, so the path is the
        // one a user takes.
        QTest::mouseClick(bar->widgetForAction(m_window->toolKey(QStringLiteral("PLN"))),
                          Qt::LeftButton);
        QWidget* screen = OpenSingle(QStringLiteral("mnuPln"));
        if (screen == nullptr || !QTest::qWaitForWindowExposed(screen)) {
            return nullptr;
        }
        auto* payee = screen->findChild<QLineEdit*>(QStringLiteral("Poluchatel"));
        if (payee != nullptr) {
            // The click gives the box the focus before any typing.
            QTest::mouseClick(payee, Qt::LeftButton);
        }
        return payee;
    };
    // Ctrl+X on the main window, answered `answer`: what was asked.
    const auto leave = [this](ui::Answer answer) {
        m_door.clear();
        m_door.answer({answer});
        QApplication::setActiveWindow(m_window.get());
        QTest::keyClick(m_window.get(), Qt::Key_X, Qt::ControlModifier);
        // An empty text means that nothing was asked; it matches neither expected question, so the
        // comparison fails without reading from an empty list.
        return m_door.messages().empty() ? QString() : m_door.messages().back().text;
    };
    QLineEdit* payee = openOrder();
    ASSERT_NE(payee, nullptr);
    // Kept so that the box can be typed back to its starting text later on.
    const QString before = payee->text();
    EXPECT_EQ(leave(ui::Answer::Cancel), asked);

    // With all the text selected, the first key replaces it, so the box ends up holding just the
    // typed name.
    payee->selectAll();
    QTest::keyClicks(payee, "Ivan Petrov");
    // The refused exit must do three things: name the window, leave the typed text in place and
    // leave the screen open.
    EXPECT_EQ(leave(ui::Answer::Cancel), named);
    EXPECT_EQ(payee->text(), QStringLiteral("Ivan Petrov"));
    EXPECT_TRUE(payee->window()->isVisible());

    // Closed by Esc, the screen keeps the typing for its next opening: still named.
    const QPointer<QWidget> screen = payee->window();
    QTest::keyClick(payee, Qt::Key_Escape);
    // Deletion may wait for the event loop, so the check is repeated while events are processed.
    QTRY_VERIFY(screen.isNull());
    EXPECT_EQ(leave(ui::Answer::Cancel), named);

    // Opened again, it shows the typing; typed back to what it was, nothing is left to lose.
    payee = openOrder();
    ASSERT_NE(payee, nullptr);
    EXPECT_EQ(payee->text(), QStringLiteral("Ivan Petrov"));
    payee->selectAll();
    // The selection is deleted with a key of its own because the starting text may be empty.
    // Typing an empty text sends no keys and would leave "Ivan Petrov" in the box.
    QTest::keyClick(payee, Qt::Key_Delete);
    QTest::keyClicks(payee, before.toLatin1().constData());
    EXPECT_EQ(leave(ui::Answer::Cancel), asked);
    EXPECT_EQ(m_ended, 0);

    // The text differs from the starting one again, so the question names the window once more,
    // and this time Ok ends the program in spite of the warning.
    QTest::keyClicks(payee, "ABC");
    EXPECT_EQ(leave(ui::Answer::Ok), named);
    EXPECT_EQ(m_ended, 1);
}

// Works without the fixture, because the firm and parameter records must be blank before StartUp
// runs. They are globals, and an earlier test may have filled them.
TEST(MainWindowAtFirstStart, ShowsTheProgramsTitleAndVersion) {
    test::TempProgramFolder folder;
    test::ScriptedDoor door;
    FirmaRecord = FirmaData{};
    ParamRecord = ParamData{};
    StartUp(folder.path());
    Tandril window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Тандрил"));
    EXPECT_EQ(window.size(), Tandril::designedSize());
    EXPECT_EQ(window.versionLabel()->text(), QStringLiteral("3.4.0"));
}

TEST_F(MainWindow, KeepsItsSize) {
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    // The requested 700 by 500 must have no effect. The designed client size of 7275 by 3840 twips
    // is 485 by 256 pixels at 15 twips to the pixel.
    m_window->resize(700, 500);
    EXPECT_EQ(m_window->size(), Tandril::designedSize());
    EXPECT_EQ(Tandril::designedSize(), ui::clientSizeTwips(7275, 3840));
}

TEST_F(MainWindow, F1AndTheHelpKeyShowOneHelpWindow) {
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    QTest::keyClick(m_window.get(), Qt::Key_F1);
    QWidget* help = OpenSingle(QStringLiteral("frmHelp"));
    ASSERT_NE(help, nullptr);
    m_window->ButtonClick(QStringLiteral("Help"));
    m_window->menuItem(QStringLiteral("mnuHelp"))->trigger();
    // The same pointer after three requests shows that the first window was reused. The count
    // below also catches a second window that OpenSingle would not return.
    EXPECT_EQ(OpenSingle(QStringLiteral("frmHelp")), help);
    const QWidgetList all = QApplication::topLevelWidgets();
    EXPECT_EQ(
        std::count_if(all.begin(), all.end(),
                      [](QWidget* w) { return w->objectName() == QStringLiteral("frmHelp"); }),
        1);
    // The cast relies on the name: the window found as frmHelp has to be of that class.
    EXPECT_EQ(static_cast<frmHelp*>(help)->txtHelp()->toPlainText(),
              HelpParagraphs().join(QChar(u'\n')));
}

TEST_F(MainWindow, ModelessWindowsOpenOnceAndCommandsRunTheirAction) {
    int created = 0;
    WindowEntry entry;
    // Counts the windows made, so that two requests can be told from two creations.
    entry.create = [&created] {
        ++created;
        return new QWidget;
    };
    RegisterWindow(QStringLiteral("mnuKlient"), entry);
    // The main window was built before this entry was registered, so it has to look at the
    // registry again.
    m_window->refreshLaunchers();
    EXPECT_TRUE(m_window->toolKey(QStringLiteral("Klients"))->isEnabled());
    m_window->menuItem(QStringLiteral("mnuKlient"))->trigger();
    m_window->ButtonClick(QStringLiteral("Klients"));
    // The menu and the toolbar key lead to the same entry; the second request must find the window
    // already open.
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(OpenSingle(QStringLiteral("mnuKlient"))->isVisible());
    // A text that is no key's, or differs in case, does nothing.
    m_window->ButtonClick(QStringLiteral("klients"));
    m_window->ButtonClick(QStringLiteral("Nothing"));
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(m_door.messages().empty());
    // The create function refers to a local counter that ends with this test, so the entry must
    // not outlive it.
    UnregisterWindow(QStringLiteral("mnuKlient"));
}

TEST_F(MainWindow, CashJournalOpensModalAtItsOffset) {
    // The click handler returns while the window is still open, so the test can examine it. The
    // pointer would show null had the window been deleted meanwhile.
    QPointer<QWidget> opened;
    RegisterWindow(QStringLiteral("mnuDnevnik"), {[&opened] {
                                                      opened = new QWidget;
                                                      return opened.data();
                                                  },
                                                  true, QPoint(2700, 3000), true});
    m_window->refreshLaunchers();
    m_window->move(40, 30);
    m_window->mnuDnevnik_Click();
    ASSERT_FALSE(opened.isNull());
    EXPECT_TRUE(opened->isModal());
    // The offset is registered in twips and counted from the main window's outer frame, not its
    // client area: 2700 / 15 = 180 and 3000 / 15 = 200 pixels.
    EXPECT_EQ(opened->pos(), ui::outerRect(*m_window).topLeft() + QPoint(180, 200));
    // The window is still open here, and the test deletes it itself before taking out the entry.
    delete opened.data();
    UnregisterWindow(QStringLiteral("mnuDnevnik"));
}

TEST_F(MainWindow, ColourQuestionStoresTheChoiceForTheNextStart) {
    const bool before = ColorPrint;
    // The stored digit runs against what one might expect: Yes stores "0" and No stores "1".
    for (const auto& [answer, stored] :
         {std::pair{ui::Answer::Yes, "0"}, std::pair{ui::Answer::No, "1"}}) {
        m_door.clear();
        m_door.answer({answer});
        m_window->menuItem(QStringLiteral("mnuColors"))->trigger();
        ASSERT_EQ(m_door.messages().size(), 1u);
        EXPECT_EQ(m_door.messages()[0].text, QStringLiteral("Печат на цветове?"));
        EXPECT_EQ(m_door.messages()[0].buttons, ui::Buttons::YesNo);
        EXPECT_TRUE(m_door.messages()[0].title.isEmpty());
        // The record is blanked and read again, so the value compared comes from storage and not
        // from what the command left in memory.
        ParamRecord = ParamData{};
        ReadParams();
        // The field is ten characters wide, so "0" is read back as the digit followed by nine
        // blanks.
        EXPECT_EQ(ParamRecord.DanNomer.full(), QString::fromLatin1(stored).leftJustified(10));
        // The running program keeps its setting; the answer changes just what is stored.
        EXPECT_EQ(ColorPrint, before);
    }
    // Neither answer (Esc, the close key): the choice stays.
    m_door.answer({ui::Answer::Cancel});
    m_window->menuItem(QStringLiteral("mnuColors"))->trigger();
    ParamRecord = ParamData{};
    ReadParams();
    EXPECT_EQ(ParamRecord.DanNomer.full(), QStringLiteral("1").leftJustified(10));
}

TEST_F(MainWindow, ReindexRunsEveryProcedureInOrderAndClaimsSuccessOnlyWhenAllWent) {
    QStringList ran;
    bool fail = false;
    // Registered in a different order from the one expected below, which shows that the run does
    // not follow the order of registration.
    for (const char* name : {"RebuildSprRKOIndexes", "RebuildKlientIndex", "RebuildPlnBIndex"}) {
        RegisterReindex(QString::fromLatin1(name), [&ran, &fail, name] {
            ran << QString::fromLatin1(name);
            // In the failing run the first procedure still succeeds and the other two throw, so
            // the run mixes both outcomes.
            if (fail && QString::fromLatin1(name) != QStringLiteral("RebuildPlnBIndex")) {
                throw storage::StorageError(3022, QString::fromLatin1(name));
            }
        });
    }
    m_window->menuItem(QStringLiteral("mnuIndex"))->trigger();
    EXPECT_EQ(ran, (QStringList{"RebuildPlnBIndex", "RebuildKlientIndex", "RebuildSprRKOIndexes"}));
    EXPECT_EQ(m_door.texts(), QStringList{QStringLiteral("Индексирането приключи.")});

    // A failed rebuild is shown, the next still runs, and success is not claimed.
    ran.clear();
    m_door.clear();
    fail = true;
    m_window->menuItem(QStringLiteral("mnuIndex"))->trigger();
    EXPECT_EQ(ran.size(), 3);
    // Each failure gives its own message, made of the error number and its text, and the closing
    // success message is absent.
    EXPECT_EQ(m_door.texts(), (QStringList{QStringLiteral("3022: RebuildKlientIndex"),
                                           QStringLiteral("3022: RebuildSprRKOIndexes")}));
    // The registered functions refer to the locals ran and fail, so they must be gone before the
    // test ends. By now ran holds the three names.
    for (const QString& name : ran) {
        UnregisterReindex(name);
    }
    EXPECT_EQ(ReindexOrder().size(), 22);
}

TEST_F(MainWindow, SortingAsksFirst) {
    int sorted = 0;
    RegisterSortTables([&sorted] { ++sorted; });
    m_window->refreshLaunchers();
    // The answers are used in the order given: Cancel for the first question, Ok for the second.
    m_door.answer({ui::Answer::Cancel, ui::Answer::Ok});
    m_window->menuItem(QStringLiteral("mnuSorting"))->trigger();
    // Counting after each trigger ties the sorting to the accepted question, not merely to the
    // second click.
    EXPECT_EQ(sorted, 0);
    m_window->menuItem(QStringLiteral("mnuSorting"))->trigger();
    EXPECT_EQ(sorted, 1);
    ASSERT_EQ(m_door.messages().size(), 2u);
    EXPECT_EQ(m_door.messages()[0].text, QStringLiteral("Подрежда таблиците по Наредител?"));
    EXPECT_EQ(m_door.messages()[0].title, QStringLiteral("Сортиране"));
    // An empty function replaces the one that refers to the local counter.
    RegisterSortTables({});
}

} // namespace
} // namespace tandril::core
