#include "documents/credit_transfer/pln_print.h"

#include "documents/credit_transfer/pln_print_layout.h"
#include "documents/credit_transfer/pln_record.h"

namespace tandril::documents {

namespace {

using R = PlnDocument;

std::vector<FillRow> fillTable() {
    const R& r = PlnRecord;
    auto box = [](const char* label, Fill how = Fill::AsIs, const char* name = nullptr) {
        return FillRow{QString::fromLatin1(label),
                       fromBox(QString::fromLatin1(name ? name : label)), how};
    };
    // Day, month and the last two digits of the year, from "dd.mm.yyyy".
    auto dateCell = [](const char* label, int at) {
        return FillRow{QString::fromLatin1(label), fromBox(QStringLiteral("workDate")),
                       Fill::DateDigit, at};
    };
    return {
        box("DoBanka"),
        box("Clon"),
        box("Adress"),
        box("Grad"),
        box("pDate"),
        box("Poluchatel"),
        box("IBANp", Fill::SpaceOutInFours),
        box("BICp", Fill::SpaceOut),
        box("Bankap"),
        box("valuta", Fill::SpaceOutUpper),
        {QStringLiteral("suma"), fromBox(QStringLiteral("suma")), Fill::AmountLeading, 3},
        box("SumNul", Fill::ShownWithoutAmount, "suma"),
        box("osnovanie"),
        box("poiasnenia"),
        box("nareditel", Fill::AsIs, "Nareditel"),
        box("IBANn", Fill::SpaceOutInFours),
        box("BICn", Fill::SpaceOut),
        box("paysystem", Fill::AsIs, "paySystem"),
        box("tax"),
        dateCell("di1", 0),
        dateCell("di2", 1),
        dateCell("mi1", 3),
        dateCell("mi2", 4),
        dateCell("gi3", 8),
        dateCell("gi4", 9),
        // Part two: the layout without it has none of these labels.
        {QStringLiteral("Checkn1"), fromRecord(r, &R::narMode), Fill::CheckedWhen, 0},
        {QStringLiteral("Checkn2"), fromRecord(r, &R::narMode), Fill::CheckedUnless, 0},
        {QStringLiteral("Checkp1"), fromRecord(r, &R::polMode), Fill::CheckedWhen, 0},
        {QStringLiteral("Checkp2"), fromRecord(r, &R::polMode), Fill::CheckedUnless, 0},
        {QStringLiteral("countryN"), fromRecord(r, &R::countryN), Fill::Trimmed},
        {QStringLiteral("countryP"), fromRecord(r, &R::countryP), Fill::Trimmed},
        {QStringLiteral("adressN"), fromRecord(r, &R::adressN), Fill::Trimmed},
        {QStringLiteral("adressP"), fromRecord(r, &R::adressP), Fill::Trimmed},
        {QStringLiteral("note"), fromRecord(r, &R::note), Fill::Trimmed},
        {QStringLiteral("BNBno"), fromRecord(r, &R::BNBno), Fill::SpaceOut},
    };
}

} // namespace

const DocumentPrint& PlnPrint() {
    static const DocumentPrint print{
        .layout = [](int variant) { return variant == 1 ? PrintPln() : PrintPln2(); },
        .copies = CopyLayout::TwoOnAPage,
        .fill = fillTable(),
        .ibanBoxes = {QStringLiteral("IBANp"), QStringLiteral("IBANn")},
    };
    return print;
}

} // namespace tandril::documents
