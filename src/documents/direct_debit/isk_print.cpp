/*
 * Pairs the order's two page layouts with one table that says how each printed field is filled.
 * The names in the table must match those of the elements in the layouts.
 */
#include "documents/direct_debit/isk_print.h"

#include "documents/common/gui/order_print.h"
#include "documents/direct_debit/isk_print_layout.h"
#include "documents/direct_debit/isk_record.h"

namespace tandril::documents {

namespace {

// The amount is followed by three blanks that keep it clear of the right edge of its box.
std::vector<FillRow> fillTable() {
    std::vector<FillRow> rows =
        BoxesFilled(Fill::AsIs, {"DoBanka", "Clon", "Adress", "Grad", "pDate", "Platec", "Bankap",
                                 "osnovanie", "poiasnenia", "Poluchatel", "tax"});
    // This field has its own row because the names differ in case: paysystem on the layout,
    // paySystem on the entry screen.
    rows.push_back({QStringLiteral("paysystem"), fromBox(QStringLiteral("paySystem"))});
    return rows + BoxesFilled(Fill::SpaceOutInFours, {"IBANp", "IBANn"}) +
           BoxesFilled(Fill::SpaceOut, {"BICp", "BICn"}) +
           BoxesFilled(Fill::SpaceOutUpper, {"valuta"}) + AmountWithCells(Fill::AmountTrailing, 3) +
           ExecutionDateCells(QStringLiteral("workDate")) + PartTwoFill(IskRecord);
}

} // namespace

const DocumentPrint& IskPrint() {
    // Built on the first call and kept until the program ends, so fillTable runs once; a row has
    // to fetch its value at print time, not while the table is built.
    static const DocumentPrint print{
        .layout = [](int variant) { return variant == 1 ? PrintIsk() : PrintIsk2(); },
        .copies = CopyLayout::TwoOnAPage,
        .fill = fillTable(),
        .ibanBoxes = {QStringLiteral("IBANp"), QStringLiteral("IBANn")},
    };
    return print;
}

} // namespace tandril::documents
