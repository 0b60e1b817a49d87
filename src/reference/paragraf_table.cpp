/*
 * Keeps one page of paragraph rows in memory and moves rows between it and the table. Reads go
 * through the one store into the page; a write takes its row from a page entry, so the caller
 * fills that entry first.
 */
#include "reference/paragraf_table.h"

#include "core/database.h"
#include "core/storage_calls.h"
#include "find/cls_find.h"
#include "find/list_line.h"

#include <algorithm>

namespace tandril::reference {

using storage::column;

std::vector<ParagrafRow> ParagrafPage(kParagrafPageSize);

const storage::TableSchema<ParagrafRow>& ParagrafSchema() {
    // Static because TableSeen keeps a pointer to the schema it is given.
    static const storage::TableSchema<ParagrafRow> schema{
        .table = QStringLiteral("ParagrafTable"),
        .columns =
            {
                column(QStringLiteral("row"), &ParagrafRow::row),
                column(QStringLiteral("kod"), &ParagrafRow::kod)
                    .captioned(QStringLiteral("Параграф")),
                column(QStringLiteral("ime"), &ParagrafRow::ime)
                    .captioned(QStringLiteral("Обяснителен текст")),
            },
        .keyColumn = QStringLiteral("row"),
        .key = &ParagrafRow::row,
        .keyIndex = QStringLiteral("ParagrafIndex"),
    };
    return schema;
}

storage::TableStore<ParagrafRow>& ParagrafTable() {
    static storage::TableStore<ParagrafRow> store(core::mainDatabase(), ParagrafSchema());
    return store;
}

void RebuildParagrafIndex() {
    ParagrafTable().rebuildKeyIndex();
}

bool OpenParagrafTable() {
    return core::WithErrorBox([] { ParagrafTable().open(); });
}

bool ReadParagrafPage(std::int32_t fromRow) {
    std::vector<ParagrafRow> rows;
    // A refused read leaves `rows` empty, so the page is cleared then too and the result is false.
    core::WithErrorBox([&] { rows = ParagrafTable().pageFrom(fromRow, kParagrafPageRows); });
    return FillParagrafPage(rows);
}

bool FillParagrafPage(const std::vector<ParagrafRow>& rows) {
    ParagrafPage.assign(kParagrafPageSize, ParagrafRow{});
    // Three rows land in entries 1 to 3, while 4 to 16 stay at row 0. The caller must pass no more
    // than 16 rows, all that fits behind entry 0.
    std::copy(rows.begin(), rows.end(), ParagrafPage.begin() + 1);
    return !rows.empty();
}

bool WriteParagrafRow(int entry) {
    if (entry < 0 || entry >= int(ParagrafPage.size())) {
        return false;
    }
    const ParagrafRow& row = ParagrafPage[std::size_t(entry)];
    if (row.row < 1) {
        return false;
    }
    return core::WithErrorBox([&] { ParagrafTable().write(row); });
}

QString ChooseParagraf() {
    return find::ChooseFromFindList();
}

QString ParagrafCodeOfLine(const QString& line) {
    const QString code = find::LineAfterKey(line).left(decltype(ParagrafRow::kod)::width).trimmed();
    // Trimming takes off whitespace but not NULs, so a field that begins with a NUL gets this far
    // and counts as no code.
    if (code.isEmpty() || code.at(0).unicode() <= 32) {
        return {};
    }
    return code;
}

} // namespace tandril::reference
