/*
 * Builds fragments of a fill table as vectors of rows, each pairing a label with the box it reads,
 * which operator+ chains in order.
 */
#include "documents/common/gui/order_print.h"

namespace tandril::documents {

std::vector<FillRow> BoxesFilled(Fill how, std::initializer_list<const char*> names) {
    std::vector<FillRow> rows;
    for (const char* name : names) {
        // Decoded as Latin-1, so a name outside that set would match neither label nor box.
        const QString label = QString::fromLatin1(name);
        rows.push_back({label, fromBox(label), how});
    }
    return rows;
}

std::vector<FillRow> AmountWithCells(Fill how, int blanks) {
    const QString amount = QStringLiteral("suma");
    // Both rows read the same box, so amount and empty cells follow one text.
    return {{amount, fromBox(amount), how, blanks},
            {QStringLiteral("SumNul"), fromBox(amount), Fill::ShownWithoutAmount}};
}

std::vector<FillRow> ExecutionDateCells(const QString& box) {
    // Offsets count from 0 and skip the dots and century: 31.12.2024 gives 3, 1, 1, 2, 2, 4.
    const struct {
        const char* label;
        int at;
    } cells[] = {{"di1", 0}, {"di2", 1}, {"mi1", 3}, {"mi2", 4}, {"gi3", 8}, {"gi4", 9}};
    std::vector<FillRow> rows;
    for (const auto& cell : cells) {
        rows.push_back({QString::fromLatin1(cell.label), fromBox(box), Fill::DateDigit, cell.at});
    }
    return rows;
}

// Taking `first` by value leaves a caller's named table unchanged.
std::vector<FillRow> operator+(std::vector<FillRow> first, const std::vector<FillRow>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace tandril::documents
