// The direct-debit order's entry screen under the offscreen platform, where it differs from
// the other orders: its colours, the BIC boxes, the filing date copied only when left, the
// Enter order, the save choice and the caption after Save, the copy for reports that keeps the
// order's own date, Delete then Save, the counterparty keys, F2, and part two following the
// record.
#include "support/document_store_checks.h"
#include "support/gui/screen_fixture.h"
#include "support/sample_orders.h"

#include "documents/common/gui/companion_window.h"
#include "documents/common/replace_dialog.h"
#include "documents/direct_debit/frm_isk.h"
#include "find/find_kind.h"
#include "find/list_line.h"
#include "platform/gui/fonts.h"
#include "reference/klient_table.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace tandril;
using documents::IskDocument;
using documents::IskDocuments;
using documents::IskRecord;

namespace {

// Tests share the global IskRecord with the screen. They either assign it and call showRecord() to
// bring it into the boxes, or type into the boxes and read the record back, so both sides have to
// be kept in step by hand.
class FrmIskTest : public test::ScreenFixture<documents::frmIsk> {
protected:
    // The globals outlive a single test, so the record and the archive mark are reset here. This
    // has to come before open(), because the screen takes its boxes from the record as it opens.
    void SetUp() override {
        ScreenFixture::SetUp();
        IskRecord = IskDocument{};
        documents::IskFromArchive = 0;
        open();
    }

    // Each text carries the order's number, so a check can tell which order arrived: order(2) has
    // "Платец 2" and "02 март 2008 г.". The date puts a fixed 0 before the number, so it reads
    // properly for one-digit numbers. polMode of -1 is what makes part two come up with Checkp2
    // chosen.
    static IskDocument order(std::int32_t kod) {
        IskDocument d;
        d.Kod = kod;
        d.Platec = QStringLiteral("Платец %1").arg(kod);
        d.pDate = QStringLiteral("0%1 март 2008 г.").arg(kod);
        d.countryP = QStringLiteral("Страна %1").arg(kod);
        d.polMode = -1;
        return d;
    }
    // Writes straight to the table; neither IskRecord nor the boxes change.
    void store(std::initializer_list<std::int32_t> numbers) {
        for (auto n : numbers) {
            IskDocuments().write(order(n));
        }
    }
    // Puts the order on the screen without storing it, so a test that needs it in the table calls
    // store() as well.
    void show(std::int32_t kod) {
        IskRecord = order(kod);
        screen->showRecord();
    }
    // The numbers come in ascending order whatever the order of saving, and copies made for the
    // reports side are among them. Some checks below rely on both.
    std::vector<std::int32_t> keys() { return test::MainKeys(IskDocuments()); }
    // Reads the colour of the moment; it changes as the box gains and loses the focus.
    QColor colour(const char* name) { return box(name)->palette().color(QPalette::Base); }
};

const QColor kLilac(208, 176, 240);
const QColor kCodeBox(225, 193, 241);
const QColor kWhite(255, 255, 255);

TEST_F(FrmIskTest, OpensOnTheRecordWithTheFormsColours) {
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Преводно Нареждане за Директен Дебит No: 0"));
    EXPECT_EQ(text("valuta"), QStringLiteral("BGL"));
    EXPECT_FALSE(screen->variantCheck()->isChecked());
    EXPECT_EQ(screen->companionKey()->text(), QStringLiteral("Част втора -->>>"));
    for (const char* code : {"IBANp", "BICp", "valuta", "suma", "IBANn", "BICn"}) {
        EXPECT_EQ(colour(code), kCodeBox) << code;
    }
    // Two boxes turn lilac once they are left, the others stay white.
    const std::vector<std::pair<const char*, QColor>> left{
        {"IBANp", kCodeBox}, {"Bankap", kLilac}, {"paySystem", kLilac}, {"Platec", kWhite}};
    // Each box is read three times: at rest, with the focus, and after Enter has left it. Bankap
    // goes white, yellow, lilac, while IBANp returns to its own code colour. The name is compared
    // through std::string because two const char* would compare as addresses.
    for (const auto& [name, after] : left) {
        EXPECT_EQ(colour(name), name == std::string("IBANp") ? kCodeBox : kWhite) << name;
        focus(name);
        EXPECT_EQ(colour(name), QColor(255, 255, 0)) << name;
        enter();
        EXPECT_EQ(colour(name), after) << name;
    }

    screen->close();
    // Assigned while no screen is open, so the next one finds a currency already in the record.
    // EUR has to come up, not the BGL shown for an empty record.
    IskRecord.Valuta = QStringLiteral("EUR");
    open();
    EXPECT_EQ(text("valuta"), QStringLiteral("EUR"));
}

TEST_F(FrmIskTest, TypedTextIsNormalisedWhenTheBoxIsLeft) {
    const struct {
        const char* box;
        QString typed;
        QString shown;
    } cases[] = {
        {"BICp", QStringLiteral("uncrbgsfxxxabcdef"), QStringLiteral("UNCRBGSFXXX")},
        {"BICn", QStringLiteral("rzbbbgsf"), QStringLiteral("RZBBBGSF")},
        {"Platec", QStringLiteral("  Платец АД  "), QStringLiteral("  Платец АД")},
        {"valuta", QStringLiteral("eur"), QStringLiteral("EUR")},
        {"suma", QStringLiteral("1,5"), QStringLiteral("1,50")},
        {"tax", QStringLiteral("0"), QString()},
        {"workDate", QStringLiteral("5.3.2008"), QStringLiteral("05.03.2008")},
    };
    // The first row types 17 characters and gets 11 back in upper case, while the eight-character
    // BIC is not padded. The payer loses its trailing blanks but keeps the leading ones, and a tax
    // of 0 leaves the box empty.
    for (const auto& c : cases) {
        type(c.box, c.typed);
        enter();
        EXPECT_EQ(text(c.box), c.shown) << c.box;
    }
    // The box takes fifteen characters; the record keeps a whole BIC of eleven.
    EXPECT_EQ(IskRecord.BICp.full(), QStringLiteral("UNCRBGSFXXX"));
    // The second argument counts ten-thousandths, so 1,5 is 1 unit and 5000.
    EXPECT_EQ(IskRecord.suma, storage::Currency::fromUnits(1, 5000));
}

TEST_F(FrmIskTest, TheFilingDateReachesTheRecordOnlyWhenItsBoxIsLeft) {
    // Eight digits without separators; the dots are put in when the box is left.
    type("pDate", QStringLiteral("05032008"));
    EXPECT_TRUE(IskRecord.pDate.trimmed().isEmpty());
    enter();
    // Stored as a date the reports read.
    EXPECT_EQ(IskRecord.pDate.trimmed(), QStringLiteral("05.03.2008"));
    EXPECT_EQ(text("pDate"), QStringLiteral("05.03.2008"));
    EXPECT_EQ(QApplication::focusWidget(), box("Platec"));
    // No Enter follows here: unlike the filing date, the payer reaches the record while it is
    // being typed.
    type("Platec", QStringLiteral("Ив"));
    EXPECT_EQ(IskRecord.Platec.trimmed(), QStringLiteral("Ив"));
}

TEST_F(FrmIskTest, EnterWalksTheBoxesInTheFormsOrder) {
    const std::vector<std::pair<const char*, const char*>> steps{
        {"Adress", "Grad"},    {"Grad", "pDate"},       {"Bankap", "valuta"},
        {"suma", "osnovanie"}, {"Poluchatel", "IBANn"}, {"workDate", "DoBanka"}};
    // Every step sets its own starting box, so one wrong hop fails alone and does not shift the
    // steps after it. The list samples the walk and is not the whole of it.
    for (const auto& [from, to] : steps) {
        focus(from);
        enter();
        EXPECT_EQ(QApplication::focusWidget(), box(to)) << from;
    }
}

TEST_F(FrmIskTest, SaveOffersItsChoicesAndTheCaptionShowsTheNumberStored) {
    click("cmdSave"); // an empty table: number 1 without asking
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(keys(), std::vector<std::int32_t>{1});
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Преводно Нареждане за Директен Дебит No: 1"));

    // Number 1 is already stored by the Save above, so the table now holds 1, 2, 3 and 5, and the
    // gap at 4 is what the new-record key must offer.
    store({2, 3, 5});
    show(2);
    type("osnovanie", QStringLiteral("нов текст"));
    // 2 answers the question with the new-record key, 0 with Cancel.
    choice = 2;
    click("cmdSave");
    EXPECT_EQ(saveKey, QStringLiteral("Презапис  No:   2"));
    EXPECT_EQ(saveAsKey, QStringLiteral("Нов запис No:   4"));
    EXPECT_FALSE(spr);
    EXPECT_EQ(IskRecord.Kod, 4);
    EXPECT_EQ(IskDocuments().read(4)->osnovanie.trimmed(), QStringLiteral("нов текст"));
    // The typed text went to number 4 alone; the stored order 2 keeps its empty text although the
    // screen had started from it.
    EXPECT_TRUE(IskDocuments().read(2)->osnovanie.trimmed().isEmpty());
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Преводно Нареждане за Директен Дебит No: 4"));

    // An empty record has number 0, which is not in the table, so there is nothing to overwrite.
    // With 1 to 5 taken, the lowest free number is 6.
    IskRecord = IskDocument{};
    screen->showRecord();
    choice = 0;
    click("cmdSave"); // a new order: only the new number, and Cancel stores nothing
    EXPECT_TRUE(saveKey.isEmpty());
    EXPECT_EQ(saveAsKey, QStringLiteral("Нов запис No:   6"));
    EXPECT_EQ(keys(), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
}

TEST_F(FrmIskTest, CopyForReportsCarriesTheOrdersOwnDateAndLeavesTheRecordAlone) {
    store({1, 2, 3});
    show(2);
    // Kept untrimmed, so the comparison after the copy also notices a change in the padding.
    const QString shownDate = IskRecord.pDate.full();
    choice = 2;
    click("cmdBase");
    EXPECT_TRUE(spr);
    EXPECT_TRUE(saveKey.isEmpty());
    EXPECT_EQ(saveAsKey, QStringLiteral("Нов запис No:   4"));
    // The copy keeps the date in the order's own words, not turned into digits.
    EXPECT_EQ(IskDocuments().readSpr(4)->pDate.trimmed(), QStringLiteral("02 март 2008 г."));
    EXPECT_EQ(IskDocuments().readSpr(4)->Platec.trimmed(), QStringLiteral("Платец 2"));
    EXPECT_EQ(IskRecord.Kod, 2);
    EXPECT_EQ(IskRecord.pDate.full(), shownDate); // no dashed rewrite
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Преводно Нареждане за Директен Дебит No: 2"));

    // An undated order, or one an older file dated 0, carries the work date.
    for (const QString& date : {QString(), QStringLiteral("0")}) {
        // The empty date goes through the box as a user would clear it. The "0" is put straight
        // into the record and then shown, as it would arrive from a stored order.
        if (date.isEmpty()) {
            type("pDate", date);
            enter();
        } else {
            IskRecord.pDate = date;
            screen->showRecord();
        }
        click("cmdBase");
        // choice is still 2, so each pass stores a new copy under the next free number, 5 and then
        // 6. That makes the highest number the copy just made.
        const std::int32_t copy = keys().back();
        EXPECT_EQ(IskDocuments().readSpr(copy)->pDate.trimmed(), QStringLiteral("05.03.2008"));
        EXPECT_EQ(IskRecord.pDate.trimmed(), date);
    }
    // Cancel must add nothing: the numbers are the three stored orders and the copies 4, 5 and 6.
    choice = 0;
    click("cmdBase");
    EXPECT_EQ(keys(), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));
}

TEST_F(FrmIskTest, DeleteKeepsTheOrderOnScreenAndSaveStoresItAgain) {
    store({1, 2, 3});
    // Set so that the test can see Delete clear it. If it stayed at -1, the Save further down
    // would be refused as an order from the reports side.
    documents::IskFromArchive = -1;
    // The picked line begins with the number field, and that number is what selects the order; the
    // text after the bar matches nothing stored.
    picked = find::NumberField(2) + QStringLiteral(" | x");
    door.answer({ui::Answer::Ok});
    click("cmdDel");
    EXPECT_EQ(pickedKinds.back(), find::kFindIsk);
    EXPECT_EQ(pickCaption, QStringLiteral("Преводно Нареждане за Директен Дебит"));
    EXPECT_EQ(
        door.texts(),
        (QStringList{QStringLiteral("Изтрива: Преводно Нареждане за Директен Дебит No: 2"),
                     QStringLiteral("Преводно Нареждане за Директен Дебит No: 2 е изтрито.\r\n"
                                    "Данните са на екрана.\r\nМожете да го запишете отново.")}));
    EXPECT_EQ(keys(), (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(text("Platec"), QStringLiteral("Платец 2"));
    EXPECT_EQ(documents::IskFromArchive, 0);

    // Order 2 is still in the record but no longer in the table, so there is nothing to overwrite
    // and its old number is the one offered as new.
    choice = 2;
    click("cmdSave");
    EXPECT_TRUE(saveKey.isEmpty()); // 2 is the lowest free number
    EXPECT_EQ(saveAsKey, QStringLiteral("Нов запис No:   2"));
    EXPECT_EQ(keys(), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(IskDocuments().read(2)->Platec.trimmed(), QStringLiteral("Платец 2"));
}

TEST_F(FrmIskTest, SaveRefusesAnOrderTakenFromTheReportsSide) {
    documents::IskFromArchive = -1;
    click("cmdSave");
    EXPECT_EQ(door.texts(), QStringList{QStringLiteral("Този документ е от база справки.")});
    // On an empty table an accepted Save would have stored number 1 without asking, so an empty
    // list shows that the refusal came before any write.
    EXPECT_TRUE(keys().empty());
}

TEST_F(FrmIskTest, NewAsksWithItsOwnWordsAndEmptiesPartTwo) {
    store({1});
    show(1);
    documents::CompanionWindow* two = screen->showCompanion();
    EXPECT_EQ(two->boxText(QStringLiteral("countryP")), QStringLiteral("Страна 1"));
    // Cancel comes first, to show that the order survives the question; the same key is pressed
    // again with Ok below.
    door.answer({ui::Answer::Cancel});
    click("cmdNew");
    // Stops the test here if no message came, since the next lines index into the list.
    ASSERT_EQ(door.messages().size(), 1u);
    EXPECT_EQ(door.messages()[0].text, QStringLiteral("Изчиства текущя документ?"));
    EXPECT_EQ(door.messages()[0].defaultButton, ui::Answer::Cancel);
    EXPECT_EQ(IskRecord.Kod, 1);

    // Ticked beforehand so that the last check can show New leaving this box as it was.
    screen->variantCheck()->setChecked(true);
    door.answer({ui::Answer::Ok});
    click("cmdNew");
    EXPECT_EQ(IskRecord.Kod, 0);
    // This differs from opening the screen on an empty record, which shows BGL.
    EXPECT_EQ(text("valuta"), QString()); // no currency put back
    EXPECT_TRUE(two->boxText(QStringLiteral("countryP")).isEmpty());
    // Order 1 had polMode -1 and so Checkp2. The open part two has to follow the emptied record
    // back to Checkp1 without being reopened.
    EXPECT_TRUE(two->option(QStringLiteral("Checkp1"))->isChecked());
    EXPECT_TRUE(screen->variantCheck()->isChecked());
}

TEST_F(FrmIskTest, PartTwoFollowsEveryOrderAndWalksItsOwnBoxes) {
    store({1, 2});
    show(1);
    documents::CompanionWindow* two = screen->showCompanion();
    EXPECT_EQ(two->windowTitle(),
              QStringLiteral("Данни за преводи между местни и чуждестранни лица"));
    EXPECT_TRUE(two->option(QStringLiteral("Checkp2"))->isChecked());
    // The choice goes into the record at once but is not stored. Stepping to order 2 must
    // therefore show Checkn1 again, from that order's own narMode.
    two->option(QStringLiteral("Checkn2"))->click();
    EXPECT_EQ(IskRecord.narMode, -1);

    click("cmdNext"); // order 2: its own part two, not order 1's
    EXPECT_EQ(IskRecord.Kod, 2);
    EXPECT_EQ(two->boxText(QStringLiteral("countryP")), QStringLiteral("Страна 2"));
    EXPECT_TRUE(two->option(QStringLiteral("Checkn1"))->isChecked());

    const std::vector<std::pair<const char*, const char*>> steps{
        {"adressP", "note"}, {"note", "BNBno"}, {"BNBno", "countryN"}};
    // QApplication::focusWidget() reports the focus of the active window, so part two has to be
    // made active before its boxes are walked.
    QApplication::setActiveWindow(two);
    for (const auto& [from, to] : steps) {
        two->box(QString::fromLatin1(from))->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        enter();
        EXPECT_EQ(QApplication::focusWidget(), two->box(QString::fromLatin1(to))) << from;
    }
    // The note is the multi-line box. The cast is unchecked, so it holds just as long as that box
    // stays a QPlainTextEdit.
    auto* note = static_cast<QPlainTextEdit*>(two->box(QStringLiteral("note")));
    note->setPlainText(QStringLiteral("ab\ncd"));
    // Copies by a direct call instead of leaving the box. The line break becomes one blank, so
    // "ab" and "cd" on two lines are kept as "ab cd".
    two->copyToRecord(true);
    EXPECT_EQ(IskRecord.note.trimmedRight(), QStringLiteral("ab cd"));
}

TEST_F(FrmIskTest, TheCounterpartyKeysFillThePayerOrTheRecipientWithItsBank) {
    reference::KlientRow k;
    k.Kod = 4;
    k.KlIme = QStringLiteral("Агро Трейд ООД");
    k.Grad = QStringLiteral("Пловдив");
    k.IBAN = QStringLiteral("BG80BNBG96611020345678");
    k.BIC = QStringLiteral("BNBGBGSDXXX");
    // Forty letters tell the two bank boxes apart: the payer's Bankap takes all 40, while DoBanka
    // in the header keeps 35.
    k.BankIme = QString(40, QChar(u'Б'));
    k.bgrad = QStringLiteral("София");
    k.bstreet = QStringLiteral("ул. Раковски 1");
    reference::KlientTable().write(k);
    // Both keys below are answered with this same line, so the two sides are filled from one row.
    picked = find::NumberField(4) + QStringLiteral(" | АГРО");

    door.type({QStringLiteral("агро")});
    click("cmdFindp");
    EXPECT_EQ(pickedKinds.back(), find::kFindKlient);
    EXPECT_EQ(text("Platec"), QStringLiteral("Агро Трейд ООД"));
    EXPECT_EQ(text("IBANp"), QStringLiteral("BG80BNBG96611020345678"));
    EXPECT_EQ(text("BICp"), QStringLiteral("BNBGBGSDXXX"));
    EXPECT_EQ(text("Bankap"), QString(40, QChar(u'Б')));
    EXPECT_TRUE(text("DoBanka").isEmpty()); // the payer leaves the header alone
    EXPECT_TRUE(text("Grad").isEmpty());

    // No search text is given this time; the picked row still fills the recipient, and SearchText
    // has to be empty at the end.
    door.type({std::nullopt});
    click("cmdFindN");
    EXPECT_EQ(text("Poluchatel"), QStringLiteral("Агро Трейд ООД"));
    EXPECT_EQ(text("DoBanka"), QString(35, QChar(u'Б')));
    EXPECT_EQ(text("Clon"), QStringLiteral("София"));
    EXPECT_EQ(text("Adress"), QStringLiteral("ул. Раковски 1"));
    EXPECT_EQ(text("Grad"), QStringLiteral("Пловдив"));
    EXPECT_EQ(text("IBANn"), QStringLiteral("BG80BNBG96611020345678"));
    // Read from the record and not from the box, which shows that the fill reaches the data as
    // well as the screen.
    EXPECT_EQ(IskRecord.BICn.full(), QStringLiteral("BNBGBGSDXXX"));
    EXPECT_TRUE(core::SearchText.isEmpty());
}

TEST_F(FrmIskTest, F2InAnAccountBoxOpensTheReplaceDialogForDirectDebits) {
    std::vector<documents::ReplaceRequest> requests;
    // The opener is global and holds a reference to the local list, so it is cleared before the
    // ASSERT below. A failed ASSERT returns early and would otherwise leave it pointing at a list
    // that is gone.
    documents::SetReplaceDialogOpener(
        [&requests](const documents::ReplaceRequest& r) { requests.push_back(r); });
    type("IBANp", QStringLiteral("BG00"));
    QTest::keyClick(box("IBANp"), Qt::Key_F2);
    focus("BICp");
    // F2 in a BIC box must open nothing, so the count below stays at the one request from IBANp.
    QTest::keyClick(box("BICp"), Qt::Key_F2);
    documents::SetReplaceDialogOpener({});
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].mode, QStringLiteral("5"));
    EXPECT_EQ(requests[0].fieldCode, QStringLiteral("1"));
    EXPECT_EQ(requests[0].startText, QStringLiteral("BG00"));
}

TEST_F(FrmIskTest, DateKeysFillTheSubmissionAndExecutionDates) {
    // Stands in for the calendar: it hands back a fixed day and returns true, as an accepted
    // choice does.
    dialogs.runDate = [](QDate& d) {
        d = QDate(2008, 3, 5);
        return true;
    };
    click("cmdDat");
    // The key writes the month in words, whereas a date typed into the same box comes out as
    // 05.03.2008.
    EXPECT_EQ(text("pDate"), QStringLiteral("05 март 2008 г."));
    click("cmdM");
    EXPECT_EQ(IskRecord.workDate, QDate(2008, 3, 5));
    EXPECT_EQ(QApplication::focusWidget(), box("workDate"));
}

TEST_F(FrmIskTest, NoCaptionOfTheScreenOrItsPartTwoIsClipped) {
    EXPECT_EQ(clippedCaptions(), "");
}

TEST_F(FrmIskTest, Screenshot) {
    // This test writes pictures and checks nothing, so it runs just when a target folder is set.
    if (test::screensFolder().isEmpty()) {
        GTEST_SKIP() << "TANDRIL_SCREENS_DIR not set";
    }
    reopenInProgramFonts();
    test::FillSampleOrder(IskRecord);
    // Assigned after the shared sample values so that these are the ones that stay, and before
    // showRecord(), which brings them into the boxes.
    IskRecord.Kod = 7;
    IskRecord.Platec = QStringLiteral("Витоша Консулт ЕООД");
    IskRecord.Poluchatel = QStringLiteral("Електроразпределение ЕАД");
    screen->showRecord();
    test::saveWindow(*screen, "frmIsk.png");
    test::saveWindow(*screen->showCompanion(), "frmIsk2.png");
}

// docs/print: the stored order read back into the screen and printed in two copies on one
// sheet by the print key, with part two and without.
TEST_F(FrmIskTest, PrintSample) {
    if (!test::printSamplesWanted()) {
        GTEST_SKIP() << "TANDRIL_PRINT_DIR not set";
    }
    reopenInProgramFonts();
    // Filled apart from IskRecord, because the helper is to store this order and read it back into
    // the record. Filling the record directly would bypass that path.
    documents::IskDocument d;
    test::FillSampleOrder(d);
    d.Kod = 7;
    d.Platec = QStringLiteral("Витоша Консулт ЕООД");
    d.Poluchatel = QStringLiteral("Електроразпределение ЕАД");
    printStoredSample(QStringLiteral("direct-debit-two-copies"), documents::IskDocuments(), d,
                      documents::IskRecord, 1);
    // The same order as above, with one extra step: a mouse click on Check1. A click flips the
    // box, so the result depends on its state when the step runs.
    printStoredSample(QStringLiteral("direct-debit-with-part-two"), documents::IskDocuments(), d,
                      documents::IskRecord, 1, [this] {
                          QTest::mouseClick(screen->findChild<QCheckBox*>(QStringLiteral("Check1")),
                                            Qt::LeftButton);
                      });
}

} // namespace
