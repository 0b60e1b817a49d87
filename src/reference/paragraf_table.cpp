#include "reference/paragraf_table.h"

#include "core/database.h"
#include "find/cls_find.h"
#include "find/list_line.h"
#include "platform/ui/message_door.h"

namespace tandril::reference {

using storage::column;

std::vector<ParagrafRow> ParagrafPage(kParagrafPageSize);

const storage::TableSchema<ParagrafRow>& ParagrafSchema() {
    static const storage::TableSchema<ParagrafRow> schema{
        .table = QStringLiteral("ParagrafTable"),
        .columns =
            {
                column(QStringLiteral("row"), &ParagrafRow::row),
                column(QStringLiteral("kod"), &ParagrafRow::kod),
                column(QStringLiteral("ime"), &ParagrafRow::ime),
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
    try {
        ParagrafTable().rebuildKeyIndex();
    } catch (const storage::StorageError&) {
    }
}

bool OpenParagrafTable() {
    try {
        ParagrafTable().open();
        return true;
    } catch (const storage::StorageError& e) {
        ui::showError(e);
        return false;
    }
}

bool ReadParagrafPage(std::int32_t fromRow) {
    ParagrafPage.assign(kParagrafPageSize, ParagrafRow{});
    try {
        const std::vector<ParagrafRow> rows = ParagrafTable().pageFrom(fromRow, kParagrafPageRows);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            ParagrafPage[i + 1] = rows[i];
        }
        return !rows.empty();
    } catch (const storage::StorageError& e) {
        ui::showError(e);
        return false;
    }
}

bool WriteParagrafRow(int entry) {
    if (entry < 0 || entry >= int(ParagrafPage.size())) {
        return false;
    }
    const ParagrafRow& row = ParagrafPage[std::size_t(entry)];
    if (row.row < 1) {
        return false;
    }
    try {
        ParagrafTable().write(row);
        return true;
    } catch (const storage::StorageError& e) {
        ui::showError(e);
        return false;
    }
}

QString ChooseParagraf() {
    return find::ChooseFromFindList();
}

QString ParagrafCodeOfLine(const QString& line) {
    const QString code = find::LineAfterKey(line).left(decltype(ParagrafRow::kod)::width).trimmed();
    if (code.isEmpty() || code.at(0).unicode() <= 32) {
        return {};
    }
    return code;
}

} // namespace tandril::reference
