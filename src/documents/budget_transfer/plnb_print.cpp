#include "documents/budget_transfer/plnb_print.h"

#include "documents/budget_transfer/plnb_print_layout.h"
#include "documents/budget_transfer/plnb_record.h"

namespace tandril::documents {

namespace {

using R = PlnBDocument;

// The cells of a date on the form, from the "dd.mm.yyyy" its box shows: the positions of the
// day, the month and the year's digits.
struct DateCells {
    const char* box;
    std::vector<std::pair<const char*, int>> cells;
    Fill how = Fill::TrimmedDateDigit;
};

std::vector<FillRow> fillTable() {
    const R& r = PlnBRecord;
    // Each label takes the box of its name, written the way its cells want it.
    const std::vector<std::pair<Fill, QStringList>> byBox = {
        {Fill::AsIs,
         {"DoBanka", "Clon", "Adress", "RegNo", "pDate", "Poluchatel", "Bankap", "osnovanie",
          "poiasnenia", "DocNum", "uridic", "Nareditel", "PaySystem", "tax"}},
        {Fill::SpaceOut, {"BICp", "PayTypep", "egn", "LNC", "BICn", "PayTypen"}},
        {Fill::SpaceOutInFours, {"IBANp", "IBANn"}},
        {Fill::SpaceOutUpper, {"valuta"}},
        {Fill::Trimmed, {"dumi"}},
        {Fill::PositiveOrBlank, {"VidDoc"}},
    };
    std::vector<FillRow> rows;
    for (const auto& [how, names] : byBox) {
        for (const QString& name : names) {
            rows.push_back({name, fromBox(name), how});
        }
    }
    rows.push_back({QStringLiteral("bulstat"), fromBox(QStringLiteral("Bulstat")), Fill::SpaceOut});
    // The box shows the amount as the record holds it; an amount too wide for the box shows
    // the overflow text there, so the figure is taken from the record.
    const FillSource amount{{}, [&r] { return r.suma.toString(4); }};
    rows.push_back({QStringLiteral("lv"), amount, Fill::AmountLeading, 3});
    rows.push_back({QStringLiteral("SumNul"), amount, Fill::ShownWithoutAmount});
    const std::vector<DateCells> dates = {
        {"DocDate",
         {{"DD1", 0},
          {"DD2", 1},
          {"DM1", 3},
          {"DM2", 4},
          {"DG1", 6},
          {"DG2", 7},
          {"DG3", 8},
          {"DG4", 9}}},
        {"period1",
         {{"otD1", 0},
          {"otD2", 1},
          {"otM1", 3},
          {"otM2", 4},
          {"otG1", 6},
          {"otG2", 7},
          {"otG3", 8},
          {"otG4", 9}}},
        {"period2",
         {{"doD1", 0},
          {"doD2", 1},
          {"doM1", 3},
          {"doM2", 4},
          {"doG1", 6},
          {"doG2", 7},
          {"doG3", 8},
          {"doG4", 9}}},
        // The execution date's box is not trimmed: a box with no date gives its first cell a
        // blank. Its year has two cells.
        {"WorkDate",
         {{"di1", 0}, {"di2", 1}, {"mi1", 3}, {"mi2", 4}, {"gi3", 8}, {"gi4", 9}},
         Fill::DateDigit},
    };
    for (const auto& date : dates) {
        for (const auto& [label, at] : date.cells) {
            rows.push_back(
                {QString::fromLatin1(label), fromBox(QString::fromLatin1(date.box)), date.how, at});
        }
    }
    return rows;
}

} // namespace

const DocumentPrint& PlnBPrint() {
    static const DocumentPrint print{
        .layout = [](int) { return PrintPlnB(); },
        .copies = CopyLayout::TwoOnAPage,
        .fill = fillTable(),
        .ibanBoxes = {QStringLiteral("IBANp"), QStringLiteral("IBANn")},
    };
    return print;
}

} // namespace tandril::documents
