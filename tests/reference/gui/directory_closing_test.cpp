// Closing a directory window never drops typing without a word. The window manager's close key
// closes as „Изход“ does: the box being edited is stored first, and a text its rule refuses is
// told and keeps the window open. Closed by „Изход“, the close key, Esc or the program's end
// while a counterparty row holds details and no name, the user is asked, the row named: „Назад“
// keeps the window, the details on the screen and the keys in the row's name box; „Затвори“
// closes, and the table is as it was.
#include "directory_fixture.h"
#include "support/gui/close_key.h"
#include "support/gui/program_boxes.h"
#include "support/gui/widget_helpers.h"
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
#include "reference/gui/box_look.h"
#include "reference/klient_table.h"
#include "reference/paragraf_table.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace tandril {
namespace {

const QString kBack = QStringLiteral("Назад");
const QString kClose = QStringLiteral("Затвори");
const QString kName = QStringLiteral("Бета Консулт ООД");
const QString kSofia = QStringLiteral("София");

class DesktopDirectoryClosing : public test::DirectoryFixture {
protected:
    // The paragraph line 1, „5100 Заплати“, and the counterparty 1, „Фирма 1“.
    static void storeParagraph() {
        reference::ParagrafRow line;
        line.row = 1;
        line.kod = QStringLiteral("5100");
        line.ime = QStringLiteral("Заплати");
        reference::ParagrafTable().write(line);
    }
    static void storeKlient() {
        reference::KlientRow firm;
        firm.Kod = 1;
        firm.KlIme = QStringLiteral("Фирма 1");
        reference::KlientTable().write(firm);
    }
    static void emptyKlients() {
        for (std::int32_t kod = 1; kod <= 3; ++kod) {
            reference::KlientTable().remove(kod);
        }
        reference::KlientPage.assign(reference::kKlientPageRows + 1, reference::KlientRow{});
    }
    // The table holds the named counterparty alone, every other field empty: as the typing left
    // it before any question.
    static void expectOnlyTheName() {
        ASSERT_EQ(reference::KlientTable().count(), 1);
        const auto row = reference::KlientTable().read(1);
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->KlIme.trimmed(), kName);
        EXPECT_TRUE(row->Grad.trimmed().isEmpty()) << row->Grad.trimmed().toStdString();
    }
    // A new name typed into the list and Tab, as a new user does: the keys go to the next row's
    // name box; then a click on „Седалище“ and the town typed, for the row under the name.
    static void typeNameThenTown(reference::frmKlients& w) {
        ASSERT_TRUE(test::clickInto(w.Ime(0)));
        test::typeText(w.Ime(0), kName);
        QTest::keyClick(w.Ime(0), Qt::Key_Tab);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), w.Ime(1));
        ASSERT_EQ(w.windowTitle(), QStringLiteral("Контрагент No: 0"));
        QLineEdit* seat = w.fieldBox(reference::kGrad);
        ASSERT_TRUE(test::clickInto(seat));
        ASSERT_EQ(QApplication::focusWidget(), seat);
        test::typeText(seat, kSofia);
    }
};

enum class ClosingWay { Exit, CloseKey, Esc };

void closeDirectory(ClosingWay way, reference::DirectoryWindow& w) {
    switch (way) {
    case ClosingWay::Exit:
        QTest::mouseClick(w.key(QStringLiteral("cmdExit")), Qt::LeftButton);
        break;
    case ClosingWay::CloseKey:
        EXPECT_TRUE(test::pressCloseKey(&w));
        break;
    case ClosingWay::Esc:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        break;
    }
    QApplication::processEvents();
}

TEST_F(DesktopDirectoryClosing, DetailsWithoutANameAreToldBeforeTheyGo) {
    const struct {
        const char* what;
        ClosingWay way;
    } closingWays[] = {{"„Изход“", ClosingWay::Exit},
                       {"the close key", ClosingWay::CloseKey},
                       {"Esc", ClosingWay::Esc}};
    for (const auto& way : closingWays) {
        SCOPED_TRACE(way.what);
        emptyKlients();
        std::unique_ptr<reference::frmKlients> window;
        reference::frmKlients& w = test::openActive(window);
        ASSERT_NO_FATAL_FAILURE(typeNameThenTown(w));
        QLineEdit* seat = w.fieldBox(reference::kGrad);
        {
            test::ProgramBoxes boxes(door);
            boxes.press(kBack);
            closeDirectory(way.way, w);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.told().isEmpty(); }, 3000));
            ASSERT_EQ(boxes.told().size(), 1) << boxes.told().join(u'|').toStdString();
            const QString asked = boxes.told().front();
            EXPECT_TRUE(asked.contains(QStringLiteral("Ред 2 на страницата няма име на "
                                                      "контрагент")))
                << asked.toStdString();
            EXPECT_TRUE(asked.contains(QStringLiteral("Седалище: София"))) << asked.toStdString();
            EXPECT_TRUE(asked.contains(QStringLiteral("Назад – връща към името на ред 2")))
                << asked.toStdString();
            // Back: the window stays, the town on the screen, the keys in the row's name box.
            EXPECT_TRUE(w.isVisible());
            EXPECT_TRUE(test::waitKeysIn(w.Ime(1), QString())) << test::keysHolder();
            EXPECT_EQ(seat->text(), kSofia);
            EXPECT_EQ(w.Ime(0)->text(), kName);
            EXPECT_EQ(reference::boxBack(*w.Ime(1)), reference::kYellow);
            EXPECT_EQ(reference::boxBack(*seat), reference::kWhite);
        }
        expectOnlyTheName();
        {
            test::ProgramBoxes boxes(door);
            boxes.press(kClose);
            closeDirectory(way.way, w);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !w.isVisible(); }, 3000));
            ASSERT_EQ(boxes.told().size(), 1) << boxes.told().join(u'|').toStdString();
            EXPECT_TRUE(boxes.told().front().contains(QStringLiteral("Седалище: София")));
        }
        expectOnlyTheName();
        EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
    }
}

// A paragraph line whose store the table refused (told when the line was left) still holds
// that typing: Esc, which closes without storing, asks first, and says what becomes of the line:
// a stored line stays in the table as it was, a new one is not there at all. „Назад“ keeps the
// window and gives the refused line the keys; „Затвори“ closes, and the table is as it was.
TEST_F(DesktopDirectoryClosing, AParagraphLineItsStoreRefusedIsAskedAboutBeforeEscDropsIt) {
    const struct {
        const char* what;
        const char* refused;
        int line;
        QString typed;
        QString heading;
    } cases[] = {
        {"a stored line edited", "UPDATE", 0, QStringLiteral("5200"),
         QStringLiteral("Промените на ред 1 на страницата не са записани: в таблицата редът "
                        "остава „5100 Заплати“, без написаното на него:\n    5200 Заплати")},
        {"a new line", "INSERT", 1, QStringLiteral("5300"),
         QStringLiteral("Ред 2 на страницата не е записан в таблицата и написаното на него ще се "
                        "загуби:\n    5300")},
    };
    storeParagraph();
    auto& db = core::mainDatabase().connection();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::refuseWrites(db, c.refused, "ParagrafTable");
        reference::ParagrafPage.assign(reference::kParagrafPageSize, reference::ParagrafRow{});
        std::unique_ptr<reference::frmParagraf> window;
        reference::frmParagraf& w = test::openActive(window);
        QLineEdit* code = w.Kod(c.line);
        ASSERT_NO_FATAL_FAILURE(test::clickAndTypeOver(code, c.typed));
        {
            test::ProgramBoxes boxes(door);
            QTest::keyClick(code, Qt::Key_Tab);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.told().isEmpty(); }, 3000));
            EXPECT_TRUE(test::waitKeysIn(code, c.typed)) << test::keysHolder();
        }
        {
            test::ProgramBoxes boxes(door);
            boxes.press(kBack);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.told().isEmpty(); }, 3000));
            ASSERT_EQ(boxes.told().size(), 1) << boxes.told().join(u'|').toStdString();
            const QString asked = boxes.told().front();
            EXPECT_TRUE(asked.startsWith(c.heading)) << asked.toStdString();
            EXPECT_TRUE(w.isVisible());
            EXPECT_TRUE(test::waitKeysIn(code, c.typed)) << test::keysHolder();
        }
        {
            test::ProgramBoxes boxes(door);
            boxes.press(kClose);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !w.isVisible(); }, 3000));
            EXPECT_EQ(boxes.told().size(), 1) << boxes.told().join(u'|').toStdString();
        }
        db.exec(QStringLiteral("DROP TRIGGER refuse"));
        EXPECT_EQ(reference::ParagrafTable().count(), 1);
        EXPECT_EQ(reference::ParagrafTable().read(1)->kod.trimmed(), QStringLiteral("5100"));
    }
}

// „Назад“ gives the keys to the row's name box, as the question says, also where the row holds a
// BULSTAT its test refuses and that was typed, not left: nothing is told on the way, the BULSTAT
// stays in its box, and it is told once the row is committed.
TEST_F(DesktopDirectoryClosing, BackGoesToTheNameBoxBeforeARefusedBulstatIsTold) {
    std::unique_ptr<reference::frmKlients> window;
    reference::frmKlients& w = test::openActive(window);
    ASSERT_NO_FATAL_FAILURE(typeNameThenTown(w));
    QLineEdit* bulstat = w.fieldBox(reference::kBulstat);
    ASSERT_NO_FATAL_FAILURE(test::clickAndTypeOver(bulstat, QStringLiteral("123")));
    {
        test::ProgramBoxes boxes(door);
        boxes.press(kBack);
        QTest::keyClick(bulstat, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.told().isEmpty(); }, 3000));
        EXPECT_TRUE(test::waitKeysIn(w.Ime(1), QString())) << test::keysHolder();
        ASSERT_EQ(boxes.told().size(), 1) << boxes.told().join(u'|').toStdString();
        EXPECT_TRUE(boxes.told().front().contains(QStringLiteral("Булстат: 123")))
            << boxes.told().front().toStdString();
        EXPECT_EQ(bulstat->text(), QStringLiteral("123"));
        EXPECT_EQ(w.fieldBox(reference::kGrad)->text(), kSofia);
    }
    {
        test::ProgramBoxes boxes(door);
        test::typeText(w.Ime(1), QStringLiteral("Гама ЕООД"));
        QTest::keyClick(w.Ime(1), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_TRUE(test::waitKeysIn(bulstat, QStringLiteral("123"))) << test::keysHolder();
        EXPECT_EQ(boxes.told(), QStringList{QStringLiteral("Невалиден булстат!")});
    }
    expectOnlyTheName();
}

// The name typed after all, and the row stored whole: nothing is asked.
TEST_F(DesktopDirectoryClosing, ARowNamedAfterItsDetailsClosesWithoutAWord) {
    std::unique_ptr<reference::frmKlients> window;
    reference::frmKlients& w = test::openActive(window);
    ASSERT_NO_FATAL_FAILURE(typeNameThenTown(w));
    ASSERT_TRUE(test::clickInto(w.Ime(1)));
    test::typeText(w.Ime(1), QStringLiteral("Гама ЕООД"));
    QTest::mouseClick(w.key(QStringLiteral("cmdExit")), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(door.choices().empty());
    ASSERT_EQ(reference::KlientTable().count(), 2);
    EXPECT_EQ(reference::KlientTable().read(2)->Grad.trimmed(), kSofia);
}

// The close key stores what the box being edited holds, in every directory and in the firm
// data, as „Изход“ does; a text the box's rule refuses is told, the window stays and the box
// told of has the keys. Esc still closes without storing it.
TEST_F(DesktopDirectoryClosing, TheCloseKeyStoresTheBoxBeingEditedOrTellsWhyNot) {
    storeKlient();
    storeParagraph();
    auto& db = core::mainDatabase().connection();

    std::unique_ptr<reference::frmKlients> klients;
    std::unique_ptr<reference::frmParagraf> paragraphs;
    std::unique_ptr<reference::frmFirmaData> data;
    const auto openKlients = [&]() -> reference::DirectoryWindow* {
        return &test::openActive(klients);
    };
    const auto openParagraphs = [&]() -> reference::DirectoryWindow* {
        return &test::openActive(paragraphs);
    };
    const auto openData = [&]() -> reference::DirectoryWindow* { return &test::openActive(data); };
    const auto klientBox = [&](reference::KlientField f) {
        return [&klients, f] { return klients->fieldBox(f); };
    };
    struct Case {
        const char* what;
        std::function<reference::DirectoryWindow*()> open;
        std::function<QLineEdit*()> box;
        QString typed;
        std::function<QString()> stored; // what the box's field holds in the table
        QString told = {};               // empty: stored without a word
        bool refuseParagraphs = false;
    };
    const auto klientSeat = [] { return reference::KlientTable().read(1)->Grad.trimmed(); };
    const auto klientIban = [] { return reference::KlientTable().read(1)->IBAN.trimmed(); };
    const auto paragraphCode = [] { return reference::ParagrafTable().read(1)->kod.trimmed(); };
    const auto firmName = [] { return core::FirmaRecord.ime.trimmedRight(); };
    const auto firmBulstat = [] { return core::FirmaRecord.Bulstat.trimmed(); };
    const Case cases[] = {
        {"counterparty seat", openKlients, klientBox(reference::kGrad), QStringLiteral("Пловдив"),
         klientSeat},
        {"counterparty IBAN refused", openKlients, klientBox(reference::kIban),
         QStringLiteral("BG80"), klientIban, QStringLiteral("Невалиден IBAN номер: BG80")},
        {"paragraph code", openParagraphs, [&] { return paragraphs->Kod(0); },
         QStringLiteral("5200"), paragraphCode},
        {"paragraph code the table refuses", openParagraphs, [&] { return paragraphs->Kod(0); },
         QStringLiteral("5300"), paragraphCode, QStringLiteral("refused"), true},
        {"firm name", openData, [&] { return data->box(reference::kFirmaIme); },
         QStringLiteral("Лумбрат ЕООД"), firmName},
        {"firm BULSTAT refused", openData, [&] { return data->box(reference::kFirmaBulstat); },
         QStringLiteral("123"), firmBulstat, QStringLiteral("Невалиден булстат!")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.refuseParagraphs) {
            test::refuseWrites(db, "UPDATE", "ParagrafTable");
        }
        const QString before = c.stored();
        reference::DirectoryWindow* window = c.open();
        QLineEdit* box = c.box();
        ASSERT_NO_FATAL_FAILURE(test::clickAndTypeOver(box, c.typed));
        {
            test::ProgramBoxes boxes(door);
            ASSERT_TRUE(test::pressCloseKey(window));
            if (c.told.isEmpty()) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, 3000));
                EXPECT_TRUE(boxes.told().isEmpty()) << boxes.told().join(u'|').toStdString();
                EXPECT_EQ(c.stored(), c.typed);
                continue;
            }
            ASSERT_EQ(boxes.told().size(), 1) << boxes.told().join(u'|').toStdString();
            EXPECT_TRUE(boxes.told().front().contains(c.told))
                << boxes.told().front().toStdString();
            EXPECT_TRUE(window->isVisible());
            EXPECT_TRUE(test::waitKeysIn(box, c.typed)) << test::keysHolder();
            EXPECT_EQ(c.stored(), before);
        }
        if (c.refuseParagraphs) {
            db.exec(QStringLiteral("DROP TRIGGER refuse"));
        }
        // Esc closes without storing what the box holds; a paragraph line its store refused is
        // asked about first, and „Затвори“ lets it go.
        door.press({kClose});
        QTest::keyClick(box, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(c.stored(), before);
        EXPECT_EQ(door.choices().size(), c.refuseParagraphs ? 1U : 0U);
        EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
        door.dropAnswers();
        door.clear();
    }
}

// Leaving the program by the main window's „Изход“: a row with details and no name is asked
// about as the window's own closing asks, the keys saying what they do to the program; „Назад“
// keeps the program open with the keys in the row's name box, „Изход“ lets it end. A text a box
// refuses is told with the word that the program stays open for it.
TEST_F(DesktopDirectoryClosing, LeavingTheProgramAsksAboutARowWithoutAName) {
    core::Tandril main;
    int ended = 0;
    main.endProgram = [&ended] { ++ended; };
    ASSERT_TRUE(test::showActive(&main));
    std::unique_ptr<reference::frmKlients> klients;
    reference::frmKlients& w = test::openActive(klients);
    ASSERT_NO_FATAL_FAILURE(typeNameThenTown(w));
    const QString exit = QStringLiteral("              Изход ?");
    const auto leave = [&] {
        main.raise();
        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
        test::chooseMenuItem(main.menuBar(), main.menuItem(QStringLiteral("mnuExit")));
        QApplication::processEvents();
    };
    {
        test::ProgramBoxes boxes(door);
        boxes.press({QMessageBox::Ok});
        boxes.press(kBack);
        ASSERT_NO_FATAL_FAILURE(leave());
        ASSERT_EQ(boxes.told().size(), 2) << boxes.told().join(u'|').toStdString();
        EXPECT_EQ(boxes.told().front(), exit);
        EXPECT_TRUE(boxes.told().back().contains(QStringLiteral("Ред 2")));
        EXPECT_TRUE(boxes.told().back().contains(QStringLiteral("Седалище: София")));
        EXPECT_TRUE(boxes.told().back().contains(
            QStringLiteral("Назад – връща към името на ред 2; програмата остава отворена и нищо "
                           "не се губи.\nИзход – програмата се затваря, а тези данни се губят.")))
            << boxes.told().back().toStdString();
        EXPECT_EQ(ended, 0);
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(test::waitKeysIn(w.Ime(1), QString())) << test::keysHolder();
        EXPECT_EQ(w.fieldBox(reference::kGrad)->text(), kSofia);
    }
    expectOnlyTheName();

    // A refused IBAN in that row: told, and that the program stays open for it.
    QLineEdit* iban = w.fieldBox(reference::kIban);
    test::retype(iban, QStringLiteral("BG80"));
    {
        test::ProgramBoxes boxes(door);
        boxes.press({QMessageBox::Ok});
        ASSERT_NO_FATAL_FAILURE(leave());
        ASSERT_EQ(boxes.told().size(), 2) << boxes.told().join(u'|').toStdString();
        EXPECT_EQ(boxes.told().back(),
                  QStringLiteral("Невалиден IBAN номер: BG80\n\nПрограмата остава отворена, за да "
                                 "не се загуби въведеното."));
        EXPECT_EQ(ended, 0);
        EXPECT_TRUE(test::waitKeysIn(iban, QStringLiteral("BG80"))) << test::keysHolder();
    }
    ASSERT_NO_FATAL_FAILURE(test::typeOverAndTab(iban, QString()));
    {
        test::ProgramBoxes boxes(door);
        boxes.press({QMessageBox::Ok});
        boxes.press(QStringLiteral("Изход"));
        ASSERT_NO_FATAL_FAILURE(leave());
        ASSERT_EQ(boxes.told().size(), 2) << boxes.told().join(u'|').toStdString();
        EXPECT_EQ(ended, 1);
    }
    expectOnlyTheName();
    EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
}

// After Tab and the message about a refused BULSTAT the keys are back in the BULSTAT, and it
// alone has the focus colour: the box the Tab was going to is white again.
TEST_F(DesktopDirectoryClosing, OnlyTheBoxWithTheKeysIsYellowAfterAMessage) {
    storeKlient();
    std::unique_ptr<reference::frmKlients> window;
    reference::frmKlients& w = test::openActive(window);
    QLineEdit* bulstat = w.fieldBox(reference::kBulstat);
    ASSERT_NO_FATAL_FAILURE(test::clickAndTypeOver(bulstat, QStringLiteral("123")));
    {
        test::ProgramBoxes boxes(door);
        QTest::keyClick(bulstat, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_TRUE(test::waitKeysIn(bulstat, QStringLiteral("123"))) << test::keysHolder();
        EXPECT_EQ(boxes.told(), QStringList{QStringLiteral("Невалиден булстат!")});
    }
    for (int f = reference::kGrad; f < reference::kKlientFieldCount; ++f) {
        QLineEdit* box = w.fieldBox(f);
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_EQ(reference::boxBack(*box),
                  f == reference::kBulstat ? reference::kYellow : reference::kWhite);
    }
}

} // namespace
} // namespace tandril
