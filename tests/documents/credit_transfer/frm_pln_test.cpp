// The credit-transfer entry screen under the offscreen platform: the boxes and their rules,
// the Enter order, the document commands with their dialogs answered in place, the pickers
// and the part-two window.
#include "support/document_store_checks.h"
#include "support/gui/screen_fixture.h"
#include "support/sample_orders.h"

#include "app/kinds.h"
#include "core/database.h"
#include "core/dialogs/frm_save.h"
#include "core/dialogs/search_state.h"
#include "core/startup.h"
#include "documents/common/gui/companion_window.h"
#include "documents/common/replace_dialog.h"
#include "documents/credit_transfer/frm_pln.h"
#include "find/find_kind.h"
#include "find/list_line.h"
#include "platform/gui/fonts.h"
#include "platform/print/printer_choice.h"
#include "reference/klient_table.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace tandril;
using documents::frmPln;
using documents::PlnDocument;
using documents::PlnDocuments;
using documents::PlnRecord;

namespace {

class FrmPlnTest : public test::ScreenFixture<frmPln> {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        PlnRecord = PlnDocument{};
        documents::PlnFromArchive = 0;
        open();
    }
    // Leaves the box for the next one, as Enter does.
    void leave() { enter(); }
    static PlnDocument order(std::int32_t kod) {
        PlnDocument d;
        d.Kod = kod;
        d.Poluchatel = QStringLiteral("Получател %1").arg(kod);
        d.countryP = QStringLiteral("Страна %1").arg(kod);
        d.polMode = -1;
        return d;
    }
    void store(std::initializer_list<std::int32_t> numbers) {
        for (auto n : numbers) {
            PlnDocuments().write(order(n));
        }
    }
    std::vector<std::int32_t> keys() { return test::MainKeys(PlnDocuments()); }
};

TEST_F(FrmPlnTest, OpensOnTheRecordWithTheCurrencyOnlyInABlankField) {
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Преводно нареждане за кредитен превод No: 0"));
    EXPECT_EQ(text("valuta"), QStringLiteral("BGL"));
    EXPECT_EQ(text("suma"), QString());
    EXPECT_EQ(text("tax"), QString());
    EXPECT_EQ(text("workDate"), QStringLiteral(" "));
    EXPECT_FALSE(screen->variantCheck()->isChecked());

    screen->close();
    PlnRecord.Valuta = QStringLiteral("EUR");
    open();
    EXPECT_EQ(text("valuta"), QStringLiteral("EUR"));
    EXPECT_EQ(PlnRecord.Valuta.full(), QStringLiteral("EUR"));
}

TEST_F(FrmPlnTest, TypedTextIsNormalisedWhenTheBoxIsLeft) {
    struct Case {
        const char* box;
        QString typed;
        QString shown;
        bool pasted = false; // put in whole, as a paste does
    };
    const std::vector<Case> cases{
        {"DoBanka", QStringLiteral("  Банка ДСК"), QStringLiteral("Банка ДСК")},
        {"DoBanka", QString(40, QChar(u'д')), QString(35, QChar(u'д'))},
        {"Poluchatel", QStringLiteral("  Иван  "), QStringLiteral("  Иван")},
        {"BICp", QStringLiteral("uncrbgsfxxx"), QStringLiteral("UNCRBGSFXXX")},
        {"valuta", QStringLiteral("eur"), QStringLiteral("EUR")},
        {"suma", QStringLiteral("1234,5"), QStringLiteral("1234,50")},
        {"suma", QStringLiteral("1234.5"), QStringLiteral("1234,50")},
        {"suma", QStringLiteral("1 234,50"), QStringLiteral("1234,50")},
        {"suma", QStringLiteral("0"), QString()}, // no amount
        {"tax", QStringLiteral("2.0"), QStringLiteral("2")},
        {"tax", QStringLiteral("3,00"), QStringLiteral("3")},
        {"tax", QString(), QString()},
        {"workDate", QStringLiteral("5/8/2008"), QStringLiteral("05.08.2008")},
        {"workDate", QStringLiteral("120808"), QStringLiteral("12.08.2008")},
        {"workDate", QString(), QStringLiteral(" ")},
        {"IBANp", QStringLiteral("bg80bnbg96611020345678"),
         QStringLiteral("BG80BNBG96611020345678")},
    };
    for (const auto& c : cases) {
        if (c.pasted) {
            focus(c.box);
            static_cast<QLineEdit*>(box(c.box))->setText(c.typed);
        } else {
            type(c.box, c.typed);
        }
        leave();
        EXPECT_EQ(text(c.box), c.shown) << c.box << " " << c.typed.toStdString();
    }
    EXPECT_EQ(PlnRecord.suma, storage::Currency());
    EXPECT_EQ(PlnRecord.workDate, storage::zeroDate());
    EXPECT_EQ(PlnRecord.BICp.full(), QStringLiteral("UNCRBGSFXXX"));
    EXPECT_TRUE(door.messages().empty()); // a valid account gives no warning

    type("IBANn", QStringLiteral("bg00"));
    leave();
    ASSERT_EQ(door.messages().size(), 1u);
    EXPECT_EQ(door.texts().front(), QStringLiteral("Невалиден IBAN номер: BG00"));
    EXPECT_EQ(PlnRecord.IBANn.trimmed(), QStringLiteral("BG00"));
}

// The charges box takes a whole number: letters, a fraction (with a point or a comma), or a
// number outside the 16-bit field (told as out of range), are told once, as an amount box tells,
// and kept for correction while the field keeps its number; Save stops until the box is mended.
TEST_F(FrmPlnTest, TheChargesBoxTellsATextThatIsNoWholeNumberAndKeepsIt) {
    type("tax", QStringLiteral("2"));
    leave();
    ASSERT_EQ(PlnRecord.tax, 2);
    const struct {
        const char* typed;
        const char* what; // why it is no charges code
    } cases[] = {
        {"abc", "не е цяло число"}, {"40000", "е извън допустимия обхват"},
        {"3а", "не е цяло число"},  {"2,7", "не е цяло число"},
        {"2.7", "не е цяло число"}, {"2.5", "не е цяло число"},
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        SCOPED_TRACE(c.typed);
        const QString told = QStringLiteral("Полето „Такси“ съдържа „") + typed +
                             QStringLiteral("“, което ") + QString::fromUtf8(c.what) +
                             QStringLiteral(".\r\nВъведете цяло число от -32768 до 32767.");
        door.clear();
        type("tax", typed);
        leave();
        EXPECT_EQ(door.texts(), QStringList{told});
        EXPECT_EQ(text("tax"), typed);
        EXPECT_EQ(PlnRecord.tax, 2);
        // Left again: not told again.
        focus("tax");
        leave();
        EXPECT_EQ(door.texts().size(), 1);
        door.clear();
        choice = 2;
        click("cmdSave");
        EXPECT_EQ(door.texts(), QStringList{told});
        EXPECT_FALSE(PlnDocuments().read(1));
    }
    door.clear();
    type("tax", QStringLiteral("3"));
    leave();
    EXPECT_TRUE(door.texts().isEmpty());
    EXPECT_EQ(PlnRecord.tax, 3);
}

// "1.000" in the charges box is a thousand as often as one: told with both readings as the box
// is left, also where a thousand is more than the box holds, kept for correction while the
// field keeps its number, and Save stops on it. A point or comma before zeros alone is a whole
// number still.
TEST_F(FrmPlnTest, TheChargesBoxTellsAPointBeforeThreeDigitsAsReadingTwoWays) {
    type("tax", QStringLiteral("5"));
    leave();
    ASSERT_EQ(PlnRecord.tax, 5);
    const struct {
        const char* typed;
        const char* readings; // none: the box takes the number
        std::int16_t number;
    } cases[] = {
        {"1.000", "1000 или 1", 5}, {"40.000", "40000 или 40", 5}, {"-12.000", "-12000 или -12", 5},
        {"2.00", nullptr, 2},       {"3,0", nullptr, 3},
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromLatin1(c.typed);
        SCOPED_TRACE(c.typed);
        door.clear();
        type("tax", typed);
        leave();
        EXPECT_EQ(PlnRecord.tax, c.number);
        if (c.readings == nullptr) {
            EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
            EXPECT_EQ(text("tax"), QString::number(c.number));
            continue;
        }
        const QString told = QStringLiteral("Полето „Такси“ съдържа „") + typed +
                             QStringLiteral("“, което може да е ") + QString::fromUtf8(c.readings) +
                             QStringLiteral(".\r\nВъведете цяло число от -32768 до 32767.");
        EXPECT_EQ(door.texts(), QStringList{told});
        EXPECT_EQ(text("tax"), typed);
        door.clear();
        choice = 2;
        click("cmdSave");
        EXPECT_EQ(door.texts(), QStringList{told});
        EXPECT_FALSE(PlnDocuments().read(1));
        type("tax", QStringLiteral("5"));
        leave();
    }
}

TEST_F(FrmPlnTest, TheFilingDateReachesTheRecordOnlyWhenItsBoxIsLeft) {
    type("pDate", QStringLiteral("05032008"));
    EXPECT_TRUE(PlnRecord.pDate.trimmed().isEmpty());
    type("Grad", QStringLiteral("R1")); // leaving pDate copied it
    // Stored as a date the reports read.
    EXPECT_EQ(PlnRecord.pDate.trimmed(), QStringLiteral("05.03.2008"));
    EXPECT_EQ(text("pDate"), QStringLiteral("05.03.2008"));
    EXPECT_EQ(PlnRecord.Grad.trimmed(), QStringLiteral("R1")); // other boxes copy as typed
}

TEST_F(FrmPlnTest, SaveAndPrintLeaveTheBoxBeingTypedInFirst) {
    // The keys take no focus: the account is still being typed when they are clicked.
    type("IBANp", QStringLiteral("bg80bnbg96611020345678"));
    click("cmdSave"); // the first order: stored as 1 without asking
    EXPECT_TRUE(door.messages().empty());
    EXPECT_EQ(PlnDocuments().read(1)->IBANp.full(), QStringLiteral("BG80BNBG96611020345678"));
    EXPECT_EQ(text("IBANp"), QStringLiteral("BG80BNBG96611020345678"));
    EXPECT_EQ(QApplication::focusWidget(), box("IBANp"));

    type("IBANp", QStringLiteral("bg00"));
    choice = 1; // overwrite 1
    click("cmdSave");
    EXPECT_EQ(door.texts(), QStringList{QStringLiteral("Невалиден IBAN номер: BG00")});
    EXPECT_EQ(PlnDocuments().read(1)->IBANp.trimmed(), QStringLiteral("BG00"));

    door.clear();
    type("IBANp", QStringLiteral("bg01"));
    choice = 0; // no copies: nothing printed, after the print's own check of the account
    click("cmdPrint");
    EXPECT_EQ(door.texts(), (QStringList{QStringLiteral("Невалиден IBAN номер: BG01"),
                                         QStringLiteral("Невалиден IBAN номер: BG01")}));
    EXPECT_EQ(screen->boxTexts().value("IBANp"), QStringLiteral("BG01"));
}

// Print to a PDF file offers the order's kind and number as the file's name, in the folder the
// user chose last; the job carries the name as the PDF's title.
TEST_F(FrmPlnTest, PrintToAFileOffersTheOrdersNameInTheFolderChosenLast) {
    PlnDocuments().write(order(12));
    PlnRecord = *PlnDocuments().read(12);
    screen->close();
    open();
    const print::PrinterTarget saved = print::printerChoice();
    print::printerChoice() = print::PrinterTarget{};
    print::printerChoice().toPdfFile = true;
    QTemporaryDir first;
    QTemporaryDir second;
    const QString chosen = QDir(first.path()).filePath(QStringLiteral("нареждане"));
    door.chooseFiles({chosen, QDir(second.path()).filePath(QStringLiteral("втори.pdf"))});
    choice = 2; // one copy
    const QString name = QStringLiteral("Преводно нареждане за кредитен превод 12");

    QTest::mouseClick(screen->key(QStringLiteral("cmdPrint")), Qt::LeftButton);
    ASSERT_EQ(door.fileRequests().size(), 1u);
    EXPECT_EQ(QFileInfo(door.fileRequests()[0].suggestedPath).fileName(),
              name + QStringLiteral(".pdf"));
    const QString pdf = chosen + QStringLiteral(".pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.waitForFinished(20000));
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(name));

    // The next print offers the folder chosen last.
    QTest::mouseClick(screen->key(QStringLiteral("cmdPrint")), Qt::LeftButton);
    ASSERT_EQ(door.fileRequests().size(), 2u);
    EXPECT_EQ(door.fileRequests()[1].suggestedPath,
              QDir(first.path()).filePath(name + QStringLiteral(".pdf")));
    // A name with a slash or a colon is offered without them.
    EXPECT_EQ(print::PdfFileNameOf(QStringLiteral("Нареждане за покупка / продажба на валута 3")),
              QStringLiteral("Нареждане за покупка - продажба на валута 3.pdf"));
    EXPECT_EQ(print::PdfFileNameOf(QStringLiteral("Справка 10:15")),
              QStringLiteral("Справка 10-15.pdf"));
    print::printerChoice() = saved;
}

// An order not stored yet has no number of its own: its print is named by its kind alone, never
// "0".
TEST_F(FrmPlnTest, AnOrderNotStoredYetIsPrintedUnderItsKindAlone) {
    const print::PrinterTarget saved = print::printerChoice();
    print::printerChoice() = print::PrinterTarget{};
    print::printerChoice().toPdfFile = true;
    choice = 2; // one copy
    QTest::mouseClick(screen->key(QStringLiteral("cmdPrint")), Qt::LeftButton);
    ASSERT_EQ(door.fileRequests().size(), 1u);
    EXPECT_EQ(QFileInfo(door.fileRequests()[0].suggestedPath).fileName(),
              QStringLiteral("Преводно нареждане за кредитен превод.pdf"));
    print::printerChoice() = saved;
}

TEST_F(FrmPlnTest, EnterWalksTheBoxesAndWrapsFromTheLastToTheFirst) {
    const std::vector<std::pair<const char*, const char*>> steps{
        {"Grad", "pDate"}, {"pDate", "Poluchatel"}, {"workDate", "DoBanka"}, {"BICp", "Bankap"}};
    for (const auto& [from, to] : steps) {
        focus(from);
        leave();
        EXPECT_EQ(QApplication::focusWidget(), box(to)) << from;
    }
    EXPECT_EQ(screen->CurrentField, 8);
    focus("suma");
    const QPalette p = box("suma")->palette();
    EXPECT_EQ(p.color(QPalette::Base), QColor(255, 255, 0));
    leave();
    EXPECT_EQ(box("suma")->palette().color(QPalette::Base), QColor(153, 255, 255));
    EXPECT_EQ(box("DoBanka")->palette().color(QPalette::Base), QColor(255, 255, 255));
}

TEST_F(FrmPlnTest, SaveOffersTheChoicesOfItsMatrix) {
    struct Case {
        std::vector<std::int32_t> stored;
        std::int32_t onScreen;
        std::int16_t choice;
        QString saveKey;   // "" hidden
        QString saveAsKey; // "" no dialog
        std::int32_t savedAs;
        bool written;
    };
    const QString over = QStringLiteral("Презапис  No:   ");
    const QString as = QStringLiteral("Нов запис No:   ");
    const std::vector<Case> cases{
        {{}, 0, 0, {}, {}, 1, true},
        {{1, 2, 4}, 0, 2, {}, as + QStringLiteral("3"), 3, true},
        {{1, 2, 4}, 2, 1, over + QStringLiteral("2"), as + QStringLiteral("3"), 2, true},
        {{1, 2, 4}, 2, 2, over + QStringLiteral("2"), as + QStringLiteral("3"), 3, true},
        {{1, 2, 4}, 3, 2, {}, as + QStringLiteral("3"), 3, true},
        {{1, 2, 4}, 2, 0, over + QStringLiteral("2"), as + QStringLiteral("3"), 2, false},
    };
    for (const auto& c : cases) {
        PlnDocuments().main().dropTable();
        for (auto n : c.stored) {
            PlnDocuments().write(order(n));
        }
        PlnRecord = order(c.onScreen);
        PlnRecord.osnovanie = QStringLiteral("нов текст");
        screen->showRecord();
        saveKey.clear();
        saveAsKey.clear();
        choice = c.choice;
        click("cmdSave");
        EXPECT_EQ(saveKey, c.saveKey) << c.onScreen << " " << c.choice;
        EXPECT_EQ(saveAsKey, c.saveAsKey) << c.onScreen << " " << c.choice;
        const auto stored = PlnDocuments().read(c.savedAs);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->osnovanie.trimmed() == QStringLiteral("нов текст"), c.written)
            << c.onScreen << " " << c.choice;
        EXPECT_EQ(PlnRecord.Kod, c.written ? c.savedAs : c.onScreen);
    }
}

// A number column holding something that is not a whole number (written by another tool)
// must not make number 1 look free: Save asks, and a new number never replaces order 1.
TEST_F(FrmPlnTest, AKeyThatIsNotAWholeNumberDoesNotMakeSaveOverwriteOrderOne) {
    store({1});
    core::mainDatabase().connection().exec(QStringLiteral(
        "INSERT INTO PlnTable (kod, poluchatel) VALUES ('abc', 'чужд'), (7.5, 'x')"));
    PlnRecord = order(0);
    PlnRecord.osnovanie = QStringLiteral("нов текст");
    screen->showRecord();
    choice = 0;
    click("cmdSave");
    EXPECT_EQ(saveAsKey, QStringLiteral("Нов запис No:   2"));
    EXPECT_EQ(PlnRecord.Kod, 0);
    choice = 2;
    click("cmdSave");
    EXPECT_EQ(PlnRecord.Kod, 2);
    EXPECT_EQ(PlnDocuments().read(1)->osnovanie.trimmed(), QString());
    EXPECT_EQ(PlnDocuments().read(2)->osnovanie.trimmed(), QStringLiteral("нов текст"));
}

TEST_F(FrmPlnTest, SaveRefusesAnOrderFromTheReportsSideAndAFailedNumberSearchWritesNothing) {
    documents::PlnFromArchive = -1;
    click("cmdSave");
    EXPECT_EQ(door.texts(), QStringList{QStringLiteral("Този документ е от база справки.")});

    documents::PlnFromArchive = 0;
    door.clear();
    // A table the number search cannot read (no number column).
    core::mainDatabase().connection().exec(QStringLiteral("CREATE TABLE PlnTable (x)"));
    core::CloseDatabases();
    click("cmdSave");
    ASSERT_EQ(door.messages().size(), 1u);
    EXPECT_EQ(PlnRecord.Kod, 0);
    storage::Statement st =
        core::mainDatabase().connection().prepare(QStringLiteral("SELECT count(*) FROM PlnTable"));
    st.step();
    EXPECT_EQ(st.int64(0), 0);
}

TEST_F(FrmPlnTest, ARenumberingTakesTheOrderOnScreenToItsNewNumberSoThatSaveOverwritesIt) {
    store({1, 2, 3, 4});
    PlnRecord = order(3);
    PlnRecord.osnovanie = QStringLiteral("нов текст");
    screen->showRecord();
    // A damaged file: a repeated number, found when the table is next opened. The orders are
    // numbered again in their old order: 1, 2, the second 2, then 3 becomes 4.
    core::mainDatabase().connection().exec(QStringLiteral("DROP INDEX PlnIndex"));
    core::mainDatabase().connection().exec(QStringLiteral("INSERT INTO PlnTable (kod) VALUES (2)"));
    core::CloseDatabases();

    choice = 0;
    click("cmdSave");
    EXPECT_EQ(saveKey, QStringLiteral("Презапис  No:   4"));
    EXPECT_EQ(saveAsKey, QStringLiteral("Нов запис No:   6"));
    EXPECT_EQ(PlnRecord.Kod, 4);
    EXPECT_EQ(text("osnovanie"), QStringLiteral("нов текст"));
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Преводно нареждане за кредитен превод No: 4"));
    ASSERT_EQ(door.messages().size(), 1u);
    EXPECT_TRUE(door.texts().front().contains(QStringLiteral("номерата им са променени")));
    EXPECT_FALSE(door.texts().front().contains(QStringLiteral("екрана")));

    choice = 1;
    click("cmdSave");
    EXPECT_EQ(PlnDocuments().read(4)->Poluchatel.trimmed(), QStringLiteral("Получател 3"));
    EXPECT_EQ(PlnDocuments().read(4)->osnovanie.trimmed(), QStringLiteral("нов текст"));
    EXPECT_EQ(PlnDocuments().read(3)->osnovanie.trimmed(), QString());
    EXPECT_EQ(PlnDocuments().main().count(), 5); // no second copy of the order
    EXPECT_EQ(PlnRecord.Kod, 4);

    // With nothing numbered on screen the notice says only what the repair did.
    door.clear();
    PlnRecord = PlnDocument{};
    core::mainDatabase().connection().exec(QStringLiteral("DROP INDEX PlnIndex"));
    core::mainDatabase().connection().exec(QStringLiteral("INSERT INTO PlnTable (kod) VALUES (2)"));
    core::CloseDatabases();
    click("cmdNext");
    ASSERT_EQ(door.messages().size(), 1u);
    EXPECT_FALSE(door.texts().front().contains(QStringLiteral("екрана")));
}

TEST_F(FrmPlnTest, NewAsksFirstAndCancelKeepsTheOrder) {
    store({4});
    PlnRecord = order(4);
    documents::PlnFromArchive = -1;
    screen->showRecord();
    door.answer({ui::Answer::Cancel});
    click("cmdNew");
    ASSERT_EQ(door.messages().size(), 1u);
    EXPECT_EQ(door.messages()[0].text, QStringLiteral("Изчиства текущия документ?"));
    EXPECT_EQ(door.messages()[0].buttons, ui::Buttons::OkCancel);
    EXPECT_EQ(door.messages()[0].defaultButton, ui::Answer::Cancel);
    EXPECT_EQ(PlnRecord.Kod, 4);
    EXPECT_EQ(text("Poluchatel"), QStringLiteral("Получател 4"));
    EXPECT_EQ(documents::PlnFromArchive, -1);

    door.answer({ui::Answer::Ok});
    click("cmdNew");
    EXPECT_EQ(PlnRecord.Kod, 0);
    EXPECT_TRUE(text("Poluchatel").isEmpty());
    EXPECT_EQ(documents::PlnFromArchive, 0);
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Преводно нареждане за кредитен превод No: 0"));
    EXPECT_EQ(keys(), (std::vector<std::int32_t>{4})); // nothing stored or deleted
}

TEST_F(FrmPlnTest, WhatIsTypedAfterNewIsStoredWholeNeverCutOnLeaving) {
    door.answer({ui::Answer::Ok});
    click("cmdNew");
    // No box shows the blanks that fill an empty field to its width.
    for (const char* name : {"valuta", "DoBanka", "BICp", "Poluchatel", "IBANp"}) {
        EXPECT_EQ(text(name), QString()) << name;
    }
    struct Case {
        const char* box;
        QString typed;
        QString stored;
    };
    const Case cases[] = {
        {"valuta", QStringLiteral("eur"), QStringLiteral("EUR")},
        {"valuta", QStringLiteral("usdx"), QStringLiteral("USD")}, // the box takes three
        {"BICp", QStringLiteral("uncrbgsfxxx12"), QStringLiteral("UNCRBGSFXXX")},
        {"DoBanka", QString(35, QChar(u'д')) + QStringLiteral("ж"), QString(35, QChar(u'д'))},
    };
    for (const auto& c : cases) {
        // Typed where a click leaves the cursor: at the end of what the box shows.
        focus(c.box);
        auto* line = static_cast<QLineEdit*>(box(c.box));
        line->end(false);
        test::typeText(line, c.typed);
        EXPECT_EQ(line->text().size(), c.stored.size()) << c.box;
        leave();
        EXPECT_EQ(text(c.box), c.stored) << c.box;
        line->clear();
    }
    type("valuta", QStringLiteral("eur"));
    leave();
    choice = 0;
    click("cmdSave");
    ASSERT_EQ(keys(), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(PlnDocuments().main().read(1)->Valuta.full(), QStringLiteral("EUR"));
}

TEST_F(FrmPlnTest, DeleteKeepsTheOrderOnScreenSoThatSaveStoresItAgain) {
    store({1, 2, 3});
    picked = find::NumberField(2) + QStringLiteral(" | x");
    core::SearchText = QStringLiteral("ИВАН");
    door.answer({ui::Answer::Cancel});
    click("cmdDel");
    EXPECT_EQ(PlnRecord.Kod, 0); // Cancel: the screen and the record as they were
    EXPECT_EQ(keys(), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_TRUE(core::SearchText.isEmpty());

    door.clear();
    click("cmdDel");
    EXPECT_EQ(pickCaption, QStringLiteral("Преводно нареждане за кредитен превод"));
    EXPECT_EQ(pickedKinds.back(), find::kFindPln);
    ASSERT_EQ(door.messages().size(), 2u);
    EXPECT_EQ(door.texts()[0],
              QStringLiteral("Изтрива: Преводно нареждане за кредитен превод No: 2"));
    EXPECT_EQ(door.texts()[1],
              QStringLiteral("Преводно нареждане за кредитен превод No: 2 е изтрито.\r\n"
                             "Данните са на екрана.\r\nМожете да го запишете отново."));
    EXPECT_EQ(keys(), (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(PlnRecord.Kod, 2);
    EXPECT_EQ(text("Poluchatel"), QStringLiteral("Получател 2"));
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Преводно нареждане за кредитен превод No: 2"));

    click("cmdNext"); // a number no longer stored: nothing changes
    EXPECT_EQ(PlnRecord.Kod, 2);
    choice = 2; // 2 is the lowest free number: only "Нов запис"
    click("cmdSave");
    EXPECT_TRUE(saveKey.isEmpty());
    EXPECT_EQ(keys(), (std::vector<std::int32_t>{1, 2, 3}));
}

TEST_F(FrmPlnTest, CopyForReportsTakesTheSharedFreeNumberAndLeavesTheScreenAlone) {
    store({1, 2, 4});
    PlnRecord = order(2);
    screen->showRecord();
    choice = 2;
    click("cmdBase");
    EXPECT_TRUE(spr);
    EXPECT_TRUE(saveKey.isEmpty());
    EXPECT_EQ(saveAsKey, QStringLiteral("Нов запис No:   3"));
    const auto copy = PlnDocuments().readSpr(3);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Poluchatel.trimmed(), QStringLiteral("Получател 2"));
    EXPECT_EQ(copy->pDate.trimmed(), QStringLiteral("05.03.2008")); // undated: the work date
    EXPECT_EQ(PlnRecord.Kod, 2);
    EXPECT_FALSE(PlnRecord.pDate.isAssigned() && !PlnRecord.pDate.trimmed().isEmpty());

    type("pDate", QStringLiteral("01 април 2008 г."));
    choice = 0;
    click("cmdBase"); // cancelled: nothing written
    EXPECT_EQ(keys(), (std::vector<std::int32_t>{1, 2, 3, 4}));
    choice = 2;
    click("cmdBase");
    EXPECT_EQ(PlnDocuments().readSpr(5)->pDate.trimmed(), QStringLiteral("01 април 2008 г."));
}

TEST_F(FrmPlnTest, PreviousAndNextStepThroughTheOrdersAndReadClearsTheReportsFlag) {
    store({2, 5, 7});
    click("cmdPrevious"); // a new order: the first
    EXPECT_EQ(PlnRecord.Kod, 2);
    click("cmdPrevious"); // on the first: read again
    EXPECT_EQ(PlnRecord.Kod, 2);
    click("cmdNext");
    click("cmdNext");
    click("cmdNext");
    EXPECT_EQ(PlnRecord.Kod, 7);
    EXPECT_EQ(text("Poluchatel"), QStringLiteral("Получател 7"));

    documents::PlnFromArchive = -1;
    picked = find::NumberField(5) + QStringLiteral(" | x");
    click("cmdRead");
    EXPECT_EQ(PlnRecord.Kod, 5);
    EXPECT_EQ(documents::PlnFromArchive, 0);
    EXPECT_EQ(QApplication::focusWidget(), box("suma"));
    EXPECT_TRUE(core::SearchText.isEmpty());

    picked = find::NumberField(123456) + QStringLiteral(" | x"); // wider than five digits
    PlnDocuments().write(order(123456));
    click("cmdRead");
    EXPECT_EQ(PlnRecord.Kod, 123456);
}

TEST_F(FrmPlnTest, PickersFillPayeeAndOrdererFromACounterparty) {
    reference::KlientRow k;
    k.Kod = 4;
    k.KlIme = QStringLiteral("Агро Трейд ООД");
    k.IBAN = QStringLiteral("BG80BNBG96611020345678");
    k.BIC = QStringLiteral("BNBGBGSDXXX");
    k.BankIme = QString(40, QChar(u'Б'));
    k.bgrad = QStringLiteral("София");
    k.bstreet = QStringLiteral("ул. Раковски 1");
    reference::KlientTable().write(k);
    picked = find::NumberField(4) + QStringLiteral(" | АГРО");

    door.type({std::nullopt}); // Cancel in the prompt still lists every counterparty
    click("cmdFindP");
    EXPECT_EQ(pickedKinds.back(), find::kFindKlient);
    EXPECT_EQ(pickCaption, QStringLiteral("Контрагенти"));
    EXPECT_EQ(text("Poluchatel"), QStringLiteral("Агро Трейд ООД"));
    EXPECT_EQ(text("IBANp"), QStringLiteral("BG80BNBG96611020345678"));
    EXPECT_EQ(text("BICp"), QStringLiteral("BNBGBGSDXXX"));
    EXPECT_EQ(text("Bankap"), QString(40, QChar(u'Б')));
    EXPECT_TRUE(text("Nareditel").isEmpty());

    door.type({QStringLiteral("агро")});
    click("cmdFindN");
    EXPECT_EQ(core::LastSearchText, QStringLiteral("агро"));
    EXPECT_TRUE(core::SearchText.isEmpty());
    EXPECT_EQ(text("Nareditel"), QStringLiteral("Агро Трейд ООД"));
    EXPECT_EQ(text("DoBanka"), QString(35, QChar(u'Б')));
    EXPECT_EQ(text("Clon"), QStringLiteral("София"));
    EXPECT_EQ(text("Adress"), QStringLiteral("ул. Раковски 1"));
    EXPECT_EQ(PlnRecord.BICn.full(), QStringLiteral("BNBGBGSDXXX"));
}

TEST_F(FrmPlnTest, DateKeysFillTheFilingAndExecutionDates) {
    dialogs.runDate = [](QDate& d) {
        d = QDate(2008, 3, 5);
        return true;
    };
    click("cmdDat");
    EXPECT_EQ(text("pDate"), QStringLiteral("05 март 2008 г."));
    EXPECT_EQ(QApplication::focusWidget(), box("pDate"));
    click("cmdM");
    EXPECT_EQ(text("workDate"), QStringLiteral("05.03.2008"));
    EXPECT_EQ(PlnRecord.workDate, QDate(2008, 3, 5));
    dialogs.runDate = [](QDate&) { return false; };
    click("cmdDat");
    EXPECT_EQ(text("pDate"), QStringLiteral("05 март 2008 г."));
}

TEST_F(FrmPlnTest, PartTwoFollowsTheRecordAndWritesItsFields) {
    store({1, 2});
    PlnRecord = order(1);
    PlnRecord.narMode = 1; // any non-zero value is a foreign person
    documents::CompanionWindow* two = screen->showCompanion();
    EXPECT_TRUE(two->option(QStringLiteral("Checkn2"))->isChecked());
    EXPECT_EQ(PlnRecord.narMode, -1);
    EXPECT_TRUE(two->option(QStringLiteral("Checkp2"))->isChecked());
    EXPECT_EQ(two->boxText(QStringLiteral("countryP")), QStringLiteral("Страна 1"));

    QStringList parties; // one line each, wrapped by the caption's width
    for (const auto* label : two->findChildren<QLabel*>()) {
        if (label->text().startsWith(QStringLiteral("Данни за"))) {
            parties << label->text();
            EXPECT_TRUE(label->wordWrap());
        }
    }
    EXPECT_EQ(parties, (QStringList{QStringLiteral("Данни за наредителя"),
                                    QStringLiteral("Данни за получателя")}));

    two->option(QStringLiteral("Checkp1"))->click();
    EXPECT_EQ(PlnRecord.polMode, 0);

    click("cmdNext"); // another order: part two shows it, not the last one's
    EXPECT_EQ(two->boxText(QStringLiteral("countryP")), QStringLiteral("Страна 2"));
    EXPECT_TRUE(two->option(QStringLiteral("Checkp2"))->isChecked());

    auto* note = static_cast<QPlainTextEdit*>(two->box(QStringLiteral("note")));
    note->setFocus();
    note->setPlainText(QStringLiteral("ab\ncd"));
    two->copyToRecord(true);
    EXPECT_EQ(PlnRecord.note.trimmedRight(), QStringLiteral("ab cd"));

    door.answer({ui::Answer::Ok});
    click("cmdNew");
    EXPECT_EQ(two->boxText(QStringLiteral("countryP")), QString());
    EXPECT_TRUE(two->option(QStringLiteral("Checkn1"))->isChecked());
    EXPECT_TRUE(two->option(QStringLiteral("Checkp1"))->isChecked());
    EXPECT_TRUE(text("valuta").isEmpty()); // New leaves the currency blank

    QPointer<documents::CompanionWindow> alive(two);
    QTest::keyClick(box("DoBanka"), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(alive.isNull());
    EXPECT_TRUE(screen.isNull());
}

TEST_F(FrmPlnTest, F2OpensTheReplaceDialogWhoseAnswerOutlivingTheScreenIsDropped) {
    std::vector<documents::ReplaceRequest> requests;
    documents::SetReplaceDialogOpener(
        [&requests](const documents::ReplaceRequest& r) { requests.push_back(r); });
    type("IBANn", QStringLiteral("BG00"));
    QTest::keyClick(box("IBANn"), Qt::Key_F2);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].mode, QStringLiteral("4"));
    EXPECT_EQ(requests[0].fieldCode, QStringLiteral("2"));
    EXPECT_EQ(requests[0].startText, QStringLiteral("BG00"));
    requests[0].writeBack(QStringLiteral("BG80BNBG96611020345678  "));
    EXPECT_EQ(text("IBANn"), QStringLiteral("BG80BNBG96611020345678"));
    focus("Poluchatel");
    QTest::keyClick(box("Poluchatel"), Qt::Key_F2); // not an account box
    EXPECT_EQ(requests.size(), 1u);

    // The dialog is modeless: the screen may be closed before it answers.
    screen->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(screen.isNull());
    requests[0].writeBack(QStringLiteral("BG66UNCR70001519562303"));
    documents::SetReplaceDialogOpener({});
}

TEST_F(FrmPlnTest, AfterADialogOnlyTheBoxWithTheFocusIsYellow) {
    // The program's own date picker, answered by its keys.
    dialogs.runDate = [this](QDate& date) {
        return documents::ScreenDialogs().date(screen, {5200, 1050}, date);
    };
    const auto yellowBoxes = [this] {
        QStringList yellow;
        for (int i = 0; i < screen->boxCount(); ++i) {
            if (screen->box(i)->palette().color(QPalette::Base) == QColor(255, 255, 0)) {
                yellow << screen->boxSpec(i).name;
            }
        }
        return yellow;
    };
    // The window system gives the screen back its activation once the dialog has gone.
    const auto pickWith = [this](const char* key, Qt::Key answer) {
        test::whenModal([answer](QWidget* picker) {
            ASSERT_NE(picker, nullptr);
            QTest::keyClick(picker->focusWidget(), answer);
        });
        QTest::mouseClick(screen->key(QString::fromLatin1(key)), Qt::LeftButton);
        QApplication::setActiveWindow(screen);
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
        QApplication::processEvents();
    };

    type("DoBanka", QStringLiteral("Банка ДСК"));
    EXPECT_EQ(yellowBoxes(), QStringList{QStringLiteral("DoBanka")});
    pickWith("cmdDat", Qt::Key_Return);
    EXPECT_EQ(PlnRecord.pDate.trimmed(), QStringLiteral("05 март 2008 г."));
    EXPECT_EQ(QApplication::focusWidget(), box("pDate"));
    EXPECT_EQ(yellowBoxes(), QStringList{QStringLiteral("pDate")});

    // The dialog taking the focus is not the box being left: an account that fails its check
    // warns once, when the key commits it, and not again.
    type("IBANn", QStringLiteral("BG00"));
    pickWith("cmdM", Qt::Key_Escape);
    EXPECT_EQ(door.messages().size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), box("workDate"));
    EXPECT_EQ(yellowBoxes(), QStringList{QStringLiteral("workDate")});
    EXPECT_EQ(PlnRecord.IBANn.trimmed(), QStringLiteral("BG00"));
}

TEST_F(FrmPlnTest, NoCaptionOfTheScreenOrItsPartTwoIsClipped) {
    EXPECT_EQ(clippedCaptions(), "");
}

// docs/print: a stored order with part two, read back into the screen and printed in two
// copies on one sheet by the print key.
TEST_F(FrmPlnTest, PrintSample) {
    if (!test::printSamplesWanted()) {
        GTEST_SKIP() << "TANDRIL_PRINT_DIR not set";
    }
    reopenInProgramFonts();
    PlnDocument d;
    test::FillSampleOrder(d);
    d.Kod = 12;
    d.Poluchatel = QStringLiteral("ТАНДРИЛ ООД");
    d.nareditel = QStringLiteral("ЛУМБРАТ ЕООД");
    printStoredSample(QStringLiteral("credit-transfer-two-copies"), PlnDocuments(), d, PlnRecord, 1,
                      [this] {
                          QTest::mouseClick(screen->findChild<QCheckBox*>(QStringLiteral("Check1")),
                                            Qt::LeftButton);
                      });
}

TEST_F(FrmPlnTest, Screenshot) {
    if (test::screensFolder().isEmpty()) {
        GTEST_SKIP() << "TANDRIL_SCREENS_DIR not set";
    }
    reopenInProgramFonts();
    test::FillSampleOrder(PlnRecord);
    PlnRecord.Kod = 12;
    PlnRecord.Poluchatel = QStringLiteral("Агро Трейд ООД");
    PlnRecord.nareditel = QStringLiteral("Витоша Консулт ЕООД");
    screen->showRecord();
    test::saveWindow(*screen, "frmPln.png");
    test::saveWindow(*screen->showCompanion(), "frmPln2.png");
}

} // namespace
