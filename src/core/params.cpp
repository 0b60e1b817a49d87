#include "core/params.h"

#include "core/database.h"
#include "platform/clock.h"
#include "platform/storage/table_store.h"
#include "platform/ui/message_door.h"

#include <array>

namespace tandril::core {

using storage::column;

ParamData ParamRecord;

FixedText<85>& ParamData::podpis(int line) {
    static constexpr std::array<FixedText<85> ParamData::*, 10> lines{
        &ParamData::podpis1, &ParamData::podpis2, &ParamData::podpis3, &ParamData::podpis4,
        &ParamData::podpis5, &ParamData::podpis6, &ParamData::podpis7, &ParamData::podpis8,
        &ParamData::podpis9, &ParamData::podpis10};
    return this->*lines.at(std::size_t(line - 1));
}

const storage::TableSchema<ParamData>& ParamSchema() {
    static const storage::TableSchema<ParamData> schema{
        .table = QStringLiteral("ParamTable"),
        .columns =
            {
                column(QStringLiteral("Version"), &ParamData::Version),
                column(QStringLiteral("DanNomer"), &ParamData::DanNomer),
                column(QStringLiteral("podpis1"), &ParamData::podpis1),
                column(QStringLiteral("podpis2"), &ParamData::podpis2),
                column(QStringLiteral("podpis3"), &ParamData::podpis3),
                column(QStringLiteral("podpis4"), &ParamData::podpis4),
                column(QStringLiteral("podpis5"), &ParamData::podpis5),
                column(QStringLiteral("podpis6"), &ParamData::podpis6),
                column(QStringLiteral("podpis7"), &ParamData::podpis7),
                column(QStringLiteral("podpis8"), &ParamData::podpis8),
                column(QStringLiteral("podpis9"), &ParamData::podpis9),
                column(QStringLiteral("podpis10"), &ParamData::podpis10),
                column(QStringLiteral("textraz"), &ParamData::textraz),
                column(QStringLiteral("Plnb"), &ParamData::Plnb),
                column(QStringLiteral("Plnb4"), &ParamData::Plnb4),
                column(QStringLiteral("Bpln"), &ParamData::Bpln),
                column(QStringLiteral("Pln"), &ParamData::Pln),
                column(QStringLiteral("Isk"), &ParamData::Isk),
                column(QStringLiteral("Vnos"), &ParamData::Vnos),
                column(QStringLiteral("Raz"), &ParamData::Raz),
                column(QStringLiteral("PKO"), &ParamData::PKO),
                column(QStringLiteral("RKO"), &ParamData::RKO),
                column(QStringLiteral("PlnM"), &ParamData::PlnM),
            },
    };
    return schema;
}

namespace {

storage::TableStore<ParamData>& store() {
    static storage::TableStore<ParamData> s(mainDatabase(), ParamSchema());
    return s;
}

// The row as SaveParams writes it: the record under this program's version text.
ParamData rowToStore() {
    ParamData row = ParamRecord;
    row.Version = kVersionText;
    return row;
}

// True when the table holds one row and it is, field by field, what storing `row` would
// write (a Null, a shorter text or another number all differ), so that writing it again
// would change nothing on disk.
bool holdsExactly(const ParamData& row) {
    storage::Connection& c = mainDatabase().connection();
    const auto& columns = ParamSchema().columns;
    QString same;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        same += QStringLiteral("%1\"%2\" IS ?%3")
                    .arg(i == 0 ? QString() : QStringLiteral(" AND "), columns[i].name)
                    .arg(i + 1);
    }
    storage::StatementLease st =
        c.reuse(QStringLiteral("SELECT count(*), count(CASE WHEN %1 THEN 1 END) FROM \"%2\"")
                    .arg(same, ParamSchema().table));
    for (std::size_t i = 0; i < columns.size(); ++i) {
        columns[i].bind(row, *st, int(i) + 1);
    }
    return st->step() && st->int64(0) == 1 && st->int64(1) == 1;
}

// Writes the record as the one row; an outdated table is dropped and made anew first, all in
// one transaction.
void storeRow(bool replaceTable) {
    const ParamData row = rowToStore();
    storage::Connection& c = mainDatabase().connection();
    storage::Transaction t(c);
    if (replaceTable) {
        store().dropTable();
    }
    store().replaceSingle(row);
    t.commit();
}

} // namespace

storage::Currency DateTimeStamp(const QDateTime& moment) {
    const std::int64_t days = storage::zeroDate().daysTo(moment.date());
    const std::int64_t msecs = moment.time().msecsSinceStartOfDay();
    // fraction of the day to four decimals, rounded
    const std::int64_t fraction = (msecs * 10000 + 43200000) / 86400000;
    return storage::Currency::fromRaw(days * 10000 + fraction);
}

void ReadParams() {
    CreateMainDatabase();
    bool outdated = false;
    try {
        outdated = !store().missingColumns().isEmpty();
        if (auto row = store().readSingle()) {
            ParamRecord = *row;
        }
    } catch (const storage::StorageError& e) {
        ui::showError(e);
    }
    for (int line = 1; line <= 9; ++line) {
        FixedText<85>& p = ParamRecord.podpis(line);
        if (p.startsBelowBlank()) {
            p = (line >= 5 && line <= 8) ? kSignatureShort : kSignatureLong;
        }
    }
    if (ParamRecord.textraz.startsBelowBlank()) {
        ParamRecord.textraz = kTextRazDefault;
    }
    if (ParamRecord.PlnM.isZero()) {
        ParamRecord.PlnM = DateTimeStamp(clock::now());
    }
    // The row is written only when it would change: a start that finds it as it would write
    // it leaves the file untouched (no write, no flush).
    try {
        if (outdated || !holdsExactly(rowToStore())) {
            storeRow(outdated);
        }
    } catch (const storage::StorageError& e) {
        ui::showError(e);
    }
}

bool SaveParams() {
    CreateMainDatabase();
    try {
        storeRow(false);
        return true;
    } catch (const storage::StorageError& e) {
        ui::showError(e);
        return false;
    }
}

} // namespace tandril::core
