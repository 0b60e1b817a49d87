/*
 * Describes the two prints as static data: fillTable pairs the labels of a layout with the
 * entry-screen boxes of the same names, and MassPrint and DeklPrint add the layout and the
 * arrangement of copies. The two fill tables differ only in how the amount is written, and only
 * the order names an account box.
 */
#include "documents/mass_payment/mass_print.h"

#include "documents/mass_payment/mass_print_layout.h"

namespace tandril::documents {

namespace {

// The sixteen labels bear the names of the boxes they come from; `amount` is how the amount
// is written.
std::vector<FillRow> fillTable(Fill amount) {
    // Each name must also be a label made by upperCopy in the layout, so a renaming has to reach
    // both places.
    std::vector<FillRow> rows;
    for (const char* name : {"DoBanka", "Clon", "Adress", "Grad", "pDate"}) {
        rows.push_back({QString::fromLatin1(name), fromBox(QString::fromLatin1(name))});
    }
    rows.push_back(
        {QStringLiteral("IBANn"), fromBox(QStringLiteral("IBANn")), Fill::SpaceOutInFours});
    rows.push_back({QStringLiteral("BICn"), fromBox(QStringLiteral("BICn"))});
    rows.push_back({QStringLiteral("nareditel"), fromBox(QStringLiteral("nareditel"))});
    rows.push_back(
        {QStringLiteral("Valuta"), fromBox(QStringLiteral("Valuta")), Fill::SpaceOutUpper});
    rows.push_back({QStringLiteral("suma"), fromBox(QStringLiteral("suma")), amount, 3});
    for (const char* name : {"paper", "disk", "lenta", "kaseta", "rows", "kontrol"}) {
        rows.push_back({QString::fromLatin1(name), fromBox(QString::fromLatin1(name))});
    }
    return rows;
}

} // namespace

const DocumentPrint& MassPrint() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const DocumentPrint print{
        .layout = [](int) { return PrintMass(); },
        .copies = CopyLayout::TwoOnAPage,
        .fill = fillTable(Fill::AmountTrailing),
        .ibanBoxes = {QStringLiteral("IBANn")},
    };
    return print;
}

const DocumentPrint& DeklPrint() {
    static const DocumentPrint print{
        .layout = [](int) { return PrintDekl(); },
        .copies = CopyLayout::TwoOnAPage,
        .fill = fillTable(Fill::AmountInFull),
    };
    return print;
}

} // namespace tandril::documents
