// The two cash order screens under the offscreen platform: the boxes as a working copy of the
// record, opening, New, "No:", Read, Delete, the refused and the accepted Save with its
// posting to the cash book, the date key and the print's one-copy choice.
#include "support/fixed_clock.h"
#include "support/gui/captions.h"
#include "support/gui/print_samples.h"
#include "support/gui/program_boxes.h"
#include "support/gui/scripted_dialogs.h"
#include "support/gui/widget_helpers.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"
#include "support/typed_texts.h"

#include "app/kinds.h"
#include "cash_desk/frm_pko.h"
#include "cash_desk/frm_rko.h"
#include "cash_desk/kasa_table.h"
#include "core/database.h"
#include "core/dialogs/frm_save.h"
#include "core/dialogs/search_state.h"
#include "core/firma.h"
#include "core/gui/main_window.h"
#include "core/gui/single_windows.h"
#include "core/launcher_registry.h"
#include "core/startup.h"
#include "find/find_kind.h"
#include "platform/gui/fonts.h"
#include "platform/gui/qt_door.h"
#include "platform/gui/units.h"
#include "platform/print/printer_choice.h"
#include "platform/ui/message_door.h"
#include "reports/frm_del_doc.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tandril::cash_desk {
namespace {

using storage::Currency;

class FrmCashOrderTest : public ::testing::Test {
protected:
    void SetUp() override {
        core::CreateMainDatabase();
        RegisterKinds();
        PKORecord = PKODocument{};
        RKORecord = RKODocument{};
        PKOFromArchive = 0;
        RKOFromArchive = 0;
        KasaPage.fill(KasaRow{});
        core::CalendarDate = QDate(2008, 3, 15);
        core::FirmaRecord.ime = QStringLiteral("Лумбрат ЕООД");
        core::FirmaRecord.Bulstat = QStringLiteral("121212121");
        core::SearchText.clear();
        dialogs.runChoice = [this](core::frmSave& dialog) {
            caption = dialog.windowTitle();
            saveKey = dialog.Save()->isHidden() ? QString() : dialog.Save()->text();
            saveAsKey = dialog.SaveAs()->text();
            return choice;
        };
        dialogs.runPick = [this](std::int16_t kind, const QString& title) {
            pickedKind = kind;
            pickCaption = title;
            return picked;
        };
    }
    void TearDown() override {
        for (QWidget* w : {static_cast<QWidget*>(pko), static_cast<QWidget*>(rko)}) {
            if (w != nullptr) {
                w->close();
            }
        }
        QApplication::processEvents();
    }
    void openPKO() {
        pko = new frmPKO();
        pko->show();
        QApplication::setActiveWindow(pko);
        ASSERT_TRUE(QTest::qWaitForWindowActive(pko));
    }
    void type(documents::EntryScreen& s, const char* name, const QString& text) {
        QWidget* w = s.box(QString::fromLatin1(name));
        w->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        if (auto* line = qobject_cast<QLineEdit*>(w)) {
            line->selectAll();
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
            plain->selectAll();
        }
        test::typeText(w, text);
    }
    QString text(documents::EntryScreen& s, const char* name) {
        return s.boxText(QString::fromLatin1(name));
    }
    void click(documents::EntryScreen& s, const char* name) {
        s.key(QString::fromLatin1(name))->click();
        QApplication::processEvents();
    }
    static void storePKO(std::int32_t kod, std::int16_t number, const QString& payer) {
        PKODocument d;
        d.Kod = kod;
        d.PKOno = number;
        d.pDate = QDate(2008, 2, kod);
        d.vnositel = payer;
        d.suma = Currency::fromUnits(kod * 10);
        PKODocuments().write(d);
    }

    test::TempProgramFolder folder;
    test::ScriptedDoor door;
    test::ScriptedDialogs dialogs;
    test::FixedClock clock{QDateTime(QDate(2008, 3, 20), QTime(9, 15))};
    QPointer<frmPKO> pko;
    QPointer<frmRKO> rko;
    std::int16_t choice = 0;
    QString caption;
    QString saveKey;
    QString saveAsKey;
    QString picked;
    QString pickCaption;
    std::int16_t pickedKind = 0;
};

TEST_F(FrmCashOrderTest, AFirstOpeningFillsTheFirmTheNumberAndTheDate) {
    storePKO(1, 6, QStringLiteral("Иван"));
    openPKO();
    EXPECT_EQ(pko->windowTitle(), QStringLiteral("ПРИХОДЕН КАСОВ ОРДЕР"));
    EXPECT_EQ(text(*pko, "FirmaPKO"), QStringLiteral("Лумбрат ЕООД"));
    EXPECT_EQ(text(*pko, "Bulstat"), QStringLiteral("121212121"));
    EXPECT_EQ(text(*pko, "PKOno"), QStringLiteral("7"));
    EXPECT_EQ(text(*pko, "pDate"), QStringLiteral("15.03.2008"));
    EXPECT_EQ(text(*pko, "suma"), QString());
    EXPECT_EQ(pko->key(QStringLiteral("cmdBase")), nullptr);

    rko = new frmRKO();
    EXPECT_EQ(text(*rko, "pDate"), QStringLiteral("20.03.2008")); // the expense order: today
    EXPECT_EQ(text(*rko, "RKOno"), QStringLiteral("1"));

    // A stored order on screen is shown as it is.
    pko->close();
    PKORecord = *PKODocuments().read(1);
    openPKO();
    EXPECT_EQ(text(*pko, "pDate"), QStringLiteral("01.02.2008"));
    EXPECT_EQ(text(*pko, "FirmaPKO"), QString());
}

TEST_F(FrmCashOrderTest, TypingReachesTheRecordOnlyAtSaveAndNewKeepsTheFirm) {
    storePKO(2, 9, QStringLiteral("Иван"));
    PKORecord = *PKODocuments().read(2);
    openPKO();
    type(*pko, "Vnositel", QStringLiteral("Петър"));
    type(*pko, "suma", QStringLiteral("12,5"));
    EXPECT_EQ(text(*pko, "slovom"), core::AmountInWords(Currency::fromUnits(12, 5000), "BGL"));
    QTest::keyClick(pko->box(QStringLiteral("suma")), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), pko->box(QStringLiteral("slovom")));
    EXPECT_EQ(PKORecord.vnositel.trimmed(), QStringLiteral("Иван"));
    EXPECT_EQ(PKORecord.suma, Currency::fromUnits(20));

    // Next finds no other order: the screen shows the record again.
    click(*pko, "cmdNext");
    EXPECT_EQ(text(*pko, "Vnositel"), QStringLiteral("Иван"));

    type(*pko, "Vnositel", QStringLiteral("Петър"));
    click(*pko, "cmdNew");
    EXPECT_TRUE(door.messages().empty());
    EXPECT_EQ(PKORecord.Kod, 0);
    EXPECT_EQ(PKORecord.Firma.trimmed(), QString());
    EXPECT_EQ(PKORecord.PKOno, 10);
    EXPECT_EQ(PKORecord.pDate, QDate(2008, 3, 15));
    EXPECT_EQ(text(*pko, "Vnositel"), QString());
    EXPECT_EQ(text(*pko, "PKOno"), QStringLiteral("10"));

    // "No:" counts stored orders only.
    type(*pko, "PKOno", QStringLiteral("55"));
    click(*pko, "cmdNo");
    EXPECT_EQ(text(*pko, "PKOno"), QStringLiteral("10"));
}

TEST_F(FrmCashOrderTest, SaveRefusesAMissingDateAndOtherwiseStoresAndPosts) {
    openPKO();
    static_cast<QLineEdit*>(pko->box(QStringLiteral("pDate")))->clear();
    click(*pko, "cmdSave");
    ASSERT_EQ(door.texts().size(), 1);
    EXPECT_TRUE(door.texts().front().contains(QStringLiteral("„Дата“")));
    EXPECT_FALSE(PKODocuments().read(1));
    EXPECT_EQ(KasaTable().count(), 0);

    door.clear();
    type(*pko, "pDate", QStringLiteral("16.03.2008"));
    type(*pko, "FirmaPKO", QStringLiteral("  Лумбрат"));
    type(*pko, "Vnositel", QStringLiteral("  Иван Петров  "));
    type(*pko, "suma", QStringLiteral("100,25"));
    click(*pko, "cmdSave"); // the first order: number 1 without a choice
    const auto stored = PKODocuments().read(1);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Firma.trimmedRight(), QStringLiteral("  Лумбрат"));
    EXPECT_EQ(stored->vnositel.trimmed(), QStringLiteral("Иван Петров"));
    EXPECT_EQ(stored->pDate, QDate(2008, 3, 16));
    EXPECT_EQ(stored->suma, Currency::fromUnits(100, 2500));
    EXPECT_EQ(PKORecord.Kod, 1);
    EXPECT_EQ(door.texts(), QStringList{QStringLiteral("Отразява прихода в касовата книга")});
    const auto posted = KasaTable().read(1);
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->DocNo.trimmed(), QStringLiteral("1"));
    EXPECT_EQ(posted->Note.trimmed(), QStringLiteral("Иван Петров"));
    EXPECT_EQ(posted->Prihod, Currency::fromUnits(100, 2500));
    EXPECT_EQ(posted->DocDate, QDateTime(QDate(2008, 3, 20), QTime(9, 15)));
    EXPECT_EQ(text(*pko, "Vnositel"), QStringLiteral("  Иван Петров  ")); // no repaint

    // Saved again under a new number and posted again; Cancel at the choice stores nothing.
    choice = 0;
    click(*pko, "cmdSave");
    EXPECT_EQ(saveKey, QStringLiteral("Презапис  No:   1"));
    EXPECT_EQ(saveAsKey, QStringLiteral("Нов запис No:   2"));
    EXPECT_FALSE(PKODocuments().read(2));
    EXPECT_EQ(KasaTable().count(), 1);
    choice = 2;
    click(*pko, "cmdSave");
    EXPECT_TRUE(PKODocuments().read(2));
    EXPECT_EQ(KasaTable().read(2)->DocNo.trimmed(), QStringLiteral("2"));
}

// The box keeps what was typed: the order and its posting take the amount to the cent, as the
// words and the paper show it.
TEST_F(FrmCashOrderTest, ATypedAmountIsStoredAndPostedToTheCent) {
    openPKO();
    type(*pko, "Vnositel", QStringLiteral("Иван"));
    type(*pko, "suma", QStringLiteral("12,345"));
    EXPECT_EQ(text(*pko, "slovom"), core::AmountInWords(Currency::fromUnits(12, 3500), "BGL"));
    click(*pko, "cmdSave");
    const auto stored = PKODocuments().read(1);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->suma, Currency::fromUnits(12, 3500));
    ASSERT_TRUE(KasaTable().read(1));
    EXPECT_EQ(KasaTable().read(1)->Prihod, Currency::fromUnits(12, 3500));
}

TEST_F(FrmCashOrderTest, NewThenSaveStoresANewOrderAndLeavesTheOneBeforeAndItsPosting) {
    // The save choice as it comes up: `tabs` presses of Tab, then Enter on the focused key.
    int tabs = 0;
    bool overwriteOffered = true;
    dialogs.runChoice = [&](core::frmSave& dialog) {
        overwriteOffered = !dialog.Save()->isHidden();
        QTimer::singleShot(0, &dialog, [&dialog, &tabs] {
            for (int t = 0; t < tabs; ++t) {
                QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
            }
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        });
        return dialog.run();
    };
    struct Order {
        const char* name;
        std::function<documents::EntryScreen*()> open;
        const char* party;
        std::function<std::int32_t()> kod;
        std::function<QString(std::int32_t)> storedParty;
    };
    const Order orders[] = {
        {"ПКО", [] { return new frmPKO(); }, "Vnositel", [] { return PKORecord.Kod; },
         [](std::int32_t kod) { return PKODocuments().read(kod)->vnositel.trimmed(); }},
        {"РКО", [] { return new frmRKO(); }, "Poluchatel", [] { return RKORecord.Kod; },
         [](std::int32_t kod) { return RKODocuments().read(kod)->Poluchatel.trimmed(); }},
    };
    for (const Order& order : orders) {
        SCOPED_TRACE(order.name);
        // Both orders post to the one cash book.
        const auto base = std::int32_t(KasaTable().count());
        QPointer<documents::EntryScreen> screen = order.open();
        screen->show();
        QApplication::setActiveWindow(screen);
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
        type(*screen, order.party, QStringLiteral("Иван Петров"));
        type(*screen, "suma", QStringLiteral("100"));
        door.answer({ui::Answer::Ok});
        click(*screen, "cmdSave");
        ASSERT_EQ(order.kod(), 1);

        door.clear();
        click(*screen, "cmdNew");
        EXPECT_TRUE(door.messages().empty());
        EXPECT_EQ(order.kod(), 0);
        EXPECT_EQ(text(*screen, order.name == QStringLiteral("ПКО") ? "FirmaPKO" : "FirmaRKO"),
                  QStringLiteral("Лумбрат ЕООД"));
        EXPECT_EQ(text(*screen, "Bulstat"), QStringLiteral("121212121"));
        type(*screen, order.party, QStringLiteral("Мария Иванова"));
        type(*screen, "suma", QStringLiteral("250"));
        // No overwrite is offered; Enter presses the key that has the focus, "ОТКАЗ".
        tabs = 0;
        click(*screen, "cmdSave");
        EXPECT_FALSE(overwriteOffered);
        EXPECT_EQ(order.kod(), 0);
        EXPECT_EQ(order.storedParty(1), QStringLiteral("Иван Петров"));
        EXPECT_EQ(KasaTable().count(), base + 1);
        // Tab to "Нов запис No:   2", Enter: the new order and its posting.
        tabs = 1;
        door.answer({ui::Answer::Ok});
        click(*screen, "cmdSave");
        EXPECT_EQ(order.kod(), 2);
        EXPECT_EQ(order.storedParty(2), QStringLiteral("Мария Иванова"));
        EXPECT_EQ(order.storedParty(1), QStringLiteral("Иван Петров"));
        EXPECT_EQ(KasaTable().count(), base + 2);
        EXPECT_EQ(KasaTable().read(base + 1)->DocNo.trimmed(), QStringLiteral("1"));
        EXPECT_EQ(KasaTable().read(base + 1)->Note.trimmed(), QStringLiteral("Иван Петров"));
        EXPECT_EQ(KasaTable().read(base + 2)->DocNo.trimmed(), QStringLiteral("2"));
        EXPECT_EQ(KasaTable().read(base + 2)->Note.trimmed(), QStringLiteral("Мария Иванова"));

        // After New, Next and Previous start from the first order.
        click(*screen, "cmdNew");
        click(*screen, "cmdNext");
        EXPECT_EQ(order.kod(), 1);
        click(*screen, "cmdNew");
        click(*screen, "cmdPrevious");
        EXPECT_EQ(order.kod(), 1);
        EXPECT_EQ(text(*screen, order.party), QStringLiteral("Иван Петров"));
        screen->close();
        QApplication::processEvents();
    }
}

// Under a window manager, with the main window open: a receipt order saved through the save
// choice asks its posting question over the order, as it does without the choice; once it is
// answered the order is the active window again.
class DesktopCashOrderPosting : public FrmCashOrderTest {
protected:
    void SetUp() override {
        FrmCashOrderTest::SetUp();
        main = std::make_unique<core::Tandril>();
        ASSERT_TRUE(test::showActive(main.get()));
    }
    void TearDown() override {
        FrmCashOrderTest::TearDown();
        main.reset();
    }

    std::unique_ptr<core::Tandril> main;
};

TEST_F(DesktopCashOrderPosting, TheQuestionAfterTheSaveChoiceStandsOverTheOrder) {
    const test::ProgramBoxes boxes(door);
    test::chooseMenuItem(main->menuBar(), main->menuItem(QStringLiteral("mnuPKO")));
    pko = dynamic_cast<frmPKO*>(core::OpenSingle(QStringLiteral("mnuPKO")));
    ASSERT_NE(pko, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(pko));
    // The save choice as the user meets it: framed over the order, "Нов запис" clicked.
    bool chosen = false;
    dialogs.runChoice = [&chosen](core::frmSave& dialog) {
        test::whenModal([&chosen](QWidget* modal) {
            auto* shown = qobject_cast<core::frmSave*>(modal);
            ASSERT_NE(shown, nullptr);
            ASSERT_TRUE(test::waitFramed(shown));
            chosen = true;
            QTest::mouseClick(shown->SaveAs(), Qt::LeftButton);
        });
        return dialog.run();
    };
    const QString question = QStringLiteral("Отразява прихода в касовата книга");
    for (const bool throughTheChoice : {false, true}) {
        // The first order takes number 1 without a choice; the second is offered number 2.
        SCOPED_TRACE(throughTheChoice ? "through the save choice" : "the first order");
        type(*pko, "Vnositel", QStringLiteral("Мария Иванова"));
        type(*pko, "suma", QStringLiteral("250"));
        click(*pko, "cmdSave");
        EXPECT_EQ(chosen, throughTheChoice);
        ASSERT_EQ(boxes.told().size(), throughTheChoice ? 2 : 1);
        EXPECT_EQ(boxes.told().back(), question);
        EXPECT_EQ(boxes.over().back(), pko.data());
        // The window manager gives the activation back to the window the box stood over, as
        // late as a busy desktop does.
        if (QGuiApplication::platformName() != QStringLiteral("offscreen")) {
            EXPECT_TRUE(
                QTest::qWaitFor([this] { return QApplication::activeWindow() == pko; }, 10000))
                << test::keysHolder();
        }
    }
    EXPECT_EQ(PKORecord.Kod, 2);
    EXPECT_EQ(KasaTable().count(), 2);
}

// An order whose table an import emptied and filled again, while its window was open or closed:
// it is told over its window, once the window manager has put a window opened again from the
// menu in its place, that it lost its number; its "No:" box shows the number Save gives it, the
// one after the greatest imported, and Save stores it so. A number typed into the box before
// the window closed stays.
TEST_F(DesktopCashOrderPosting, AnOrderAfterAnEmptyingImportIsToldOverItselfWithItsNewNumber) {
    enum class Window { Open, Closed, ClosedWithANumberTyped };
    for (const Window window : {Window::Open, Window::Closed, Window::ClosedWithANumberTyped}) {
        SCOPED_TRACE(window == Window::Open     ? "the window open"
                     : window == Window::Closed ? "the window closed"
                                                : "a number typed before the window closed");
        PKODocuments().main().dropTable();
        storePKO(1, 1, QStringLiteral("Иван Петров"));
        test::chooseMenuItem(main->menuBar(), main->menuItem(QStringLiteral("mnuPKO")));
        pko = dynamic_cast<frmPKO*>(core::OpenSingle(QStringLiteral("mnuPKO")));
        ASSERT_NE(pko, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(pko));
        picked = QStringLiteral("1 | x");
        door.type({QString()}); // the name search: every order
        click(*pko, "cmdRead");
        ASSERT_EQ(PKORecord.Kod, 1);
        if (window == Window::ClosedWithANumberTyped) {
            type(*pko, "PKOno", QStringLiteral("57"));
        }
        if (window != Window::Open) {
            click(*pko, "cmdExit");
            ASSERT_TRUE(QTest::qWaitFor([this] { return pko == nullptr; }));
        }

        ui::installQtDoor();
        ui::setDoor(nullptr);
        QString told;
        QRect boxAt;
        QRect orderAt;
        QString numberThen;
        test::whenBoxSays(QStringLiteral("вече няма номер"), [&](QMessageBox& box) {
            EXPECT_TRUE(test::waitFramed(&box));
            told = box.text();
            boxAt = ui::outerRect(box);
            // The box may come up before the menu's click has returned.
            auto* order = dynamic_cast<frmPKO*>(core::OpenSingle(QStringLiteral("mnuPKO")));
            ASSERT_NE(order, nullptr);
            orderAt = ui::outerRect(*order);
            numberThen = text(*order, "PKOno");
            QTest::keyClick(&box, Qt::Key_Return);
        });
        // The import: the table emptied and the orders of another installation written.
        PKODocuments().main().dropTable();
        storePKO(1, 5, QStringLiteral("Мария Иванова"));
        storePKO(2, 7, QStringLiteral("Георги Георгиев"));
        PKOKind().documentsReplaced();
        EXPECT_EQ(PKORecord.Kod, 0);
        if (window != Window::Open) {
            test::chooseMenuItem(main->menuBar(), main->menuItem(QStringLiteral("mnuPKO")));
            pko = dynamic_cast<frmPKO*>(core::OpenSingle(QStringLiteral("mnuPKO")));
        }
        const bool seen = QTest::qWaitFor([&told] { return !told.isEmpty(); }, 15000);
        ui::setDoor(&door);
        ui::setProgramDoor(nullptr);
        ASSERT_NE(pko, nullptr);
        ASSERT_TRUE(seen) << "no notice came";
        EXPECT_TRUE(told.endsWith(
            QStringLiteral("Документът на екрана вече няма номер: при запис ще получи нов.")))
            << told.toStdString();
        EXPECT_TRUE(orderAt.contains(boxAt.center()))
            << "the box at " << boxAt.x() << "," << boxAt.y() << " " << boxAt.width() << "x"
            << boxAt.height() << ", the order at " << orderAt.x() << "," << orderAt.y() << " "
            << orderAt.width() << "x" << orderAt.height();
        const QString number =
            window == Window::ClosedWithANumberTyped ? QStringLiteral("57") : QStringLiteral("8");
        EXPECT_EQ(numberThen, number);
        EXPECT_EQ(text(*pko, "PKOno"), number);
        EXPECT_EQ(text(*pko, "Vnositel"), QStringLiteral("Иван Петров"));

        // Save offers the free storage number alone, and the order keeps the number shown.
        choice = 2;
        door.clear();
        door.answer({ui::Answer::Ok});
        click(*pko, "cmdSave");
        EXPECT_TRUE(saveKey.isEmpty());
        ASSERT_EQ(PKORecord.Kod, 3);
        EXPECT_EQ(QString::number(PKODocuments().read(3)->PKOno), number);
        EXPECT_EQ(PKODocuments().read(3)->vnositel.trimmed(), QStringLiteral("Иван Петров"));
        pko->close();
        QApplication::processEvents();
    }
}

TEST_F(FrmCashOrderTest, TheExpenseOrderRefusesANumberOutOfRangeAndPostsAnExpense) {
    rko = new frmRKO();
    rko->show();
    type(*rko, "RKOno", QStringLiteral("40000"));
    click(*rko, "cmdSave");
    ASSERT_EQ(door.texts().size(), 1);
    EXPECT_TRUE(door.texts().front().contains(QStringLiteral("„No:“")));
    EXPECT_FALSE(RKODocuments().read(1));

    door.clear();
    type(*rko, "RKOno", QStringLiteral("13"));
    type(*rko, "Poluchatel", QStringLiteral("Георги"));
    type(*rko, "suma", QStringLiteral("3"));
    door.answer({ui::Answer::Ok});
    click(*rko, "cmdSave");
    EXPECT_EQ(RKODocuments().read(1)->RKOno, 13);
    EXPECT_EQ(door.texts(), QStringList{QStringLiteral("Отразява разхода в касовата книга")});
    EXPECT_EQ(KasaTable().read(1)->Razhod, Currency::fromUnits(3));
    EXPECT_EQ(KasaTable().read(1)->Prihod, Currency());
}

// Letters in "No:" are no number: Save stops with the box named, nothing is stored as 0.
TEST_F(FrmCashOrderTest, ANumberBoxWithLettersStopsSave) {
    for (const bool receipt : {true, false}) {
        SCOPED_TRACE(receipt ? "PKO" : "RKO");
        documents::EntryScreen* order =
            receipt ? static_cast<documents::EntryScreen*>(new frmPKO()) : new frmRKO();
        order->show();
        QApplication::setActiveWindow(order);
        ASSERT_TRUE(QTest::qWaitForWindowActive(order));
        const char* number = receipt ? "PKOno" : "RKOno";
        door.clear();
        type(*order, number, QStringLiteral("abc"));
        type(*order, "suma", QStringLiteral("3"));
        EXPECT_EQ(door.texts(),
                  QStringList{QStringLiteral("Полето „No:“ съдържа „abc“, което не е цяло число."
                                             "\r\nВъведете цяло число от -32768 до 32767.")});
        door.clear();
        click(*order, "cmdSave");
        EXPECT_EQ(door.texts().size(), 1);
        EXPECT_EQ(order->boxText(QString::fromLatin1(number)), QStringLiteral("abc"));
        EXPECT_FALSE(receipt ? bool(PKODocuments().read(1)) : bool(RKODocuments().read(1)));
        order->close();
        QApplication::processEvents();
    }
}

TEST_F(FrmCashOrderTest, ReadAsksANameShowsEveryOrderAndTakesTheWorkDate) {
    storePKO(3, 4, QStringLiteral("Иван"));
    PKOFromArchive = -1;
    openPKO();
    door.type({QStringLiteral("иван")});
    picked = QStringLiteral("    3 | x");
    click(*pko, "cmdRead");
    EXPECT_EQ(door.requests().size(), 1u);
    EXPECT_EQ(door.requests()[0].title, QStringLiteral("Търси фирма по име"));
    EXPECT_EQ(pickedKind, find::kFindPKO);
    EXPECT_EQ(pickCaption, QStringLiteral("Приходен Касов Ордер"));
    EXPECT_EQ(PKORecord.Kod, 3);
    EXPECT_EQ(PKOFromArchive, 0);
    EXPECT_EQ(text(*pko, "pDate"), QStringLiteral("15.03.2008"));
    EXPECT_EQ(text(*pko, "suma"), QStringLiteral("30.00"));
    EXPECT_EQ(QApplication::focusWidget(), pko->box(QStringLiteral("suma")));
}

TEST_F(FrmCashOrderTest, DeleteQuotesTheStorageNumberAndKeepsTheOrderOnScreen) {
    storePKO(2, 8, QStringLiteral("Иван"));
    openPKO();
    picked = QStringLiteral("    2 | x");
    door.answer({ui::Answer::Ok});
    click(*pko, "cmdDel");
    EXPECT_EQ(door.texts(),
              (QStringList{QStringLiteral("Изтрива: ПКО No: 2"),
                           QStringLiteral("ПКО No: 2 е изтрит.\r\nДанните са на екрана.\r\n"
                                          "Можете да го запишете отново.")}));
    EXPECT_FALSE(PKODocuments().read(2));
    EXPECT_EQ(text(*pko, "PKOno"), QStringLiteral("8"));
}

TEST_F(FrmCashOrderTest, TheDateKeyFillsTheBoxAloneAndPrintOffersOneCopy) {
    openPKO();
    dialogs.runDate = [](QDate& d) {
        d = QDate(2008, 5, 1);
        return true;
    };
    click(*pko, "cmdDat");
    EXPECT_EQ(text(*pko, "pDate"), QStringLiteral("01.05.2008"));
    EXPECT_EQ(PKORecord.pDate, QDate(2008, 3, 15));
    EXPECT_EQ(QApplication::focusWidget(), pko->box(QStringLiteral("pDate")));

    choice = 0;
    click(*pko, "cmdPrint");
    EXPECT_EQ(caption, QStringLiteral("Печат на документ"));
    EXPECT_EQ(saveKey, QString());
    EXPECT_EQ(saveAsKey, QStringLiteral("Печат"));
}

// A print is named by the number the order's window shows: the next number of a new order, the
// order's own number of a stored one (not its place in the table). The PDF file is offered so.
TEST_F(FrmCashOrderTest, APrintTakesTheNumberTheWindowShows) {
    const auto restore =
        qScopeGuard([saved = print::printerChoice()] { print::printerChoice() = saved; });
    print::printerChoice() = print::PrinterTarget{};
    print::printerChoice().toPdfFile = true;
    storePKO(1, 6, QStringLiteral("Иван"));
    choice = 2; // "Печат"
    openPKO();
    ASSERT_EQ(text(*pko, "PKOno"), QStringLiteral("7"));
    click(*pko, "cmdPrint");
    pko->close();
    PKORecord = *PKODocuments().read(1);
    openPKO();
    ASSERT_EQ(text(*pko, "PKOno"), QStringLiteral("6"));
    click(*pko, "cmdPrint");
    ASSERT_EQ(door.fileRequests().size(), 2u);
    EXPECT_EQ(QFileInfo(door.fileRequests()[0].suggestedPath).fileName(),
              QStringLiteral("Приходен Касов Ордер 7.pdf"));
    EXPECT_EQ(QFileInfo(door.fileRequests()[1].suggestedPath).fileName(),
              QStringLiteral("Приходен Касов Ордер 6.pdf"));
}

TEST_F(FrmCashOrderTest, TheMenuItemsOpenTheCashDeskWindows) {
    for (const char* item : {"mnuPKO", "mnuRKO", "mnuKasaTable", "mnuCommand"}) {
        const core::WindowEntry* entry = core::RegisteredWindow(QString::fromLatin1(item));
        ASSERT_NE(entry, nullptr) << item;
        EXPECT_FALSE(entry->modal);
        QWidget* window = entry->create();
        EXPECT_NE(window, nullptr);
        window->close();
    }
    QApplication::processEvents();
}

TEST_F(FrmCashOrderTest, NoCaptionIsClippedAndTheOrderFrameEndsInsideTheWindow) {
    ui::installFontSubstitutions();
    test::expectNoCaptionClipped<frmPKO>("cash receipt order");
    // The expense order's captions stand a pixel into the boxes under them, as designed; here
    // its frame and title are measured.
    frmRKO expense;
    expense.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&expense));
    const QStringList faults =
        test::clippedCaptions(expense).filter(QRegularExpression(QStringLiteral("frame|title")));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    expense.close();
}

// What an order holds, as the tests of the typed boxes compare it.
struct OrderValues {
    std::int16_t number = 0;
    QString party;
    QString purpose;
    Currency amount;
    bool operator==(const OrderValues&) const = default;
};

void PrintTo(const OrderValues& v, std::ostream* os) {
    *os << "No " << v.number << " " << v.party.toStdString() << " / " << v.purpose.toStdString()
        << " / " << v.amount.toString(2, QChar(u'.')).toStdString();
}

template <class R> OrderValues valuesOf(const R& r, std::int16_t R::*number, const QString& party) {
    return {r.*number, party, r.osnovanie.trimmed(), r.suma};
}

// The two cash order screens as a user reaches them: from the menu, the payer or recipient and
// "За" typed, the number and the amount.
struct CashOrderScreenCase {
    const char* name;
    const char* menu;
    core::TableKind tableKind;
    const char* number;
    const char* party;
    bool income;
    std::function<void(std::int32_t kod, std::int16_t number, const QString& party)> store;
    std::function<std::optional<OrderValues>(std::int32_t kod)> stored;
    std::function<OrderValues()> record;
};

// One cash order's case: both orders store, read and show their number and party alike.
template <typename D, typename Party, typename Documents>
CashOrderScreenCase cashOrderScreen(const char* name, const char* menu, core::TableKind kind,
                                    const char* number, const char* party, bool income,
                                    Documents documents, D& record, std::int16_t D::*numberField,
                                    Party D::*partyField) {
    return {name,
            menu,
            kind,
            number,
            party,
            income,
            [=](std::int32_t kod, std::int16_t no, const QString& who) {
                D d;
                d.Kod = kod;
                d.*numberField = no;
                d.pDate = QDate(2008, 2, kod);
                d.*partyField = who;
                d.suma = Currency::fromUnits(kod * 10);
                documents().write(d);
            },
            [=](std::int32_t kod) -> std::optional<OrderValues> {
                const auto d = documents().read(kod);
                if (!d) {
                    return std::nullopt;
                }
                return valuesOf(*d, numberField, ((*d).*partyField).trimmed());
            },
            [=, &record] { return valuesOf(record, numberField, (record.*partyField).trimmed()); }};
}

std::vector<CashOrderScreenCase> cashOrderScreens() {
    return {
        cashOrderScreen("ПКО", "mnuPKO", core::kPKO, "PKOno", "Vnositel", true, PKODocuments,
                        PKORecord, &PKODocument::PKOno, &PKODocument::vnositel),
        cashOrderScreen("РКО", "mnuRKO", core::kRKO, "RKOno", "Poluchatel", false, RKODocuments,
                        RKORecord, &RKODocument::RKOno, &RKODocument::Poluchatel),
    };
}

QString numberRefused(const QString& text) {
    return QStringLiteral("Полето „No:“ съдържа „") + text +
           QStringLiteral("“, което не е цяло число.\r\nВъведете цяло число от -32768 до 32767.");
}

QString amountRefused(const QString& text) {
    return QStringLiteral("Полето „Сумата“ съдържа „") + text +
           QStringLiteral(
               "“, което не е сума.\r\nВъведете сумата с цифри, например 1\u00a0000,50.");
}

const QString kThousandInWords = QStringLiteral("Хиляда лв. 50 ст.");

// The screens opened from the menu, typed into and clicked as a user does.
class CashOrderBoxesTest : public FrmCashOrderTest {
protected:
    void TearDown() override {
        if (screen) {
            screen->close();
        }
        FrmCashOrderTest::TearDown();
    }
    void openFromMenu(const CashOrderScreenCase& c) {
        screen = qobject_cast<documents::EntryScreen*>(
            core::RegisteredWindow(QString::fromLatin1(c.menu))->create());
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(test::showActive(screen));
    }
    // Closed by `way` ("Изход", Esc in a box, the close box); gone once closed.
    void closeBy(const char* way) {
        const QString w = QString::fromLatin1(way);
        if (w == QStringLiteral("Изход")) {
            press("cmdExit");
        } else if (w == QStringLiteral("Esc")) {
            QTest::keyClick(screen->box(QStringLiteral("suma")), Qt::Key_Escape);
        } else {
            test::closeBox(screen);
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        ASSERT_TRUE(screen.isNull()) << way;
    }
    void press(const char* key) {
        QTest::mouseClick(screen->key(QString::fromLatin1(key)), Qt::LeftButton);
        QApplication::processEvents();
    }
    void typeInto(const char* box, const QString& text) {
        test::typeOverAndTab(screen->box(QString::fromLatin1(box)), text);
    }
    QString shown(const char* box) { return screen->boxText(QString::fromLatin1(box)); }
    // Read, as the user reads a stored order: a name asked, the order picked from the list.
    void readOrder(std::int32_t kod) {
        door.type({QString()});
        picked = QStringLiteral("%1 | x").arg(kod, 5);
        press("cmdRead");
    }

    QPointer<documents::EntryScreen> screen;
};

// "No:" after typing: the next number stored goes into the number box alone; the payer, "За",
// a refused amount and its words stay as typed, nothing is told, and the record takes nothing
// before Save, which then stores what the boxes show.
TEST_F(CashOrderBoxesTest, TheNumberKeyPutsTheNextNumberIntoItsBoxAloneAndKeepsWhatWasTyped) {
    for (const auto& c : cashOrderScreens()) {
        SCOPED_TRACE(c.name);
        door.clear();
        c.store(1, 6, QStringLiteral("Иван"));
        openFromMenu(c);
        ASSERT_EQ(shown(c.number), QStringLiteral("7"));
        const OrderValues atOpening = c.record();
        typeInto(c.party, QStringLiteral("Петър Петров"));
        typeInto("Osnovanie", QStringLiteral("заплата"));
        typeInto("suma", QStringLiteral("77а"));
        EXPECT_EQ(door.texts(), QStringList{amountRefused(QStringLiteral("77а"))});
        // Another order stored meanwhile: the key counts what is stored now.
        c.store(2, 9, QStringLiteral("Мария"));

        door.clear();
        press("cmdNo");
        EXPECT_EQ(shown(c.number), QStringLiteral("10"));
        EXPECT_EQ(shown(c.party), QStringLiteral("Петър Петров"));
        EXPECT_EQ(shown("Osnovanie"), QStringLiteral("заплата"));
        EXPECT_EQ(shown("suma"), QStringLiteral("77а"));
        EXPECT_EQ(shown("slovom"), QString());
        EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
        EXPECT_EQ(c.record(), atOpening);

        // The refused amount still stops Save; mended, the boxes are stored as shown.
        press("cmdSave");
        EXPECT_EQ(door.texts(), QStringList{amountRefused(QStringLiteral("77а"))});
        EXPECT_FALSE(c.stored(3));
        typeInto("suma", QStringLiteral("1 000,50"));
        EXPECT_EQ(shown("slovom"), kThousandInWords);
        choice = 2;
        door.answer({ui::Answer::Ok});
        press("cmdSave");
        const OrderValues typed{10, QStringLiteral("Петър Петров"), QStringLiteral("заплата"),
                                Currency::fromUnits(1000, 5000)};
        EXPECT_EQ(c.stored(3), typed);
        screen->close();
        QApplication::processEvents();
    }
}

// A cash order window closed by any way and opened again shows what its boxes held: a good
// amount and its words, "заплата" in "За", a refused number, told when it was left and not
// again, still stopping Save and Print; the record took none of it, and Save then stores and
// posts what the boxes show.
TEST_F(CashOrderBoxesTest, AClosedWindowShowsWhatItsBoxesHeldWhenItClosed) {
    for (const auto& c : cashOrderScreens()) {
        for (const char* way : {"Изход", "Esc", "close box"}) {
            SCOPED_TRACE(std::string(c.name) + " " + way);
            openFromMenu(c);
            press("cmdNew");
            const OrderValues atNew = c.record();
            typeInto(c.party, QStringLiteral("Петър Петров"));
            typeInto("Osnovanie", QStringLiteral("заплата"));
            typeInto("suma", QStringLiteral("1 000,50"));
            door.clear();
            typeInto(c.number, QStringLiteral("77а"));
            EXPECT_EQ(door.texts(), QStringList{numberRefused(QStringLiteral("77а"))});

            closeBy(way);
            door.clear();
            openFromMenu(c);
            EXPECT_EQ(shown(c.number), QStringLiteral("77а"));
            EXPECT_EQ(shown(c.party), QStringLiteral("Петър Петров"));
            EXPECT_EQ(shown("Osnovanie"), QStringLiteral("заплата"));
            EXPECT_EQ(shown("suma"), QStringLiteral("1 000,50"));
            EXPECT_EQ(shown("slovom"), kThousandInWords);
            EXPECT_EQ(c.record(), atNew);
            EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
            // Told once: leaving the box again says nothing; Save and Print stop on it.
            QWidget* number = screen->box(QString::fromLatin1(c.number));
            QTest::mouseClick(number, Qt::LeftButton, {}, QPoint(4, number->height() / 2));
            QTest::keyClick(number, Qt::Key_Tab);
            QApplication::processEvents();
            EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
            for (const char* key : {"cmdSave", "cmdPrint"}) {
                SCOPED_TRACE(key);
                door.clear();
                press(key);
                EXPECT_EQ(door.texts(), QStringList{numberRefused(QStringLiteral("77а"))});
                EXPECT_EQ(QApplication::focusWidget(), number);
            }
            const auto posted = KasaTable().count();
            typeInto(c.number, QStringLiteral("12"));
            choice = 2;
            door.clear();
            door.answer({ui::Answer::Ok});
            press("cmdSave");
            const std::int32_t kod = c.tableKind == core::kPKO ? PKORecord.Kod : RKORecord.Kod;
            ASSERT_NE(kod, 0);
            const OrderValues typed{12, QStringLiteral("Петър Петров"), QStringLiteral("заплата"),
                                    Currency::fromUnits(1000, 5000)};
            EXPECT_EQ(c.stored(kod), typed);
            ASSERT_EQ(KasaTable().count(), posted + 1);
            const auto row = KasaTable().read(std::int32_t(posted + 1));
            ASSERT_TRUE(row);
            EXPECT_EQ(row->Note.trimmed(), QStringLiteral("Петър Петров"));
            EXPECT_EQ(c.income ? row->Prihod : row->Razhod, Currency::fromUnits(1000, 5000));
            press("cmdExit");
            QApplication::processEvents();
        }
    }
}

// The deletion of reports documents leaving the very order typed over in the record, as stored,
// while its window holds typing, closed or open: the question says first that the typing goes.
// On OK the window shows the order as stored (the open one at once, the closed one when it
// opens again), and nothing typed before is held or told.
TEST_F(CashOrderBoxesTest, TheDeletionOfTheOrderTypedOverSaysFirstThatTheTypingGoes) {
    for (const auto& c : cashOrderScreens()) {
        for (const bool closed : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (closed ? ", closed" : ", open"));
            c.store(1, 5, QStringLiteral("Иван"));
            c.store(2, 6, QStringLiteral("Мария"));
            openFromMenu(c);
            readOrder(2);
            ASSERT_EQ(shown(c.party), QStringLiteral("Мария"));
            const OrderValues read = c.record();
            typeInto(c.party, QStringLiteral("Петър Петров"));
            typeInto("suma", QStringLiteral("77а"));
            if (closed) {
                closeBy("Изход");
            }

            QPointer<reports::frmDelDoc> deletion = new reports::frmDelDoc();
            ASSERT_TRUE(test::showActive(deletion));
            picked = QStringLiteral("    2 | x");
            door.clear();
            door.answer({ui::Answer::Ok, ui::Answer::Ok});
            const bool income = c.tableKind == core::kPKO;
            QTest::mouseClick(deletion->key(income ? QStringLiteral("PKO") : QStringLiteral("RKO")),
                              Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_FALSE(c.stored(2));
            ASSERT_FALSE(door.texts().isEmpty());
            const QStringList question = door.texts().front().split(QStringLiteral("\r\n"));
            ASSERT_EQ(question.size(), 2) << door.texts().front().toStdString();
            EXPECT_TRUE(question[0].endsWith(QStringLiteral("Касов Ордер No: 2")));
            EXPECT_EQ(question[1],
                      QStringLiteral("Написаното в прозореца „%1“ не е записано и ще се загуби: "
                                     "прозорецът ще покаже изтрития документ.")
                          .arg(income ? QStringLiteral("Приходен Касов Ордер")
                                      : QStringLiteral("Разходен Касов Ордер")));
            QTest::mouseClick(deletion->cmdExit(), Qt::LeftButton);
            QApplication::processEvents();

            door.clear();
            if (closed) {
                openFromMenu(c);
            }
            EXPECT_EQ(c.record(), read);
            EXPECT_EQ(shown(c.party), QStringLiteral("Мария"));
            EXPECT_EQ(shown("suma"), QStringLiteral("20.00"));
            EXPECT_EQ(shown(c.number), QStringLiteral("6"));
            EXPECT_FALSE(screen->holdsRefused(QStringLiteral("suma")));
            EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
            closeBy("Изход");
        }
    }
}

// The orders of the pictures and the printed samples.
PKODocument samplePKO() {
    PKODocument d;
    d.Kod = 4;
    d.Firma = QStringLiteral("Лумбрат ЕООД");
    d.Bulstat = QStringLiteral("121212121");
    d.PKOno = 12;
    d.pDate = QDate(2008, 3, 15);
    d.vnositel = QStringLiteral("Иван Петров Иванов, гр. София");
    d.osnovanie = QStringLiteral("Връщане на аванс по командировка 7/2008");
    d.suma = Currency::fromUnits(1234, 5000);
    return d;
}

RKODocument sampleRKO() {
    RKODocument d;
    d.Kod = 2;
    d.Firma = QStringLiteral("Лумбрат ЕООД");
    d.Bulstat = QStringLiteral("121212121");
    d.RKOno = 5;
    d.pDate = QDate(2008, 3, 15);
    d.Poluchatel = QStringLiteral("Георги Димитров Стоянов");
    d.Adress = QStringLiteral("София, ул. Шипка 12");
    d.Karta = QStringLiteral("123456789, 01.02.2005, МВР София");
    d.egn = QStringLiteral("7501011234");
    d.Predstavitel = QStringLiteral("Агро Трейд ООД");
    d.Palnomostno = QStringLiteral("15/01.03.2008");
    d.osnovanie = QStringLiteral("Аванс за командировка");
    d.suma = Currency::fromUnits(300);
    return d;
}

TEST_F(FrmCashOrderTest, Screenshot) {
    const QString dir = qEnvironmentVariable("TANDRIL_SCREENS_DIR");
    if (dir.isEmpty()) {
        GTEST_SKIP() << "TANDRIL_SCREENS_DIR not set";
    }
    ui::installFontSubstitutions();
    PKORecord = samplePKO();
    openPKO();
    QApplication::processEvents();
    ASSERT_TRUE(pko->grab().save(QDir(dir).filePath(QStringLiteral("frmPKO.png"))));

    RKORecord = sampleRKO();
    rko = new frmRKO();
    rko->show();
    QApplication::processEvents();
    ASSERT_TRUE(rko->grab().save(QDir(dir).filePath(QStringLiteral("frmRKO.png"))));
}

// docs/print: each order stored, read back into its screen and printed by the print key, in
// colour.
TEST_F(FrmCashOrderTest, PrintSample) {
    if (!test::printSamplesWanted()) {
        GTEST_SKIP() << "TANDRIL_PRINT_DIR not set";
    }
    ui::installFontSubstitutions();
    choice = 2; // the one key, "Печат"
    // Every word field filled up to the last whole word it stores, as users fill it.
    auto fullPko = samplePKO();
    test::typeFullWords(fullPko, PKODocuments().schema(), test::WordCut::AfterWholeWord);
    PKODocuments().write(fullPko);
    PKORecord = *PKODocuments().read(fullPko.Kod);
    openPKO();
    test::printSampleByKey(QStringLiteral("cash-receipt-order"),
                           pko->key(QStringLiteral("cmdPrint")));

    auto fullRko = sampleRKO();
    test::typeFullWords(fullRko, RKODocuments().schema(), test::WordCut::AfterWholeWord);
    RKODocuments().write(fullRko);
    RKORecord = *RKODocuments().read(fullRko.Kod);
    rko = new frmRKO();
    ASSERT_TRUE(test::showActive(rko));
    test::printSampleByKey(QStringLiteral("cash-expense-order"),
                           rko->key(QStringLiteral("cmdPrint")));
}

} // namespace
} // namespace tandril::cash_desk
