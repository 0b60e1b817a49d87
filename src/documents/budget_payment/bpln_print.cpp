#include "documents/budget_payment/bpln_print.h"

#include "documents/budget_payment/bpln_print_layout.h"
#include "documents/budget_payment/bpln_record.h"

namespace tandril::documents {

namespace {

using R = BPlnDocument;

std::vector<FillRow> fillTable() {
    // Labels filled from the screen box of their own name, or of the box named.
    struct FromBox {
        const char* label;
        Fill how = Fill::AsIs;
        const char* box = nullptr;
        int arg = 0;
    };
    const FromBox fromBoxes[] = {
        {"DoBanka"},
        {"Clon"},
        {"Adress"},
        {"Grad"},
        {"pDate"},
        {"Poluchatel"},
        {"Bankap"},
        {"PayType", Fill::SpaceOut},
        {"valuta", Fill::SpaceOutUpper},
        {"lv", Fill::AmountLeading, "suma", 3},
        {"SumNul", Fill::ShownWithoutAmount, "suma"},
        {"osnovanie"},
        {"paragraf", Fill::SpaceOut},
        {"VidDoc", Fill::Trimmed},
        {"DocNum"},
        {"nareditel", Fill::AsIs, "Nareditel"},
        {"budjetKod", Fill::SpaceOut},
        {"SEBRA"},
    };
    // The payee's account is the record's.
    std::vector<FillRow> rows{
        {QStringLiteral("IBANp"), fromRecord(BPlnRecord, &R::IBANp), Fill::SpaceOutInFours}};
    for (const auto& f : fromBoxes) {
        rows.push_back({QString::fromLatin1(f.label),
                        fromBox(QString::fromLatin1(f.box != nullptr ? f.box : f.label)), f.how,
                        f.arg});
    }
    // One character of a date box to a printed cell: the positions in "dd.mm.yyyy" of the day,
    // the month and the last two digits of the year. The execution date alone is taken
    // untrimmed.
    struct Cells {
        const char* box;
        std::vector<std::pair<const char*, int>> cells;
        Fill how = Fill::TrimmedDateDigit;
    };
    const Cells cells[] = {
        {"DocDate", {{"DD1", 0}, {"DD2", 1}, {"DM1", 3}, {"DM2", 4}, {"DG1", 8}, {"DG2", 9}}},
        {"period1", {{"otM1", 3}, {"otM2", 4}, {"otG1", 8}, {"otG2", 9}}},
        {"period2", {{"doM1", 3}, {"doM2", 4}, {"doG1", 8}, {"doG2", 9}}},
        {"WorkDate",
         {{"di1", 0}, {"di2", 1}, {"mi1", 3}, {"mi2", 4}, {"gi3", 8}, {"gi4", 9}},
         Fill::DateDigit},
    };
    for (const auto& group : cells) {
        for (const auto& [label, at] : group.cells) {
            rows.push_back({QString::fromLatin1(label), fromBox(QString::fromLatin1(group.box)),
                            group.how, at});
        }
    }
    // The activity code in its four cells.
    const std::vector<FillRow> code =
        CellRow({"kd1", "kd2", "kd3", "kd4"}, fromBox(QStringLiteral("WorkKod")));
    rows.insert(rows.end(), code.begin(), code.end());
    return rows;
}

} // namespace

const DocumentPrint& BPlnPrint() {
    static const DocumentPrint print{
        .layout = [](int) { return PrintBpln(); },
        .copies = CopyLayout::TwoOnAPage,
        .fill = fillTable(),
        .ibanBoxes = {QStringLiteral("IBANp")},
    };
    return print;
}

} // namespace tandril::documents
