// The directory windows read their data again whenever they become active. A window switch
// away and back, as a user makes it on a desktop, must not take what was typed and not stored
// out of its box, nor move the cursor in it; and a switch is no leave: it judges, stores and
// tells nothing, and pulls no window back over the one the user chose.
#include "support/gui/all_handled.h"
#include "support/gui/program_boxes.h"
#include "support/gui/widget_helpers.h"
#include "support/gui/window_switch.h"
#include "support/refused_writes.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"
#include "window_fixture.h"

#include "app/kinds.h"
#include "core/database.h"
#include "core/firma.h"
#include "core/gui/main_window.h"
#include "core/startup.h"
#include "reference/frm_firma_data.h"
#include "reference/frm_klients.h"
#include "reference/frm_paragraf.h"
#include "reference/klient_table.h"
#include "reference/paragraf_table.h"

#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace tandril {
namespace {

class DesktopDirectorySwitch : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterKinds();
        core::StartUp(folder.path());
        // The firm record of a new folder: an earlier test's firm may still be in memory.
        core::FirmaRecord = core::FirmaData{};
        door.clear();
    }
    // Types `text` over the box's text and leaves the cursor two characters back, the last two
    // selected.
    static void typeAndSelect(QLineEdit* box, const QString& text) {
        ASSERT_TRUE(test::clickInto(box));
        box->selectAll();
        test::typeText(box, text);
        selectLastTwo(box);
    }
    static void selectLastTwo(QLineEdit* box) {
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
    }
    static void leaveByTab(QLineEdit* box) {
        QTest::keyClick(box, Qt::Key_Tab);
        QApplication::processEvents();
    }
    // Counterparty `kod`, named "Фирма kod".
    static void storeKlient(std::int32_t kod, const QString& bulstat = {}) {
        reference::KlientRow r;
        r.Kod = kod;
        r.KlIme = QStringLiteral("Фирма %1").arg(kod);
        r.Bulstat = bulstat;
        reference::KlientTable().write(r);
    }
    static void expectAsLeft(QLineEdit* box, const QString& text) {
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(box->text(), text);
        EXPECT_EQ(box->selectedText(), text.right(2));
        EXPECT_EQ(box->cursorPosition(), text.size() - 2);
    }

    test::TempProgramFolder folder;
    test::ScriptedDoor door;
};

TEST_F(DesktopDirectorySwitch, TheFirmDataKeepsATextItsStoreRefusedAndTheCursorOfAStoredOne) {
    std::unique_ptr<reference::frmFirmaData> window;
    reference::frmFirmaData& w = test::openActive(window);
    QLineEdit* town = w.box(reference::kFirmaGrad);
    // The switch stores nothing: the text waits in its box as it was left, and leaving the box
    // stores it.
    const QString sofia = QStringLiteral("София");
    typeAndSelect(town, sofia);
    test::switchAwayAndBack(&w);
    expectAsLeft(town, sofia);
    EXPECT_TRUE(core::FirmaRecord.Grad.trimmedRight().isEmpty());
    leaveByTab(town);
    EXPECT_EQ(core::FirmaRecord.Grad.trimmedRight(), sofia);
    EXPECT_TRUE(door.messages().empty());

    // The store refuses: told as the box is left, not at the switch, and the text stays for the
    // next try, across a switch too.
    auto& db = core::mainDatabase().connection();
    test::refuseWrites(db, "INSERT", "Firma");
    db.exec(QStringLiteral("CREATE TRIGGER refuse2 BEFORE UPDATE ON Firma BEGIN SELECT "
                           "RAISE(ABORT, 'refused'); END"));
    QLineEdit* name = w.box(reference::kFirmaIme);
    const QString firm = QStringLiteral("Лумбрат ЕООД");
    typeAndSelect(name, firm);
    test::switchAwayAndBack(&w);
    expectAsLeft(name, firm);
    EXPECT_TRUE(door.messages().empty());
    leaveByTab(name);
    EXPECT_EQ(door.messages().size(), 1u);
    ASSERT_TRUE(test::clickInto(name));
    selectLastTwo(name);
    test::switchAwayAndBack(&w);
    expectAsLeft(name, firm);
    EXPECT_EQ(door.messages().size(), 1u);
    EXPECT_NE(core::FirmaRecord.ime.trimmedRight(), firm);

    // The store works again: leaving the box stores the text.
    db.exec(QStringLiteral("DROP TRIGGER refuse"));
    db.exec(QStringLiteral("DROP TRIGGER refuse2"));
    QTest::keyClick(name, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(name->text(), firm);
    EXPECT_EQ(core::FirmaRecord.ime.trimmedRight(), firm);
}

TEST_F(DesktopDirectorySwitch, TheCounterpartiesKeepARowTheyRefused) {
    reference::KlientPage.assign(reference::kKlientPageRows + 1, reference::KlientRow{});
    std::unique_ptr<reference::frmKlients> window;
    reference::frmKlients& w = test::openActive(window);
    // A new counterparty whose BULSTAT is refused, and its person typed after it.
    QTest::mouseClick(w.Ime(0), Qt::LeftButton);
    QTest::mouseClick(w.fieldBox(reference::kBulstat), Qt::LeftButton);
    QApplication::processEvents();
    test::typeText(w.fieldBox(reference::kBulstat), QStringLiteral("12345"));
    QTest::keyClick(w.fieldBox(reference::kBulstat), Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(door.messages().size(), 1u);
    QLineEdit* person = w.fieldBox(reference::kMol);
    const QString typed = QStringLiteral("Иван Петров");
    typeAndSelect(person, typed);
    test::switchAwayAndBack(&w);
    expectAsLeft(person, typed);
    EXPECT_EQ(w.fieldBox(reference::kBulstat)->text(), QStringLiteral("12345"));
    EXPECT_EQ(reference::KlientTable().count(), 0);
    EXPECT_EQ(door.messages().size(), 1u);
}

// A line of the counterparties a user starts: details typed before the name live in the page
// only, the name, once its box is left, stores the row under the first free number (a gap), and
// New gives its line the number after the highest. A switch away and back moves none of it: the
// boxes, the line and the number in the caption stay as they were left, and a name not yet left
// is not stored by the switch. What another window changed shows on coming back.
TEST_F(DesktopDirectorySwitch, TheCounterpartiesKeepANewLineAsItWasLeft) {
    for (std::int32_t kod : {1, 2, 4}) {
        storeKlient(kod);
    }
    reference::KlientPage.assign(reference::kKlientPageRows + 1, reference::KlientRow{});
    std::unique_ptr<reference::frmKlients> window;
    reference::frmKlients& w = test::openActive(window);
    QTest::mouseClick(w.Ime(3), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(w.windowTitle(), QStringLiteral("Контрагент No: 0"));
    QLineEdit* seat = w.fieldBox(reference::kGrad);
    const QString varna = QStringLiteral("Варна");
    typeAndSelect(seat, varna);
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        test::switchAwayAndBack(&w);
        expectAsLeft(seat, varna);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Контрагент No: 0"));
    }
    EXPECT_EQ(reference::KlientTable().count(), 3);

    // The name waits in its box over a switch; leaving the box stores the row as counterparty
    // 3, which stays in the line it was typed in.
    const QString name = QStringLiteral("Нова фирма");
    typeAndSelect(w.Ime(3), name);
    test::switchAwayAndBack(&w);
    expectAsLeft(w.Ime(3), name);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Контрагент No: 0"));
    EXPECT_EQ(reference::KlientTable().count(), 3);
    leaveByTab(w.Ime(3));
    ASSERT_TRUE(test::clickInto(w.Ime(3)));
    selectLastTwo(w.Ime(3));
    test::switchAwayAndBack(&w);
    expectAsLeft(w.Ime(3), name);
    EXPECT_EQ(w.Ime(2)->text(), QStringLiteral("Фирма 4"));
    EXPECT_EQ(seat->text(), varna);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Контрагент No: 3"));
    ASSERT_TRUE(reference::KlientTable().read(3).has_value());
    EXPECT_EQ(reference::KlientTable().read(3)->Grad.trimmed(), varna);

    // New's line keeps its number, the one after the highest.
    QTest::mouseClick(w.key(QStringLiteral("cmdNew")), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(w.windowTitle(), QStringLiteral("Контрагент No: 5"));
    test::switchAwayAndBack(&w);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Контрагент No: 5"));
    EXPECT_EQ(QApplication::focusWidget(), w.Ime(1));

    // Another window's change shows.
    core::mainDatabase().connection().exec(
        QStringLiteral("UPDATE KlientTable SET KlIme = 'Другаде' WHERE kod = 4"));
    test::switchAwayAndBack(&w);
    EXPECT_EQ(w.Ime(0)->text(), QStringLiteral("Другаде"));
    EXPECT_TRUE(door.messages().empty());
}

// A paragraph typed into an empty line waits in its box over a switch, stored by nothing but
// leaving it, under the first free row (a gap): coming back, the line stays where it was typed,
// as it was left. What another window changed shows on coming back.
TEST_F(DesktopDirectorySwitch, TheParagraphsKeepANewLineWhereItWasTyped) {
    for (std::int32_t row : {1, 3, 4}) {
        reference::ParagrafRow r;
        r.row = row;
        r.kod = QStringLiteral("%1").arg(row * 100);
        r.ime = QStringLiteral("Текст %1").arg(row);
        reference::ParagrafTable().write(r);
    }
    reference::ParagrafPage.assign(reference::kParagrafPageSize, reference::ParagrafRow{});
    std::unique_ptr<reference::frmParagraf> window;
    reference::frmParagraf& w = test::openActive(window);
    const QString code = QStringLiteral("250");
    typeAndSelect(w.Kod(3), code);
    test::switchAwayAndBack(&w);
    expectAsLeft(w.Kod(3), code);
    EXPECT_FALSE(reference::ParagrafTable().read(2).has_value());
    leaveByTab(w.Kod(3));
    EXPECT_EQ(w.nZapis()->text(), QStringLiteral(" 2")); // the row it was stored as
    ASSERT_TRUE(reference::ParagrafTable().read(2).has_value());
    EXPECT_EQ(reference::ParagrafTable().read(2)->kod.trimmed(), code);

    const QString text = QStringLiteral("Нов параграф");
    typeAndSelect(w.Text(3), text);
    test::switchAwayAndBack(&w);
    expectAsLeft(w.Text(3), text);
    EXPECT_EQ(w.Kod(2)->text(), QStringLiteral("400"));
    EXPECT_EQ(w.Kod(3)->text(), code);
    EXPECT_EQ(w.nZapis()->text(), QStringLiteral(" 2"));
    EXPECT_TRUE(reference::ParagrafTable().read(2)->ime.trimmed().isEmpty());
    w.Kod(4)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(reference::ParagrafTable().read(2)->ime.trimmed(), text);

    core::mainDatabase().connection().exec(
        QStringLiteral("UPDATE ParagrafTable SET ime = 'Другаде' WHERE row = 1"));
    test::switchAwayAndBack(&w);
    EXPECT_EQ(w.Text(0)->text(), QStringLiteral("Другаде"));
    EXPECT_TRUE(door.messages().empty());
}

// A click into another window while a box holds a text its rule refuses, not yet left: nothing
// is told, the window is not pulled back over the one the user chose, which keeps the keys, and
// nothing is stored. Back in the window the text waits as typed; leaving the box tells once, in
// the program's own box, and the box told of has the keys again.
TEST_F(DesktopDirectorySwitch, ASwitchTellsNothingAndLeavingTheBoxTellsOnce) {
    storeKlient(1, QStringLiteral("831642181"));
    reference::ParagrafRow line;
    line.row = 1;
    line.kod = QStringLiteral("5100");
    line.ime = QStringLiteral("Заплати");
    reference::ParagrafTable().write(line);
    reference::KlientPage.assign(reference::kKlientPageRows + 1, reference::KlientRow{});
    reference::ParagrafPage.assign(reference::kParagrafPageSize, reference::ParagrafRow{});
    auto& db = core::mainDatabase().connection();

    std::unique_ptr<reference::frmKlients> klients;
    std::unique_ptr<reference::frmFirmaData> firm;
    std::unique_ptr<reference::frmParagraf> paragraphs;
    struct Case {
        const char* what;
        std::function<QWidget*()> open;
        std::function<QLineEdit*()> box;
        QString typed;
        QString told;                    // empty: the storage error, whatever its words
        std::function<QString()> stored; // what the box's field holds
        bool refuseParagraphs = false;   // the paragraph table refuses to be written
    };
    const auto klientBox = [&](reference::KlientField f) {
        return [&klients, f] { return klients->fieldBox(f); };
    };
    const auto openKlients = [&]() -> QWidget* { return &test::openActive(klients); };
    const auto klientStored = [] {
        const auto row = reference::KlientTable().read(1);
        return row->Bulstat.trimmed() + u'|' + row->IBAN.trimmed();
    };
    const Case cases[] = {
        {"counterparty BULSTAT", openKlients, klientBox(reference::kBulstat), QStringLiteral("123"),
         QStringLiteral("Невалиден булстат!"), klientStored},
        {"counterparty IBAN", openKlients, klientBox(reference::kIban), QStringLiteral("BG80"),
         QStringLiteral("Невалиден IBAN номер: BG80"), klientStored},
        {"firm BULSTAT", [&]() -> QWidget* { return &test::openActive(firm); },
         [&] { return firm->box(reference::kFirmaBulstat); }, QStringLiteral("123"),
         QStringLiteral("Невалиден булстат!"), [] { return core::FirmaRecord.Bulstat.trimmed(); }},
        {"paragraph code the table refuses",
         [&]() -> QWidget* { return &test::openActive(paragraphs); },
         [&] { return paragraphs->Kod(0); }, QStringLiteral("5200"), QString(),
         [] { return reference::ParagrafTable().read(1)->kod.trimmed(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.refuseParagraphs) {
            test::refuseWrites(db, "UPDATE", "ParagrafTable");
        }
        const QString before = c.stored();
        QWidget* window = c.open();
        QLineEdit* box = c.box();
        ASSERT_NO_FATAL_FAILURE(test::clickAndTypeOver(box, c.typed));
        {
            test::ProgramBoxes boxes(door);
            test::OtherWindow other;
            test::switchAway(window, other);
            // Whatever would tell or pull a window back has been handled.
            ASSERT_TRUE(test::waitAllHandled());
            EXPECT_TRUE(boxes.told().isEmpty()) << boxes.told().join(u'|').toStdString();
            EXPECT_TRUE(other.isActiveWindow());
            EXPECT_FALSE(window->isActiveWindow());
            EXPECT_EQ(QApplication::focusWidget(), other.box());
            EXPECT_EQ(c.stored(), before);

            test::switchBack(window);
            EXPECT_EQ(QApplication::focusWidget(), box);
            EXPECT_EQ(box->text(), c.typed);
            EXPECT_TRUE(boxes.told().isEmpty()) << boxes.told().join(u'|').toStdString();

            // Leaving the box is what tells, once; the box has the keys again.
            QTest::keyClick(box, Qt::Key_Tab);
            QApplication::processEvents();
            EXPECT_TRUE(QTest::qWaitFor([&] { return !boxes.told().isEmpty(); }, 3000));
            EXPECT_TRUE(test::waitKeysIn(box, c.typed)) << test::keysHolder();
            ASSERT_EQ(boxes.told().size(), 1) << boxes.told().join(u'|').toStdString();
            if (!c.told.isEmpty()) {
                EXPECT_EQ(boxes.told().front(), c.told);
            }
            EXPECT_EQ(c.stored(), before);
        }
        EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
        if (c.refuseParagraphs) {
            db.exec(QStringLiteral("DROP TRIGGER refuse"));
        }
        // Esc closes without storing; a paragraph line its store refused is asked about first,
        // and „Затвори“ lets it go.
        door.press({QStringLiteral("Затвори")});
        QTest::keyClick(box, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_EQ(door.choices().size(), c.refuseParagraphs ? 1U : 0U);
        door.clear();
        door.dropAnswers();
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(c.stored(), before);
    }
}

// Leaving the program by the main window's „Изход“ while directory boxes hold what was typed
// and not left (the switch to the main window judged nothing): a text a box's rule refuses is
// told, the program goes on and that box has the keys; texts the boxes take are stored before
// the program ends.
TEST_F(DesktopDirectorySwitch, LeavingTheProgramStoresOrTellsWhatTheBoxesHold) {
    storeKlient(1);
    reference::KlientPage.assign(reference::kKlientPageRows + 1, reference::KlientRow{});
    core::Tandril main;
    int ended = 0;
    main.endProgram = [&ended] { ++ended; };
    ASSERT_TRUE(test::showActive(&main));
    std::unique_ptr<reference::frmFirmaData> firm;
    test::openActive(firm);
    const QString name = QStringLiteral("Лумбрат ЕООД");
    test::retype(firm->box(reference::kFirmaIme), name);
    std::unique_ptr<reference::frmKlients> klients;
    test::openActive(klients);
    QLineEdit* bulstat = klients->fieldBox(reference::kBulstat);
    test::retype(bulstat, QStringLiteral("123"));
    const QString exit = QStringLiteral("              Изход ?");

    const auto leave = [&](test::ProgramBoxes& boxes) {
        main.raise();
        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
        ASSERT_TRUE(test::waitAllHandled());
        EXPECT_TRUE(boxes.told().isEmpty()) << boxes.told().join(u'|').toStdString();
        test::chooseMenuItem(main.menuBar(), main.menuItem(QStringLiteral("mnuExit")));
        QApplication::processEvents();
    };
    {
        test::ProgramBoxes boxes(door);
        leave(boxes);
        EXPECT_EQ(boxes.told(),
                  (QStringList{exit, QStringLiteral("Невалиден булстат!\n\nПрограмата остава "
                                                    "отворена, за да не се загуби въведеното.")}));
        EXPECT_EQ(ended, 0);
        EXPECT_TRUE(klients->isVisible());
        EXPECT_TRUE(firm->isVisible());
        EXPECT_TRUE(test::waitKeysIn(bulstat, QStringLiteral("123"))) << test::keysHolder();
    }
    EXPECT_TRUE(reference::KlientTable().read(1)->Bulstat.trimmed().isEmpty());

    test::retype(bulstat, QStringLiteral("831642181"));
    {
        test::ProgramBoxes boxes(door);
        leave(boxes);
        EXPECT_EQ(boxes.told(), QStringList{exit});
        EXPECT_EQ(ended, 1);
    }
    EXPECT_EQ(reference::KlientTable().read(1)->Bulstat.trimmed(), QStringLiteral("831642181"));
    EXPECT_EQ(core::FirmaRecord.ime.trimmedRight(), name);
    EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
}

} // namespace
} // namespace tandril
