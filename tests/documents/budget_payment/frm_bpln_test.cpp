// The budget payment order screen under the offscreen platform: its boxes and their rules
// where they differ from the credit-transfer screen (a real date of submission, the kind of
// document, the keep-when-empty code), the Enter order, the document-kind list, F2 in the two
// boxes that have it, the commands' own texts and dates, and the pickers and date keys.
#include "bpln_sample.h"
#include "support/gui/print_question.h"
#include "support/gui/screen_fixture.h"

#include "app/kinds.h"
#include "core/database.h"
#include "core/dialogs/frm_save.h"
#include "core/dialogs/search_state.h"
#include "core/startup.h"
#include "documents/budget_payment/frm_bpln.h"
#include "documents/common/replace_dialog.h"
#include "find/find_kind.h"
#include "find/list_line.h"
#include "platform/gui/colors.h"
#include "platform/gui/fonts.h"
#include "reference/klient_table.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace tandril;
using documents::BPlnDocument;
using documents::BPlnDocuments;
using documents::BPlnRecord;
using documents::frmBPln;

namespace {

// Drives the real screen through the fixture's helpers: type fills a box, enter leaves it, click
// presses a key, and the answers of the dialogs are set beforehand in choice, picked, dialogs and
// door.
class FrmBPlnTest : public test::ScreenFixture<frmBPln> {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // The record and the archive flag are globals that outlive a test. They are reset before
        // open(), because the screen shows whatever the record holds at that moment.
        BPlnRecord = BPlnDocument{};
        documents::BPlnFromArchive = 0;
        open();
    }
    // The line a box is typed in (the document number's combo box has its own).
    QLineEdit* line(const char* name) {
        // An editable combo box is no QLineEdit itself, so the cast at the end would give null for
        // DocNum; its inner line edit is returned instead.
        if (auto* combo = qobject_cast<QComboBox*>(box(name))) {
            return combo->lineEdit();
        }
        return qobject_cast<QLineEdit*>(box(name));
    }
    // The payee's name carries the number, so a test can tell from the screen alone which order is
    // shown.
    static BPlnDocument order(std::int32_t kod, QDate date = storage::zeroDate()) {
        BPlnDocument d;
        d.Kod = kod;
        d.pDate = date;
        d.Poluchatel = QStringLiteral("Получател %1").arg(kod);
        return d;
    }
};

TEST_F(FrmBPlnTest, OpensOnTheRecordWithItsTitleAndTheCurrencyOnlyInABlankField) {
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Бюджетно Платежно Нареждане No: 0"));
    // The currency is put in by opening with an empty field; the second half of the test shows
    // that a stored "EUR" is left as it is.
    EXPECT_EQ(text("valuta"), QStringLiteral("BGL"));
    EXPECT_TRUE(text("suma").isEmpty());
    EXPECT_TRUE(text("VidDoc").isEmpty());
    // A box without a date shows one blank, not an empty text, so comparing with an empty string
    // would fail.
    for (const char* date : {"pDate", "period1", "period2", "DocDate", "WorkDate"}) {
        EXPECT_EQ(text(date), QStringLiteral(" ")) << date;
    }
    // The record is changed between closing and opening, as the boxes are filled from it when the
    // screen opens.
    screen->close();
    BPlnRecord.Valuta = QStringLiteral("EUR");
    BPlnRecord.Kod = 12;
    open();
    EXPECT_EQ(text("valuta"), QStringLiteral("EUR"));
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Бюджетно Платежно Нареждане No: 12"));
}

TEST_F(FrmBPlnTest, TypedTextIsNormalisedWhenTheBoxIsLeft) {
    struct Case {
        const char* box;
        QString typed;
        QString shown;
    };
    // The cases run in order on one screen and build on each other: the two VidDoc cases that keep
    // " 3" need the 3 typed before them, and the amount ends at none because "0" comes after
    // "12,5". Poluchatel loses only the blanks at its end, Bankap those in front too, PayType is
    // cut to 10 characters, and six digits such as 010208 are read as day, month and year.
    const std::vector<Case> cases{
        {"pDate", QStringLiteral("1.2.2008"), QStringLiteral("01.02.2008")},
        {"period1", QString(), QStringLiteral(" ")}, // emptied: no date, and no word
        {"period2", QStringLiteral("010208"), QStringLiteral("01.02.2008")},
        {"suma", QStringLiteral("12,5"), QStringLiteral("12,50")},
        {"suma", QStringLiteral("0"), QString()}, // no amount
        {"VidDoc", QStringLiteral("3"), QStringLiteral(" 3")},
        {"VidDoc", QString(), QStringLiteral(" 3")}, // empty keeps the code
        {"VidDoc", QStringLiteral("0"), QStringLiteral(" 3")},
        {"valuta", QStringLiteral("eur"), QStringLiteral("EUR")},
        {"Poluchatel", QStringLiteral("  Иван  "), QStringLiteral("  Иван")},
        {"Bankap", QStringLiteral("  БНБ"), QStringLiteral("БНБ")},
        {"PayType", QStringLiteral("123456789012345"), QStringLiteral("1234567890")},
        {"IBANp", QStringLiteral("bg80bnbg96611020345678"),
         QStringLiteral("BG80BNBG96611020345678")},
    };
    for (const auto& c : cases) {
        type(c.box, c.typed);
        enter();
        EXPECT_EQ(text(c.box), c.shown) << c.box << " " << c.typed.toStdString();
    }
    // What the record holds after the last case for each box, so that the tidied text on screen
    // and the stored value are seen to agree.
    EXPECT_EQ(BPlnRecord.pDate, QDate(2008, 2, 1));
    EXPECT_EQ(BPlnRecord.period1, storage::zeroDate());
    EXPECT_EQ(BPlnRecord.period2, QDate(2008, 2, 1));
    EXPECT_EQ(BPlnRecord.suma, storage::Currency());
    EXPECT_EQ(BPlnRecord.VidDoc, 3);
    EXPECT_EQ(BPlnRecord.PayType.full(), QStringLiteral("1234567890"));
    EXPECT_TRUE(door.messages().empty()); // a valid account gives no warning

    // The account is turned to capitals before it is checked, so the warning quotes BG00. It is
    // only a warning: the record takes the bad account all the same.
    type("IBANp", QStringLiteral("bg00"));
    enter();
    EXPECT_EQ(door.texts(), QStringList{QStringLiteral("Невалиден IBAN номер: BG00")});
    EXPECT_EQ(BPlnRecord.IBANp.trimmed(), QStringLiteral("BG00"));
}

// The kind code takes a whole number only: a text that is none, one beyond 16 bits (told as out
// of range), and "1.000" (a thousand as well as one) are told as the box is left, kept for
// correction while the code stays, and stop Save.
TEST_F(FrmBPlnTest, TheKindCodeTellsATextThatIsNoWholeNumberAndKeepsIt) {
    // A good code comes first, so that the checks below can see it survive each refused text.
    type("VidDoc", QStringLiteral("3"));
    enter();
    ASSERT_EQ(BPlnRecord.VidDoc, 3);
    // In "3а" the letter is Cyrillic. "40.000" could be 40000 or 40, and that doubt is what the
    // user is told, even though 40000 alone would be beyond the upper limit of 32767.
    const struct {
        const char* typed;
        const char* what;
    } cases[] = {
        {"99999", "е извън допустимия обхват"},
        {"3а", "не е цяло число"},
        {"1.000", "може да е 1000 или 1"},
        {"40.000", "може да е 40000 или 40"},
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        SCOPED_TRACE(c.typed);
        const QString told = QStringLiteral("Полето „Вид документ“ съдържа „") + typed +
                             QStringLiteral("“, което ") + QString::fromUtf8(c.what) +
                             QStringLiteral(".\r\nВъведете цяло число от -32768 до 32767.");
        door.clear();
        // The refused text stays in the box while the record keeps 3, so from here on screen and
        // record differ until the text is corrected.
        type("VidDoc", typed);
        enter();
        EXPECT_EQ(door.texts(), QStringList{told});
        EXPECT_EQ(text("VidDoc"), typed);
        EXPECT_EQ(BPlnRecord.VidDoc, 3);
        // Cleared so that the message from Save is counted by itself. Save checks the box again
        // and tells the same thing, even though the user was already told on leaving it.
        door.clear();
        choice = 2;
        click("cmdSave");
        EXPECT_EQ(door.texts(), QStringList{told});
        // The table is empty, so a saved order would have got number 1; nothing there means that
        // nothing was written.
        EXPECT_FALSE(BPlnDocuments().read(1).has_value());
    }
    // A correct code typed over the refused one is taken as usual, so the refusal leaves nothing
    // behind.
    type("VidDoc", QStringLiteral("4"));
    enter();
    EXPECT_EQ(BPlnRecord.VidDoc, 4);
}

TEST_F(FrmBPlnTest, SomeBoxesReachTheRecordOnlyWhenLeftAndEnterWalksTheForm) {
    // Typing in these boxes copies nothing until they are left.
    type("VidDoc", QStringLiteral("7"));
    // Typing into the next box moves the focus and so leaves the one before it. Each check
    // therefore stands right after its own box is typed in, before another box is touched.
    EXPECT_EQ(BPlnRecord.VidDoc, 0);
    type("Nareditel", QStringLiteral("Община"));
    EXPECT_TRUE(BPlnRecord.nareditel.trimmed().isEmpty());
    type("period2", QStringLiteral("1.1.2008"));
    EXPECT_EQ(BPlnRecord.period2, storage::zeroDate());
    type("pDate", QStringLiteral("05.03.2008"));
    EXPECT_EQ(BPlnRecord.pDate, storage::zeroDate());
    // Poluchatel reaches the record letter by letter. Moving to it also left pDate, the last box
    // still waiting, so all four held-back values can be checked now.
    type("Poluchatel", QStringLiteral("Иван")); // other boxes copy as typed
    EXPECT_EQ(BPlnRecord.Poluchatel.trimmed(), QStringLiteral("Иван"));
    EXPECT_EQ(BPlnRecord.pDate, QDate(2008, 3, 5));
    EXPECT_EQ(BPlnRecord.period2, QDate(2008, 1, 1));
    EXPECT_EQ(BPlnRecord.VidDoc, 7);
    EXPECT_EQ(BPlnRecord.nareditel.trimmed(), QStringLiteral("Община"));

    // Pairs of a box and the one that Enter leads to. From SEBRA it wraps round to DoBanka.
    const std::vector<std::pair<const char*, const char*>> steps{{"SEBRA", "DoBanka"},
                                                                 {"pDate", "Poluchatel"},
                                                                 {"VidDoc", "DocNum"},
                                                                 {"DocNum", "DocDate"},
                                                                 {"Nareditel", "WorkKod"}};
    for (const auto& [from, to] : steps) {
        focus(from);
        enter();
        QWidget* expected = box(to);
        // In DocNum the focus sits in the line edit inside the combo box, so the parent of the
        // focused widget is accepted too.
        EXPECT_TRUE(QApplication::focusWidget() == expected ||
                    QApplication::focusWidget()->parentWidget() == expected)
            << from;
    }
    // The last pair ended in WorkKod, which is 19 when the boxes are counted in the record's order
    // with DoBanka as 0.
    EXPECT_EQ(screen->CurrentField, 19);
    focus("budjetKod");
    // Enter leaves the box before its colour is read. The two violet boxes are the ones that
    // answer to F2; Bankap stands for the plain white ones.
    enter();
    const QColor violet = ui::bgrColor(0x00EFD2EF);
    EXPECT_EQ(box("budjetKod")->palette().color(QPalette::Base), violet);
    EXPECT_EQ(box("IBANp")->palette().color(QPalette::Base), violet);
    EXPECT_EQ(box("Bankap")->palette().color(QPalette::Base), QColor(255, 255, 255));
}

TEST_F(FrmBPlnTest, TheDocumentKindListSetsTheCodeAndKeepsTheTypedNumber) {
    auto* combo = static_cast<QComboBox*>(box("DocNum"));
    ASSERT_EQ(combo->count(), 7);
    // Positions count from 0 and are not the codes: position 4 holds code 5 and position 6 holds
    // code 9. The code has to be read from the entry's own text.
    EXPECT_EQ(combo->itemText(4), QStringLiteral("5 данъчен партиден номер на имот"));
    focus("DocNum");
    test::typeText(line("DocNum"), QStringLiteral("12345/2008"));
    // Leaves the box first, so the typed number is already in the record when the list is used.
    enter();
    test::pickListEntry(combo, 6); // "9 други"
    // Picking an entry would normally put its text into the combo box. Here only the code at its
    // front is used, for VidDoc, and the number typed earlier stays both on screen and in the
    // record.
    EXPECT_EQ(BPlnRecord.VidDoc, 9);
    EXPECT_EQ(text("VidDoc"), QStringLiteral(" 9"));
    EXPECT_EQ(text("DocNum"), QStringLiteral("12345/2008"));
    EXPECT_EQ(BPlnRecord.DocNum.trimmed(), QStringLiteral("12345/2008"));

    // Saved and read back, since the text of the entry must not slip into the stored order either.
    // The table was empty, so the order is number 1.
    click("cmdSave");
    const auto stored = BPlnDocuments().read(1);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->DocNum.trimmed(), QStringLiteral("12345/2008"));
    EXPECT_EQ(stored->VidDoc, 9);
}

TEST_F(FrmBPlnTest, F2OpensTheReplaceDialogFromThePayeesAccountAndTheBudgetCodeOnly) {
    std::vector<documents::ReplaceRequest> requests;
    // Swaps the real dialog for one that only notes each request, so the test can look at what the
    // screen asks for and then play the dialog's part through writeBack.
    documents::SetReplaceDialogOpener(
        [&requests](const documents::ReplaceRequest& r) { requests.push_back(r); });
    type("IBANp", QStringLiteral("BG80BNBG96611020345678"));
    QTest::keyClick(box("IBANp"), Qt::Key_F2);
    type("budjetKod", QStringLiteral("BU 000123"));
    QTest::keyClick(box("budjetKod"), Qt::Key_F2);
    focus("Poluchatel");
    // Must add nothing: the count of two below is what proves that F2 does nothing in this box.
    QTest::keyClick(box("Poluchatel"), Qt::Key_F2);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].mode, QStringLiteral("3"));
    EXPECT_EQ(requests[0].fieldCode, QStringLiteral("1"));
    EXPECT_EQ(requests[0].startText, QStringLiteral("BG80BNBG96611020345678"));
    EXPECT_EQ(requests[1].fieldCode, QStringLiteral("2"));
    EXPECT_EQ(requests[1].startText, QStringLiteral("BU 000123"));
    // Calls back as the dialog would when the user accepts. The blank at the end is dropped before
    // the text is shown.
    requests[1].writeBack(QStringLiteral("BU 000999 "));
    EXPECT_EQ(text("budjetKod"), QStringLiteral("BU 000999"));
    const auto& fields = documents::BPlnKind().info().replaceFields;
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[1].how, documents::ReplaceHow::Code); // no account check
    // The opener holds a reference to the local `requests`, so it has to be taken out before the
    // test ends.
    documents::SetReplaceDialogOpener({});
}

TEST_F(FrmBPlnTest, SaveNumbersTheFirstOrderOneAndNewAsksInTheFormsOwnWords) {
    type("Poluchatel", QStringLiteral("ТД на НАП"));
    click("cmdSave");
    EXPECT_FALSE(asked); // into an empty table: number 1 without the dialog
    EXPECT_EQ(BPlnRecord.Kod, 1);
    EXPECT_EQ(BPlnDocuments().read(1)->Poluchatel.trimmed(), QStringLiteral("ТД на НАП"));
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Бюджетно Платежно Нареждане No: 1"));

    // Marks the document as one read from the reports file, which Save tells the user about.
    documents::BPlnFromArchive = -1;
    click("cmdSave");
    EXPECT_EQ(door.texts(), QStringList{QStringLiteral("Този документ е от база справки.")});
    door.clear();
    // The answer has to be queued before the click, because the question is asked while the click
    // is being handled.
    door.answer({ui::Answer::Ok});
    click("cmdNew");
    EXPECT_EQ(door.texts(), QStringList{QStringLiteral("Изчиства текущя документ?")});
    EXPECT_EQ(BPlnRecord.Kod, 0);
    // New leaves the currency empty; it is opening the screen that fills in the default one.
    EXPECT_TRUE(text("valuta").isEmpty());
}

TEST_F(FrmBPlnTest, CopyForReportsNumbersApartAndLeavesTheDateOnScreenExactly) {
    // Two orders in the main file make the next number there 3, so the 1 expected below can only
    // come from the reports file.
    BPlnDocuments().write(order(1));
    BPlnDocuments().write(order(2));
    BPlnRecord = order(2, QDate(2008, 2, 29));
    screen->showRecord();
    choice = 2;
    click("cmdBase");
    EXPECT_EQ(saveAsKey, QStringLiteral("Нов запис No:   1")); // the reports file's own number
    ASSERT_TRUE(BPlnDocuments().readSpr(1));
    EXPECT_EQ(BPlnDocuments().readSpr(1)->pDate, QDate(2008, 2, 29));
    // The copy was stored as number 1, yet the record on screen must go on being order 2, or the
    // next Save would reach the wrong order.
    EXPECT_EQ(BPlnRecord.Kod, 2);
    EXPECT_EQ(BPlnRecord.pDate, QDate(2008, 2, 29));

    BPlnRecord = order(2); // undated: the copy carries the work date, the screen none
    screen->showRecord();
    click("cmdBase");
    // The work date goes into the copy alone. The checks after it make sure that neither the
    // record nor the box picks it up, so saving the order later still stores it undated.
    EXPECT_EQ(BPlnDocuments().readSpr(2)->pDate, QDate(2008, 3, 5));
    EXPECT_EQ(BPlnRecord.pDate, storage::zeroDate());
    EXPECT_EQ(text("pDate"), QStringLiteral(" "));
    EXPECT_EQ(BPlnDocuments().main().count(), 2);
}

TEST_F(FrmBPlnTest, ReadAndDeleteUseTheFormsListAndTitle) {
    BPlnDocuments().write(order(1));
    BPlnDocuments().write(order(2));
    // Stands for the line chosen in the list. Only the number at its front matters, and the rest
    // is filler.
    picked = find::NumberField(2) + QStringLiteral(" | x");
    click("cmdRead");
    EXPECT_EQ(pickedKinds.back(), find::kFindBPln);
    EXPECT_EQ(pickCaption, QStringLiteral("Бюджетно Платежно Нареждане"));
    EXPECT_EQ(BPlnRecord.Kod, 2);
    // Reading an order puts the cursor in the amount.
    EXPECT_EQ(QApplication::focusWidget(), box("suma"));

    // Order 2 is on screen when order 1 is chosen for deletion, so the payee checked at the end
    // shows that the deleted order itself was brought up.
    door.answer({ui::Answer::Ok});
    picked = find::NumberField(1) + QStringLiteral(" | x");
    click("cmdDel");
    // Two messages but one queued answer: the first is the question, the second only reports the
    // result.
    ASSERT_EQ(door.texts().size(), 2);
    EXPECT_EQ(door.texts()[0], QStringLiteral("Изтрива: Бюджетно Платежно Нареждане No: 1"));
    EXPECT_EQ(door.texts()[1], QStringLiteral("Бюджетно Платежно Нареждане No: 1 е изтрито.\r\n"
                                              "Данните са на екрана.\r\n"
                                              "Можете да го запишете отново."));
    EXPECT_FALSE(BPlnDocuments().read(1));
    EXPECT_EQ(text("Poluchatel"), QStringLiteral("Получател 1"));
}

TEST_F(FrmBPlnTest, PickersFillThePartiesAndTheCodes) {
    // The values are chosen to be told apart: the bank's town "Русе" against the counterparty's
    // "гр. Русе", and a bank name of 40 letters, longer than DoBanka can hold.
    reference::KlientRow k;
    k.Kod = 4;
    k.KlIme = QStringLiteral("Община Русе");
    k.IBAN = QStringLiteral("BG80BNBG96611020345678");
    k.BankIme = QString(40, QChar(u'Б'));
    k.bgrad = QStringLiteral("Русе");
    k.bstreet = QStringLiteral("ул. Александровска 1");
    k.Grad = QStringLiteral("гр. Русе");
    reference::KlientTable().write(k);
    picked = find::NumberField(4) + QStringLiteral(" | ОБЩИНА");

    door.type({QStringLiteral("false")}); // read as no name: every counterparty
    click("cmdFindP");
    EXPECT_EQ(pickedKinds.back(), find::kFindKlient);
    EXPECT_EQ(pickCaption, QStringLiteral("Контрагенти"));
    EXPECT_TRUE(core::LastSearchText.isEmpty());
    EXPECT_EQ(text("Poluchatel"), QStringLiteral("Община Русе"));
    EXPECT_EQ(text("IBANp"), QStringLiteral("BG80BNBG96611020345678"));
    EXPECT_EQ(text("Bankap"), QString(40, QChar(u'Б')));
    // Picking the payee must leave the ordering party alone.
    EXPECT_TRUE(text("Nareditel").isEmpty());

    // Stands for a cancelled prompt for the name. The list still opens and the pick is used, as
    // the filled boxes below show.
    door.type({std::nullopt});
    click("cmdFindN");
    EXPECT_EQ(text("Nareditel"), QStringLiteral("Община Русе"));
    // The same 40 letters that went whole into Bankap are cut to 35 here.
    EXPECT_EQ(text("DoBanka"), QString(35, QChar(u'Б')));
    EXPECT_EQ(text("Clon"), QStringLiteral("Русе"));
    EXPECT_EQ(text("Adress"), QStringLiteral("ул. Александровска 1"));
    EXPECT_EQ(text("Grad"), QStringLiteral("гр. Русе")); // the counterparty's town
    EXPECT_TRUE(core::SearchText.isEmpty());

    picked = find::NumberField(3) + QStringLiteral(" | 441012345678 | ДАНЪК ВЪРХУ СГРАДИТЕ");
    click("cmdPayp");
    EXPECT_EQ(pickedKinds.back(), find::kFindParagraf);
    EXPECT_TRUE(pickCaption.isEmpty()); // the list keeps its own caption
    // The code chosen has 12 characters. PayType holds 10 and cuts it, while paragraf below takes
    // all of it.
    EXPECT_EQ(text("PayType"), QStringLiteral("4410123456"));
    click("cmdParagraf");
    EXPECT_EQ(text("paragraf"), QStringLiteral("441012345678"));
    picked.clear(); // a cancelled list changes nothing
    click("cmdParagraf");
    EXPECT_EQ(text("paragraf"), QStringLiteral("441012345678"));
}

TEST_F(FrmBPlnTest, DateKeysAndThePeriodKeyThatEndsWithTheMonth) {
    struct Case {
        const char* key;
        QDate picked;
        const char* box;
        QString shown;
        QString periodEnd; // cmdM1 only
    };
    // cmdM1 also sets the end of the period to the last day of the month picked: 15.02.2008 gives
    // 29.02.2008, as 2008 is a leap year. cmdM2 then sets the end by itself, so it has to come
    // after both cmdM1 cases.
    const std::vector<Case> cases{
        {"cmdM1", QDate(2008, 2, 15), "period1", QStringLiteral("15.02.2008"),
         QStringLiteral("29.02.2008")},
        {"cmdM1", QDate(2008, 12, 3), "period1", QStringLiteral("03.12.2008"),
         QStringLiteral("31.12.2008")},
        {"cmdM2", QDate(2008, 1, 31), "period2", QStringLiteral("31.01.2008"), {}},
        {"cmdDateBpln", QDate(2008, 3, 5), "pDate", QStringLiteral("05.03.2008"), {}},
        {"cmdDat", QDate(2007, 12, 31), "DocDate", QStringLiteral("31.12.2007"), {}},
        {"cmdM3", QDate(2008, 3, 6), "WorkDate", QStringLiteral("06.03.2008"), {}},
    };
    for (const auto& c : cases) {
        // Plays the date dialog: true means a date was chosen. Capturing `c` by reference is fine
        // because the function is replaced in the next round and once more after the loop.
        dialogs.runDate = [&c](QDate& d) {
            d = c.picked;
            return true;
        };
        click(c.key);
        EXPECT_EQ(text(c.box), c.shown) << c.key;
        EXPECT_EQ(QApplication::focusWidget(), box(c.box)) << c.key;
        if (!c.periodEnd.isEmpty()) {
            EXPECT_EQ(text("period2"), c.periodEnd);
        }
    }
    EXPECT_EQ(BPlnRecord.WorkDate, QDate(2008, 3, 6));
    dialogs.runDate = [](QDate&) { return false; }; // cancelled: the date stays
    click("cmdM1");
    // Still the date from the second case. The focus was in WorkDate before the click, so the
    // check below shows that a cancelled key moves to its box all the same.
    EXPECT_EQ(text("period1"), QStringLiteral("03.12.2008"));
    EXPECT_EQ(QApplication::focusWidget(), box("period1"));
}

// The activity code holds ten characters and prints in four cells: a code typed longer than
// its cells is asked about before printing, by the caption over them, as any value that cannot
// print whole; „Печатай“ prints its first four, „Отказ“ nothing. A code of four prints without
// a word.
TEST_F(FrmBPlnTest, AnActivityCodeLongerThanItsCellsIsAskedAboutBeforePrinting) {
    // Each answer gives the button to press, the caption the question must name, the text expected
    // in print and, last, a text that must not be there. Empty button and caption mean that no
    // question is expected. In the second case "1234" prints and "5678" must not.
    const struct {
        const char* what;
        QString typed;
        test::PrintAnswered print;
    } cases[] = {
        {"a code that fits", QStringLiteral("1234"), {{}, {}, QStringLiteral("1234")}},
        {"a longer code printed anyway",
         QStringLiteral("123456789a"),
         {QStringLiteral("Печатай"), QStringLiteral("„Код дейност“"), QStringLiteral("1234"),
          QStringLiteral("5678")}},
        {"a longer code not printed",
         QStringLiteral("123456789a"),
         {QStringLiteral("Отказ"), QStringLiteral("„Код дейност“"), {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget* code = box("WorkKod");
        ASSERT_TRUE(test::clickInto(code));
        // Selects what the case before left, so that the new code replaces it and is not added to
        // it.
        QTest::keyClick(code, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(code, c.typed);
        choice = 2; // one copy
        test::expectPrintAnswered(door, screen->key(QStringLiteral("cmdPrint")),
                                  QDir(folder.path()).filePath(QStringLiteral("order.pdf")),
                                  c.print);
        // Cutting to four characters is for the paper alone; the box keeps all ten, whichever
        // button was pressed.
        EXPECT_EQ(text("WorkKod"), c.typed);
    }
}

TEST_F(FrmBPlnTest, NoCaptionIsClipped) {
    // Compared as text, so a failure lists the captions that do not fit.
    EXPECT_EQ(clippedCaptions(), "");
}

TEST_F(FrmBPlnTest, Screenshot) {
    // Skipped unless a folder for the pictures is set, so an ordinary run writes none.
    if (test::screensFolder().isEmpty()) {
        GTEST_SKIP() << "TANDRIL_SCREENS_DIR not set";
    }
    reopenInProgramFonts();
    BPlnRecord = test::SampleBPlnOrder();
    // Replaces the sample's own number 7; showRecord then brings the whole record to the screen,
    // since setting the global alone does not touch the boxes.
    BPlnRecord.Kod = 12;
    screen->showRecord();
    test::saveWindow(*screen, "frmBPln.png");
}

// docs/print: the stored order read back into the screen and printed in two copies on one
// sheet by the print key.
TEST_F(FrmBPlnTest, PrintSample) {
    if (!test::printSamplesWanted()) {
        GTEST_SKIP() << "TANDRIL_PRINT_DIR not set";
    }
    reopenInProgramFonts();
    BPlnDocument d = test::SampleBPlnOrder();
    d.Kod = 12;
    // The last argument answers the question about copies: 1 stands for two copies, as 2 stands
    // for one in the test of the activity code.
    printStoredSample(QStringLiteral("budget-payment-two-copies"), BPlnDocuments(), d, BPlnRecord,
                      1);
}

} // namespace
