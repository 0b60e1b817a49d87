/*
 * Describes the print job of the foreign-currency transfer order: which layout to draw, how many
 * copies go on a page and what each named element of the layout receives. Each fill row pairs an
 * element name from PrintPlnM with a source, either an entry box or a field of PlnMRecord, and
 * with a Fill rule that turns the value into text or a tick. The table and the layout meet through
 * these names, so an element renamed in one must be renamed in the other.
 */
#include "documents/foreign_currency/plnm_print.h"

#include "documents/foreign_currency/plnm_print_layout.h"
#include "documents/foreign_currency/plnm_record.h"

namespace tandril::documents {

namespace {

using R = PlnMDocument;

std::vector<FillRow> fillTable() {
    const R& r = PlnMRecord;
    // One character of the date into its cell: the day, the month and the year.
    auto cell = [](const char* label, FillSource from, int at) {
        // With a box text such as 05.11.2024, positions 0 and 1 give the day, 3 and 4 the month,
        // and 8 and 9 the last two digits of the year; 2 and 5 are the dots, and the century at 6
        // and 7 has no cell.
        return FillRow{QString::fromLatin1(label), std::move(from), Fill::DateDigit, at};
    };
    const FillSource date = fromBox(QStringLiteral("workDate"));
    const FillSource countryN = fromRecord(r, &R::countryN);
    const FillSource countryP = fromRecord(r, &R::countryP);
    // A charges option picked on the screen is in the record at once.
    auto ticked = [&r](const char* label, std::int16_t R::*field) {
        // A charges field holds -1 when chosen, so the tick is tied to "not 0"; a test for 1, as
        // Express has, would leave all three squares empty.
        return FillRow{QString::fromLatin1(label), fromRecord(r, field), Fill::CheckedUnless, 0};
    };
    std::vector<FillRow> rows{
        boxRow("Centre"),
        boxRow("Adress"),
        boxRow("pDate"),
        boxRow("Poluchatel"),
        boxRow("Addressp"),
        boxRow("IBANp", Fill::SpaceOutInFours),
        boxRow("BICp", Fill::SpaceOut),
        boxRow("Bankap"),
        boxRow("BankAdr"),
        boxRow("CorespBank"),
        boxRow("valuta", Fill::SpaceOutUpper),
        {QStringLiteral("suma"), fromBox(QStringLiteral("suma")), Fill::AmountLeading, 3},
        boxRow("SumNul", Fill::ShownWithoutAmount, "suma"),
        boxRow("slovom", Fill::Trimmed, "Slovom"),
        boxRow("osnovanie", Fill::AsIs, "Osnovanie"),
        boxRow("nareditel", Fill::AsIs, "Nareditel"),
        boxRow("NarAddress"),
        boxRow("Bulstat"),
        boxRow("IBANn", Fill::SpaceOutInFours),
        boxRow("BICn", Fill::SpaceOut),
        ticked("OUR", &R::OUR),
        ticked("SHA", &R::SHA),
        ticked("BEN", &R::BEN),
        {QStringLiteral("Express"), fromBox(QStringLiteral("Express")), Fill::CheckedWhen, 1},
        cell("di1", date, 0),
        cell("di2", date, 1),
        cell("mi1", date, 3),
        cell("mi2", date, 4),
        cell("gi3", date, 8),
        cell("gi4", date, 9),
        // Part two, from the record.
        {QStringLiteral("Checkn1"), fromRecord(r, &R::narMode), Fill::CheckedWhen, 0},
        {QStringLiteral("Checkn2"), fromRecord(r, &R::narMode), Fill::CheckedUnless, 0},
        {QStringLiteral("Checkp1"), fromRecord(r, &R::polMode), Fill::CheckedWhen, 0},
        {QStringLiteral("Checkp2"), fromRecord(r, &R::polMode), Fill::CheckedUnless, 0},
        {QStringLiteral("adressN"), fromRecord(r, &R::adressN), Fill::Trimmed},
        {QStringLiteral("adressP"), fromRecord(r, &R::adressP), Fill::Trimmed},
        {QStringLiteral("note"), fromRecord(r, &R::Note), Fill::Trimmed},
        {QStringLiteral("BNBno"), fromRecord(r, &R::BNBno), Fill::SpaceOut},
    };
    // Each country's code in its three cells.
    for (const auto& countryCells : {CellRow({"countryN1", "countryN2", "countryN3"}, countryN),
                                     CellRow({"countryP1", "countryP2", "countryP3"}, countryP)}) {
        rows.insert(rows.end(), countryCells.begin(), countryCells.end());
    }
    return rows;
}

} // namespace

const DocumentPrint& PlnMPrint() {
    // Built once, on the first call, and then kept, so a row has to hold the way to a value and
    // not the value of the order then on screen.
    static const DocumentPrint print{
        .layout = [](int) { return PrintPlnM(); },
        .copies = CopyLayout::OnePerPage,
        .fill = fillTable(),
        .ibanBoxes = {QStringLiteral("IBANp"), QStringLiteral("IBANn")},
    };
    return print;
}

} // namespace tandril::documents
