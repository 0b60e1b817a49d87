// The mass-payment entry screen under the offscreen platform: its boxes and their rules, the
// Enter order, the colours that change once a box is left, the commands' texts, the
// counterparty key, the two print keys and no reports side.
#include "support/gui/captions.h"
#include "support/gui/screen_fixture.h"
#include "support/gui/scripted_dialogs.h"
#include "support/gui/widget_helpers.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "app/kinds.h"
#include "core/database.h"
#include "core/dialogs/frm_save.h"
#include "core/dialogs/search_state.h"
#include "core/startup.h"
#include "documents/common/replace_dialog.h"
#include "documents/mass_payment/frm_mass.h"
#include "find/find_kind.h"
#include "find/list_line.h"
#include "platform/gui/fonts.h"
#include "reference/klient_table.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace tandril;
using documents::frmMassPay;
using documents::MassDocument;
using documents::MassDocuments;
using documents::MassRecord;

namespace {

// Drives the mass-payment screen as a user does, by typing, Enter and its keys, then compares the
// boxes with the shared MassRecord, the store and the messages told. A test scripts its answers
// first (picked for the find list, choice for the save question, door for messages) and only then
// clicks. A typed text reaches the record when its box is left, so enter() comes between type()
// and a look at MassRecord. A test that needs a filled record assigns MassRecord and then opens
// the screen again or calls showRecord().
class FrmMassTest : public test::ScreenFixture<frmMassPay> {
protected:
    // The order matters: the record is blanked before open(), because the screen fills its boxes
    // from MassRecord as it opens.
    void SetUp() override {
        ScreenFixture::SetUp();
        // MassRecord is global and outlives a test, so without this a test would start from the
        // order the one before it left.
        MassRecord = MassDocument{};
        // Every caption the find list was opened with, in order.
        dialogs.runPick = [this](std::int16_t kind, const QString& caption) {
            // Kind and caption are added in the same call, so the back() of both lists speaks of
            // the same, latest opening.
            pickedKinds.push_back(kind);
            pickCaptions << caption;
            // Read when the list is opened, not here in SetUp, so a test may set picked at any
            // time before its click.
            return picked;
        };
        open();
    }

    // Replaces the text of a box but does not leave it, so nothing is normalised yet; the caller
    // presses enter() for that. The name must be that of a QLineEdit, as the cast is not checked.
    void type(const char* name, const QString& t) {
        focus(name);
        static_cast<QLineEdit*>(box(name))->selectAll();
        test::typeText(box(name), t);
    }
    // Holds only a number, an orderer and a currency. BGN differs from the BGL the screen puts in
    // a blank field, so the two can be told apart.
    static MassDocument order(std::int32_t kod) {
        MassDocument d;
        d.Kod = kod;
        d.nareditel = QStringLiteral("НАРЕДИТЕЛ %1").arg(kod);
        d.Valuta = QStringLiteral("BGN");
        return d;
    }

    // Runs parallel to pickedKinds, one entry for each opening of the find list.
    QStringList pickCaptions;
};

// The record is blank at the first opening, so BGL comes from the screen; the second opening has
// EUR in the record, which must survive.
TEST_F(FrmMassTest, OpensWithItsKeysAndTheCurrencyOnlyInABlankField) {
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Преводно нареждане за масово плащане No: 0"));
    EXPECT_EQ(text("Valuta"), QStringLiteral("BGL"));
    EXPECT_EQ(screen->key(QStringLiteral("cmdBase")), nullptr); // no reports side
    EXPECT_EQ(screen->key(QStringLiteral("cmdPrint"))->toolTip(), QStringLiteral("Печата НМП"));
    EXPECT_EQ(screen->key(QStringLiteral("cmdPrintDekl"))->toolTip(),
              QStringLiteral("Печата Декларация"));
    // The keys stand side by side, the missing one leaving no gap.
    const QToolButton* save = screen->key(QStringLiteral("cmdSave"));
    // The distance between the left edges equals the width of one key, give or take a pixel, so
    // cmdDel begins where cmdSave ends.
    EXPECT_NEAR(screen->key(QStringLiteral("cmdDel"))->x() - save->x(), save->width(), 1);

    screen->close();
    // Assigned between close and open, since the new number and currency are picked up by opening.
    MassRecord = order(3);
    MassRecord.Valuta = QStringLiteral("EUR");
    open();
    EXPECT_EQ(text("Valuta"), QStringLiteral("EUR"));
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Преводно нареждане за масово плащане No: 3"));
}

// The cases run in order on one record, so each starts from what the last left in its box. The
// zeros between the amounts empty the box, so the next amount can't pass on an old text. Cuts show
// the field lengths: 13 characters of BICn become 11, 26 of paper become 20, 12 of kontrol become
// 10.
TEST_F(FrmMassTest, TypedTextIsCutToItsFieldAndNormalisedWhenTheBoxIsLeft) {
    const struct {
        const char* box;
        QString typed;
        QString shown;
    } cases[] = {
        {"pDate", QStringLiteral("5/3/2008"), QStringLiteral("05.03.2008")},
        {"pDate", QStringLiteral("050308"), QStringLiteral("05.03.2008")},
        {"pDate", QStringLiteral(" "), QString()}, // emptied
        {"nareditel", QStringLiteral("  лумбрат еоод"), QStringLiteral("  ЛУМБРАТ ЕООД")},
        {"Valuta", QStringLiteral("eur"), QStringLiteral("EUR")},
        {"BICn", QStringLiteral("UNCRBGSFXXXZZ"), QStringLiteral("UNCRBGSFXXX")},
        {"paper", QStringLiteral("дванадесет листа хартия А4"),
         QStringLiteral("дванадесет листа хар")},
        {"kaseta", QStringLiteral("  DLT IV  "), QStringLiteral("DLT IV")},
        {"kontrol", QStringLiteral("A1B2C3D4E5F6"), QStringLiteral("A1B2C3D4E5")},
        {"suma", QStringLiteral("1234.5"), QStringLiteral("1234,50")},
        {"suma", QStringLiteral("0"), QString()},
        {"suma", QStringLiteral("1.234,50"), QStringLiteral("1234,50")}, // grouped as written
        {"suma", QStringLiteral("0"), QString()},
        {"rows", QStringLiteral("2,0"), QStringLiteral("2")},
        {"rows", QStringLiteral("1250"), QStringLiteral("1250")},
        {"rows", QStringLiteral("0"), QString()},
    };
    for (const auto& c : cases) {
        type(c.box, c.typed);
        // Enter leaves the box, and it is leaving that cuts and normalises the text.
        enter();
        EXPECT_EQ(text(c.box), c.shown) << c.box << " " << c.typed.toStdString();
    }
    EXPECT_EQ(MassRecord.pDate.trimmed(), QString()); // emptied: the field is blank
    EXPECT_EQ(MassRecord.BICn.full(), QStringLiteral("UNCRBGSFXXX"));
    // The last case for rows and the last for suma both type 0, which shows as an empty box and is
    // held as zero.
    EXPECT_EQ(MassRecord.rows, 0);
    EXPECT_EQ(MassRecord.suma, storage::Currency());
    EXPECT_TRUE(door.messages().empty());
}

// An emptied box keeps the number; a text that is no whole number as a whole is told once and
// kept for correction, the number staying, and Save stops until it is mended.
TEST_F(FrmMassTest, ARowCountThatIsNoWholeNumberAsAWholeKeepsTheNumberTheOrderHad) {
    // 1250 is the number each case below must leave in the record, whatever stands in the box.
    type("rows", QStringLiteral("1250"));
    enter();
    EXPECT_EQ(MassRecord.rows, 1250);
    const struct {
        const char* typed;
        const char* what; // why it is no number of rows
    } cases[] = {
        {"", ""},
        {"abc", "не е цяло число"},
        {"12abc", "не е цяло число"},
        {"40000", "е извън допустимия обхват"},
        {"12 3", "не е цяло число"},
        {"2,7", "не е цяло число"},
        {"2.7", "не е цяло число"},
    };
    for (const auto& [typed, what] : cases) {
        SCOPED_TRACE(typed);
        door.clear();
        focus("rows");
        static_cast<QLineEdit*>(box("rows"))->selectAll();
        // For the empty case this key alone changes the box, since typing an empty text sends no
        // characters.
        QTest::keyClick(box("rows"), Qt::Key_Backspace);
        test::typeText(box("rows"), QString::fromLatin1(typed));
        // Checked before the box is left: the box takes letters and blanks as typed, and the
        // judgement comes only on leaving.
        EXPECT_EQ(text("rows"), QString::fromLatin1(typed));
        enter();
        EXPECT_EQ(MassRecord.rows, 1250);
        // Emptied, the box gets its 1250 back on leaving and nothing is told, so the checks for a
        // refused text don't apply.
        if (*typed == '\0') {
            EXPECT_EQ(text("rows"), QStringLiteral("1250"));
            EXPECT_TRUE(door.texts().isEmpty());
            continue;
        }
        // The expected text is built once because leaving the box and Save must tell the same. For
        // 40000 the reason is the range, as it is whole but above 32767; for the others it is that
        // they are no whole number.
        const QString told = QStringLiteral("Полето „Брой редове“ съдържа „") +
                             QString::fromLatin1(typed) + QStringLiteral("“, което ") +
                             QString::fromUtf8(what) +
                             QStringLiteral(".\r\nВъведете цяло число от -32768 до 32767.");
        EXPECT_EQ(door.texts(), QStringList{told});
        EXPECT_EQ(text("rows"), QString::fromLatin1(typed));
        door.clear();
        // The choice would save under a new number if the question were reached, so an empty store
        // shows that the text stopped Save before it.
        choice = 2;
        click("cmdSave");
        EXPECT_EQ(door.texts(), QStringList{told});
        EXPECT_FALSE(MassDocuments().read(1).has_value());
    }
    // With a readable number the same choice goes through, and the order is stored as number 1.
    type("rows", QStringLiteral("1250"));
    enter();
    click("cmdSave");
    ASSERT_TRUE(MassDocuments().read(1).has_value());
    EXPECT_EQ(MassDocuments().read(1)->rows, 1250);

    // Blanks around a number are dropped, while the blank inside "12 3" above makes it no number.
    type("rows", QStringLiteral(" 36 "));
    enter();
    EXPECT_EQ(text("rows"), QStringLiteral("36"));
    EXPECT_EQ(MassRecord.rows, 36);
}

// The list names DoBanka again at its end, so sixteen presses of Enter visit each box and come
// back to the first.
TEST_F(FrmMassTest, EnterWalksTheSixteenBoxesAndTheLastThreeChangeColourOnceLeft) {
    const char* order[] = {"DoBanka", "Clon",      "Adress", "Grad",    "pDate",  "IBANn",
                           "BICn",    "nareditel", "Valuta", "suma",    "paper",  "disk",
                           "lenta",   "kaseta",    "rows",   "kontrol", "DoBanka"};
    focus("DoBanka");
    // Starts at 1 because the box at 0 already has the focus.
    for (std::size_t i = 1; i < std::size(order); ++i) {
        enter();
        EXPECT_EQ(QApplication::focusWidget(), box(order[i])) << order[i];
    }
    const QColor shade(0x99, 0xFF, 0xFF);
    const QColor white(255, 255, 255);
    // By now each box has been left once, so these are the colours after leaving: kaseta is
    // shaded, rows and kontrol are white.
    EXPECT_EQ(box("kaseta")->palette().color(QPalette::Base), shade);
    EXPECT_EQ(box("rows")->palette().color(QPalette::Base), white);
    EXPECT_EQ(box("kontrol")->palette().color(QPalette::Base), white);
    EXPECT_EQ(box("IBANn")->palette().color(QPalette::Base), shade);

    // F2 opens nothing on this screen.
    std::vector<documents::ReplaceRequest> requests;
    documents::SetReplaceDialogOpener(
        [&requests](const documents::ReplaceRequest& r) { requests.push_back(r); });
    focus("IBANn");
    QTest::keyClick(box("IBANn"), Qt::Key_F2);
    EXPECT_TRUE(requests.empty());
    // The opener holds a reference to the local requests, so it must be taken out before the test
    // returns.
    documents::SetReplaceDialogOpener({});
}

// Two orders are stored so that number 2 can be read and deleted while number 1 stays taken for
// the save at the end. The steps build on each other and can't be reordered.
TEST_F(FrmMassTest, CommandsSpeakOfTheMassPaymentOrder) {
    MassDocuments().write(order(1));
    MassDocuments().write(order(2));

    // The line of the find list begins with the order's number, and that number decides which
    // order is read.
    picked = find::NumberField(2) + QStringLiteral(" | x");
    click("cmdRead");
    EXPECT_EQ(pickedKinds.back(), find::kFindMass);
    EXPECT_EQ(pickCaptions.back(), QStringLiteral("Преводно нареждане за за масово плащане"));
    EXPECT_EQ(MassRecord.Kod, 2);
    EXPECT_EQ(QApplication::focusWidget(), box("suma"));

    // One Ok serves the two messages below: the first comes before the deletion, the second
    // reports it done.
    door.answer({ui::Answer::Ok});
    click("cmdDel");
    EXPECT_EQ(pickCaptions.back(), QStringLiteral("Преводно нареждане за масово плащане"));
    ASSERT_EQ(door.messages().size(), 2u);
    EXPECT_EQ(door.texts()[0],
              QStringLiteral("Изтрива: Преводно нареждане за масово плащане No: 2"));
    EXPECT_EQ(door.texts()[1],
              QStringLiteral("Преводно нареждане за масово плащане No: 2 е изтрито.\r\n"
                             "Данните са на екрана.\r\nМожете да го запишете отново."));
    EXPECT_FALSE(MassDocuments().read(2));

    // Drops the two messages of the deletion, so the comparison below sees only what cmdNew asks.
    door.clear();
    door.answer({ui::Answer::Ok});
    click("cmdNew");
    EXPECT_EQ(door.texts(), QStringList{QStringLiteral("Изчиства текущя документ?")});
    EXPECT_EQ(MassRecord.Kod, 0);
    // cmdNew leaves the currency empty, unlike opening the screen on a blank record, which shows
    // BGL.
    EXPECT_TRUE(text("Valuta").isEmpty());

    choice = 2; // numbers 1 taken: only a new number is offered
    click("cmdSave");
    EXPECT_TRUE(saveKey.isEmpty());
    // Number 2 is free again after the deletion, so it is the next one after the stored number 1.
    EXPECT_EQ(saveAsKey, QStringLiteral("Нов запис No:   2"));
    EXPECT_EQ(MassRecord.Kod, 2);
}

// One counterparty row fills both sides: its name and Grad go to the orderer, its BankIme, bgrad
// and bstreet to the bank's boxes.
TEST_F(FrmMassTest, TheCounterpartyFillsTheOrdererAndItsBankWithAnElevenCharacterBic) {
    reference::KlientRow k;
    k.Kod = 4;
    k.KlIme = QStringLiteral("Агро Трейд ООД");
    k.IBAN = QStringLiteral("BG80BNBG96611020345678");
    k.BIC = QStringLiteral("BNBGBGSDXXX");
    k.BankIme = QStringLiteral("Българска народна банка");
    k.bgrad = QStringLiteral("София");
    k.bstreet = QStringLiteral("пл. Княз Александър I 1");
    k.Grad = QStringLiteral("Пловдив");
    reference::KlientTable().write(k);
    // The number must match k.Kod above, as the row is looked up by it.
    picked = find::NumberField(4) + QStringLiteral(" | АГРО");
    door.type({std::nullopt});
    click("cmdFindN");
    EXPECT_EQ(pickCaptions.back(), QStringLiteral("Контрагенти"));
    // The name keeps its small letters here, while the same box turns typed text into capitals.
    EXPECT_EQ(text("nareditel"), QStringLiteral("Агро Трейд ООД"));
    EXPECT_EQ(text("DoBanka"), QStringLiteral("Българска народна банка"));
    EXPECT_EQ(text("Clon"), QStringLiteral("София"));
    EXPECT_EQ(text("Adress"), QStringLiteral("пл. Княз Александър I 1"));
    EXPECT_EQ(text("Grad"), QStringLiteral("Пловдив"));
    EXPECT_EQ(text("IBANn"), QStringLiteral("BG80BNBG96611020345678"));
    EXPECT_EQ(text("BICn"), QStringLiteral("BNBGBGSDXXX"));

    dialogs.runDate = [](QDate& d) {
        d = QDate(2008, 3, 7);
        // True stands for a day that was picked, so the value put in d is taken over.
        return true;
    };
    click("cmdDat");
    EXPECT_EQ(text("pDate"), QStringLiteral("07.03.2008"));
    EXPECT_EQ(MassRecord.pDate.trimmed(), QStringLiteral("07.03.2008"));
}

TEST_F(FrmMassTest, NoCaptionIsClipped) {
    // Whether a caption fits depends on the font, so the screen is made again in the program's
    // fonts before measuring.
    reopenInProgramFonts();
    const QStringList clipped = test::clippedCaptions(*screen);
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join(u'\n').toStdString();
}

// The order of the picture and the printed samples.
MassDocument sampleMassOrder() {
    MassDocument r;
    r.Kod = 7;
    r.DoBanka = QStringLiteral("Обединена българска банка");
    r.Clon = QStringLiteral("Витоша");
    r.Adress = QStringLiteral("бул. Витоша 89");
    r.Grad = QStringLiteral("София");
    r.pDate = QStringLiteral("05.03.2008");
    r.IBANn = QStringLiteral("BG80BNBG96611020345678");
    r.BICn = QStringLiteral("UBBSBGSF");
    r.nareditel = QStringLiteral("ЛУМБРАТ ЕООД");
    r.Valuta = QStringLiteral("BGN");
    r.suma = storage::Currency::fromUnits(25430);
    r.paper = QStringLiteral("12");
    r.disk = QStringLiteral("3,5 инча");
    r.lenta = QStringLiteral("DAT");
    r.kaseta = QStringLiteral("DLT IV");
    r.rows = 1250;
    r.kontrol = QStringLiteral("A1B2C3D4E5");
    return r;
}

TEST_F(FrmMassTest, Screenshot) {
    const QString dir = qEnvironmentVariable("TANDRIL_SCREENS_DIR");
    if (dir.isEmpty()) {
        GTEST_SKIP() << "TANDRIL_SCREENS_DIR not set";
    }
    // The screen is made anew once the fonts are mapped, as the program maps them first.
    reopenInProgramFonts();
    MassRecord = sampleMassOrder();
    // The screen is already open when the record is assigned, so the boxes have to be told to show
    // it.
    screen->showRecord();
    // Lets pending layout and paint events run, so the picture shows the filled boxes.
    QApplication::processEvents();
    // The folder must already exist, as saving a picture does not create it.
    ASSERT_TRUE(screen->grab().save(QDir(dir).filePath(QStringLiteral("frmMassPay.png"))));
}

// docs/print: the stored order read back into the screen, and printed with its declaration in
// two copies on one sheet each, by their print keys.
TEST_F(FrmMassTest, PrintSample) {
    if (!test::printSamplesWanted()) {
        GTEST_SKIP() << "TANDRIL_PRINT_DIR not set";
    }
    reopenInProgramFonts();
    printStoredSample(QStringLiteral("mass-payment-two-copies"), MassDocuments(), sampleMassOrder(),
                      MassRecord, 1);
    // Comes after the order's sample, which has read the stored order into the screen; the
    // declaration is printed from those same boxes.
    test::printSampleByKey(QStringLiteral("mass-declaration-two-copies"),
                           screen->key(QStringLiteral("cmdPrintDekl")));
}

} // namespace
