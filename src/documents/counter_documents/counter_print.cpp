/*
 * Describes the print common to both counter slips as a table of fill rows, which join printed
 * labels to the entry boxes that feed them. The head rows come first, then the body, then the rows
 * handed in by the kind.
 */
#include "documents/counter_documents/counter_print.h"

namespace tandril::documents::counter {

DocumentPrint CounterPrint(std::function<print::PrintLayout(int variant)> layout,
                           const PrintNames& names, const std::vector<FillRow>& own) {
    std::vector<FillRow> fill;
    for (const char* name : {"DoBanka", "Clon", "Adress", "Grad", "pDate"}) {
        fill.push_back({QString::fromLatin1(name), fromBox(QString::fromLatin1(name))});
    }
    // Read by two rows below, so that `lv` and the comb `SumNul` follow the same box.
    const FillSource amount = fromBox(QStringLiteral("suma"));
    // Labels stand on the left, boxes on the right: `valuta` is the label and `Valuta` the box.
    const std::vector<FillRow> body{
        {QStringLiteral("Nareditel"), fromBox(QStringLiteral("nareditel"))},
        {names.accountBox, fromBox(names.accountBox), Fill::SpaceOutInFours},
        {names.bankBox, fromBox(names.bankBox)},
        {QStringLiteral("valuta"), fromBox(QStringLiteral("Valuta")), Fill::SpaceOutUpper},
        {QStringLiteral("lv"), amount, Fill::AmountTrailing, 3},
        {QStringLiteral("SumNul"), amount, Fill::ShownWithoutAmount},
        {QStringLiteral("dumi"), fromBox(QStringLiteral("dumi")), Fill::Trimmed},
    };
    fill.insert(fill.end(), body.begin(), body.end());
    fill.insert(fill.end(), own.begin(), own.end());
    return {
        .layout = std::move(layout),
        .copies = CopyLayout::TwoOnAPage,
        .fill = std::move(fill),
        .ibanBoxes = {names.accountBox},
        .blankDefaults = {{QStringLiteral("Valuta"), BlankCurrency()}},
    };
}

} // namespace tandril::documents::counter
