/*
 * Describes the print of the four-payment order as a table that pairs each element of the layout
 * with a source of text and a way of filling it. Sources are either boxes of the entry screen or
 * fields of PlnB4Record, read when the source is called, so one table serves one order after
 * another. PlnB4Print joins the table with the layout and a check of the total.
 */
#include "documents/budget_transfer4/plnb4_print.h"

#include "core/number_text.h"
#include "core/text_services.h"
#include "core/text_trim.h"
#include "documents/budget_transfer4/plnb4_print_layout.h"
#include "documents/budget_transfer4/plnb4_record.h"
#include "platform/ui/message_door.h"

namespace tandril::documents {

namespace {

using R = PlnB4Document;

// Three blanks, then the amount with two decimals and a comma; three blanks alone for none.
FillSource amountOf(storage::Currency R::*member) {
    // Trimming before the blanks are added keeps the amount in the fourth place whatever its
    // length: 1250.50 gives three blanks and 1250,50.
    return {{}, [member] {
                return QStringLiteral("   ") +
                       core::trimBlanks(core::FormatRightComma(PlnB4Record.*member, 12, 2));
            }};
}

// The kind's code, or one blank when the payment names no kind.
FillSource kindOf(std::int16_t R::*member) {
    return {{}, [member] {
                const std::int16_t kind = PlnB4Record.*member;
                return kind > 0 ? QString::number(kind) : QStringLiteral(" ");
            }};
}

// Supplies the whole date text; the row using it says which character to print.
FillSource dateOf(QDate R::*member) {
    return {{}, [member] { return core::trimBlanks(core::FormatDate(PlnB4Record.*member)); }};
}

// Where the eight digits of a "dd.mm.yyyy" text stand: two of the day, two of the month, four
// of the year.
constexpr int digitAt[8] = {0, 1, 3, 4, 6, 7, 8, 9};

// Here k runs from 0 to 3. The amount goes to element k + 1 because lv 0 is the total of the
// order, and the VidDoc labels count from 1 as well.
void addBand(std::vector<FillRow>& rows, int k) {
    const R& r = PlnB4Record;
    const PlnB4Payment& p = PlnB4Payments()[std::size_t(k)];
    rows.push_back({PlnB4Element("PayTypep1", k), fromRecord(r, p.PayType), Fill::SpaceOut});
    rows.push_back({PlnB4Element("lv", k + 1), amountOf(p.suma)});
    rows.push_back({PlnB4Element("osnovanie", k), fromRecord(r, p.osnovanie)});
    rows.push_back({PlnB4Element("poiasnenia", k), fromRecord(r, p.poiasnenia)});
    rows.push_back({QStringLiteral("VidDoc%1").arg(k + 1), kindOf(p.VidDoc)});
    rows.push_back({PlnB4Element("DocNum", k), fromRecord(r, p.DocNum)});
    QDate R::*const dates[3] = {p.DocDate, p.periodFrom, p.periodTo};
    // Three dates of eight digits make 24 rows for a payment. In 05.12.2024 the third digit is
    // read at position 3, past the point, and gives the 1 of the month.
    for (int group = 0; group < 3; ++group) {
        for (int digit = 0; digit < 8; ++digit) {
            rows.push_back({PlnB4Element(PlnB4DigitName(group, digit), k), dateOf(dates[group]),
                            Fill::DateDigit, digitAt[digit]});
        }
    }
}

std::vector<FillRow> fillTable() {
    // The third argument is needed only where the layout and the screen spell a name differently,
    // as with valuta and Valuta.
    auto box = [](const char* label, Fill how = Fill::AsIs, const char* name = nullptr) {
        return FillRow{QString::fromLatin1(label),
                       fromBox(QString::fromLatin1(name ? name : label)), how};
    };
    // Day, month and the last two digits of the year of the execution date.
    auto executionDigit = [](const char* label, int at) {
        return FillRow{QString::fromLatin1(label), fromBox(QStringLiteral("WorkDate")),
                       Fill::DateDigit, at};
    };
    std::vector<FillRow> rows{
        box("DoBanka"),
        box("Clon"),
        box("Adress"),
        box("RegNo"),
        box("pDate"),
        box("Poluchatel"),
        box("IBANp", Fill::SpaceOutInFours),
        box("BICp", Fill::SpaceOut),
        box("Bankap"),
        box("PayTypep", Fill::SpaceOut),
        box("valuta", Fill::SpaceOutUpper, "Valuta"),
        {PlnB4Element("lv", 0), amountOf(&R::suma)},
        box("dumi", Fill::Trimmed),
    };
    for (int k = 0; k < 4; ++k) {
        addBand(rows, k);
    }
    // Elements of an initializer list are const, so each row is taken by value and that copy is
    // moved into the table.
    for (FillRow row : {
             box("uridic"),
             box("bulstat", Fill::SpaceOut, "Bulstat"),
             box("egn", Fill::SpaceOut),
             box("LNC", Fill::SpaceOut),
             box("Nareditel", Fill::AsIs, "nareditel"),
             box("IBANn", Fill::SpaceOutInFours),
             box("BICn", Fill::SpaceOut),
             box("PaySystem"),
             box("tax"),
             executionDigit("di1", 0),
             executionDigit("di2", 1),
             executionDigit("mi1", 3),
             executionDigit("mi2", 4),
             executionDigit("gi3", 8),
             executionDigit("gi4", 9),
             box("PayTypen", Fill::SpaceOut),
         }) {
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

// Built at the first call and kept until the program ends, which lets the entry screen hold its
// address.
const DocumentPrint& PlnB4Print() {
    static const DocumentPrint print{
        .layout = [](int) { return PrintPlnB4(); },
        .copies = CopyLayout::OnePerPage,
        .fill = fillTable(),
        .ibanBoxes = {QStringLiteral("IBANp"), QStringLiteral("IBANn")},
        // An order whose total is not the sum of its payments is not printed.
        .checkBeforePrint =
            [] {
                // Tests the record, not the boxes, and false stops the print.
                if (PlnB4TotalHolds(PlnB4Record)) {
                    return true;
                }
                ui::message(QStringLiteral("Общата сума не е равна на сбора от останалите суми."));
                return false;
            },
    };
    return print;
}

} // namespace tandril::documents
