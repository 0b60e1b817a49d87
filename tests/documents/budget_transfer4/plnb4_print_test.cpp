// The printed four-payment order: the fill of the header and of the four payment bands (their
// amounts and date digits), one sheet a copy and the total check that stops the print.
#include "documents/budget_transfer4/plnb4_print.h"
#include "documents/budget_transfer4/plnb4_print_layout.h"
#include "documents/budget_transfer4/plnb4_record.h"
#include "documents/budget_transfer4/plnb4_sample.h"
#include "support/scripted_door.h"

#include "core/text_services.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tandril::documents {
namespace {

using print::Copies;
using print::PrintPage;
using storage::Currency;

// The screen's boxes as the print takes them (after both windows were copied into the record).
BoxTexts headerBoxes() {
    // The keys are the names of the screen's boxes, and some differ from the labels in case alone:
    // Valuta fills valuta, nareditel fills Nareditel. The values are raw on purpose, with a
    // lower-case currency and blanks around the words, so that the fill has something to tidy.
    return {{"DoBanka", "Българска народна банка"},
            {"Clon", "Централно управление"},
            {"Adress", "пл. Княз Александър I 1"},
            {"RegNo", "0012-2008"},
            {"pDate", "05 март 2008 г."},
            {"Poluchatel", "ТД на НАП София"},
            {"IBANp", "BG80BNBG96611020345678"},
            {"BICp", "BNBGBGSD"},
            {"Bankap", "БНБ"},
            {"PayTypep", "442100"},
            {"Valuta", "bgn"},
            {"dumi", " Сто лв. "},
            {"uridic", "Витоша Консулт ЕООД"},
            {"Bulstat", "831641791"},
            {"egn", ""},
            {"LNC", ""},
            {"nareditel", "Витоша Консулт ЕООД"},
            {"IBANn", "BG18RZBB91550123456789"},
            {"BICn", "UNCRBGSF"},
            {"PaySystem", "БИСЕРА"},
            {"tax", "1"},
            {"WorkDate", "15.08.2008"},
            {"PayTypen", "442100"}};
}

// Payment 1 whole, payment 2 with an amount, a kind and one date, payment 3 empty, payment 4
// with the widest amount that fits.
PlnB4Document fourPayments() {
    const QDate none = storage::zeroDate();
    // Amounts are given as whole units and ten-thousandths: 20 and 5000 is 20,50, and 123456789
    // and 1200 is 123456789,12. Unused dates take the zero date.
    const test::PaymentSample payments[4] = {
        {"110000", 100, 0, "Данък", "", 1, "12/2008", QDate(2008, 3, 5), QDate(2008, 2, 1),
         QDate(2008, 2, 29)},
        {"", 20, 5000, "", "", 9, "", none, none, QDate(2009, 12, 31)},
        {"", 0, 0, "", "", 0, "", none, none, none},
        {"", 123456789, 1200, "Последно", "", 0, "", none, none, none},
    };
    PlnB4Document d;
    for (int k = 0; k < 4; ++k) {
        test::fillPayment(d, k, payments[k]);
    }
    // Has to follow the loop, since it adds up the amounts just filled in: 100 + 20,50 + 0 +
    // 123456789,12 = 123456909,62. PlnB4Total gives an optional, and these amounts are far from
    // its limit.
    d.suma = *PlnB4Total(PlnB4Amounts(d));
    return d;
}

PrintPage filled(Copies copies = Copies::One, std::size_t sheets = 1) {
    // The header comes in as box texts, but the payments are read from the global PlnB4Record, so
    // a test has to set that record before it calls this.
    const auto pages = FillDocument(PlnB4Print(), headerBoxes(),
                                    PrintOptions{0, copies, true, print::twipsPerPixelAt(600)});
    EXPECT_EQ(pages.size(), sheets);
    // The caller gets the first sheet; the number of sheets has been checked just before.
    return pages.front();
}

QString textOf(const PrintPage& page, const QString& name) {
    // find gives a null pointer for an unknown name. That is recorded as a failure with the name
    // in it, and an empty text lets the rest of the test run on.
    const print::Element* e = page.find(name, 0);
    if (!e) {
        ADD_FAILURE() << "no element " << name.toStdString();
        return {};
    }
    return e->text;
}

// The eight digit cells of one date of band k (group 0 the document date, 1 and 2 the period).
QString digits(const PrintPage& page, int group, int k) {
    QString out;
    for (int digit = 0; digit < 8; ++digit) {
        const QString cell = textOf(page, PlnB4Element(PlnB4DigitName(group, digit), k));
        // An empty cell shows as an underscore, so the result keeps its place for each digit and a
        // half-filled date can be told from a missing one.
        out += cell.isEmpty() ? QStringLiteral("_") : cell;
    }
    return out;
}

TEST(PlnB4PrintFill, TheFourBandsCarryTheirAmountsKindsAndDateDigits) {
    // The fill reads this global, so it is set before filled() is called.
    PlnB4Record = fourPayments();
    const PrintPage page = filled();
    EXPECT_EQ(textOf(page, PlnB4Element("lv", 0)), QStringLiteral("   123456909,62"));
    // Three blanks lead each amount. Payment 3 is zero and leaves just the blanks, with no 0,00
    // printed.
    const QString amounts[] = {"   100,00", "   20,50", "   ", "   123456789,12"};
    // A kind of 0 means none was chosen and prints as a blank, for payments 3 and 4.
    const QString kinds[] = {"1", "9", " ", " "};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(textOf(page, PlnB4Element("lv", k + 1)), amounts[k]);
        EXPECT_EQ(textOf(page, QStringLiteral("VidDoc%1").arg(k + 1)), kinds[k]);
    }
    EXPECT_EQ(digits(page, 0, 0), QStringLiteral("05032008"));
    EXPECT_EQ(digits(page, 1, 0), QStringLiteral("01022008"));
    EXPECT_EQ(digits(page, 2, 0), QStringLiteral("29022008"));
    // Payment 2 has an end of period without a start or a document date, so the three dates are
    // filled independently of one another.
    EXPECT_EQ(digits(page, 2, 1), QStringLiteral("31122009"));
    EXPECT_EQ(digits(page, 0, 1), QStringLiteral("________")); // no date: empty cells
    EXPECT_EQ(digits(page, 1, 2), QStringLiteral("________"));
    // The payment type is spaced out like the codes of the header, with a blank after the last
    // digit too.
    EXPECT_EQ(textOf(page, PlnB4Element("PayTypep1", 0)), QStringLiteral("1 1 0 0 0 0 "));
    EXPECT_EQ(textOf(page, PlnB4Element("osnovanie", 3)), QStringLiteral("Последно"));
    EXPECT_EQ(textOf(page, PlnB4Element("DocNum", 0)), QStringLiteral("12/2008"));

    // The header and the footer from the screen's boxes.
    const std::pair<const char*, const char*> header[] = {
        {"IBANp", "B G 8 0   B N B G   9 6 6 1   1 0 2 0   3 4 5 6   7 8 "},
        {"valuta", "B G N "},
        {"PayTypep", "4 4 2 1 0 0 "},
        {"dumi", "Сто лв."},
        {"bulstat", "8 3 1 6 4 1 7 9 1 "},
        {"egn", ""},
        {"Nareditel", "Витоша Консулт ЕООД"},
        {"di1", "1"},
        {"di2", "5"},
        {"mi1", "0"},
        {"mi2", "8"},
        {"gi3", "0"},
        {"gi4", "8"},
    };
    // The expected texts show what the fill does on the way: codes are spaced out, bgn becomes
    // upper case, the words lose their outer blanks, and an empty box stays empty. The execution
    // date 15.08.2008 goes into six cells as 1 5 0 8 0 8, the year by its last two digits.
    for (const auto& [label, text] : header) {
        EXPECT_EQ(textOf(page, QString::fromLatin1(label)), QString::fromUtf8(text)) << label;
    }
}

TEST(PlnB4PrintFill, AnAmountTooWideForItsBoxSaysSoAndTwoCopiesAreTwoSheets) {
    PlnB4Record = fourPayments();
    // Ten whole digits, one more than the widest amount that still prints as a number.
    PlnB4Record.suma4 = Currency::fromUnits(1234567890);
    // Keeps the total in step with the new amount. Payment 3 is zero in this sample and can be
    // left out of the sum.
    PlnB4Record.suma = PlnB4Record.suma1 + PlnB4Record.suma2 + PlnB4Record.suma4;
    const PrintPage page = filled(Copies::Two, 2);
    EXPECT_EQ(textOf(page, PlnB4Element("lv", 4)), QStringLiteral("   Препълва"));
    EXPECT_EQ(page.height, 16500);
    // The second copy is a sheet of its own and not a second half of this one, so nothing here is
    // marked as copy 1.
    for (const print::Element& e : page.elements) {
        EXPECT_EQ(e.copy, 0) << "one copy a sheet";
    }
}

TEST(PlnB4PrintOrder, ATotalThatIsNotTheSumIsRefusedBeforeTheCopiesQuestion) {
    test::ScriptedDoor door;
    PlnB4Record = fourPayments();
    // Off by the smallest step the amount type can hold, which no printed figure with two decimals
    // would show.
    PlnB4Record.suma = PlnB4Record.suma + Currency::fromRaw(1);
    BoxTexts boxes = headerBoxes();
    // An IBAN that fails its check brings a message but does not end the print; the total check
    // still runs after it.
    boxes["IBANp"] = "BG00";
    bool asked = false;
    PrintDocument(PlnB4Print(), boxes, 0, true,
                  print::PrinterTarget{"никакъв", QPageLayout::Portrait, {}},
                  [&]() -> std::optional<Copies> {
                      // The flag tells whether the question was reached at all, whatever the
                      // answer.
                      asked = true;
                      return std::nullopt;
                  });
    EXPECT_FALSE(asked);
    // The order matters: the IBAN message comes first, then the refusal over the total.
    EXPECT_EQ(door.texts(),
              (QStringList{QStringLiteral("Невалиден IBAN номер: BG00"),
                           QStringLiteral("Общата сума не е равна на сбора от останалите суми.")}));

    // The sum is exact: the same total prints.
    door.clear();
    // Takes the same step away again. Amounts are whole numbers of that step, so the total is
    // exactly the sum once more.
    PlnB4Record.suma = PlnB4Record.suma - Currency::fromRaw(1);
    QTemporaryDir dir;
    const QString file = dir.filePath("printed.pdf");
    // The target now carries a file path, and the page is written there.
    PrintDocument(PlnB4Print(), headerBoxes(), 0, true,
                  print::PrinterTarget{{}, QPageLayout::Landscape, file},
                  [] { return std::optional<Copies>(Copies::One); });
    EXPECT_TRUE(door.messages().empty());
    EXPECT_TRUE(QFile::exists(file));
}

TEST(PlnB4Total, IsTheExactSumOfTheFourAmountsOrNothingOutOfRange) {
    // The largest raw value the type can hold, so one more step is out of range.
    const auto max = Currency::fromRaw(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(PlnB4Total({Currency::fromUnits(100), Currency::fromUnits(20),
                          Currency::fromUnits(30), Currency()}),
              Currency::fromUnits(150));
    // A negative amount is a valid term, and so is a negative total.
    EXPECT_EQ(PlnB4Total({Currency::fromUnits(-5), Currency(), Currency(), Currency()}),
              Currency::fromUnits(-5));
    // A sum beyond the range gives an empty optional and does not wrap round to a negative total.
    EXPECT_FALSE(PlnB4Total({max, Currency::fromRaw(1), Currency(), Currency()}).has_value());
    PlnB4Document d = fourPayments();
    EXPECT_TRUE(PlnB4TotalHolds(d));
    d.suma4 = max;
    // The other payments push the sum past the range. Without a sum the comparison fails, so the
    // stored total cannot hold.
    EXPECT_FALSE(PlnB4TotalHolds(d));
}

} // namespace
} // namespace tandril::documents
