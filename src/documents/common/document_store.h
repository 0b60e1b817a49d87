// The storage of a document kind, written once for all kinds: the main-side table (key index)
// and the reports side (key index and date index, in the main file or in the reports file),
// with the moves and the numbering the entry screens and the lists need. A kind gives its
// schema, its date index and where its reports side lives.
#pragma once

#include "core/database.h"
#include "core/storage_calls.h"
#include "platform/storage/table_store.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tandril::documents {

// Where a kind keeps its copies for reports: rows of its own main table (the credit-transfer
// orders), a table of the same name and shape in the reports file (with numbers of its own),
// or nowhere (the kind has no reports side).
enum class ReportsFile { Main, Reports, None };

// The store's reports side orders by number or by the date index.
enum class SprOrder { Number, Date };

// What opening the reports side does when its key index is missing and numbers repeat: number
// the copies 1..n anew, or leave every copy as it is and stop with the duplicate-key error (a
// reports file of its own numbers nothing on the main side's behalf, and its copies keep the
// numbers the reports know them by).
enum class SprRepeatedNumbers { Renumber, Refuse };

// What changed the numbers of a kind's documents.
enum class Renumbering {
    Repair,   // repeated numbers found on open: the documents numbered 1..n anew
    Reorder,  // a renumbering asked for (the sort by name)
    Replaced, // an import that emptied the table first: other documents under the numbers
};

// Tells the user what `why` did to the documents of the kind titled `kindTitle` (or to their
// copies for reports in a file of their own); `screenCleared` adds that the document on the
// open entry screen has lost its number. A repair is always told; the others only when they
// took the document of an open screen away.
void ShowRenumberedNotice(const QString& kindTitle, Renumbering why, bool screenCleared,
                          bool reportsCopies = false);

template <class R> class DocumentStore {
public:
    // `screenRecord` is the kind's one record of its entry screens (it outlives them).
    // `moreReportsIndexes` are created on the reports side after the date index.
    DocumentStore(storage::TableSchema<R> schema, storage::IndexSpec dateIndex, ReportsFile where,
                  R* screenRecord = nullptr,
                  std::vector<storage::IndexSpec> moreReportsIndexes = {},
                  SprRepeatedNumbers sprRepeated = SprRepeatedNumbers::Renumber)
        : m_schema(std::move(schema)), m_dateIndex(std::move(dateIndex)), m_where(where),
          m_screenRecord(screenRecord), m_sprRepeated(sprRepeated) {
        m_sprSchema = m_schema;
        if (!m_dateIndex.name.isEmpty()) {
            m_sprSchema.indexes.push_back(m_dateIndex);
        }
        for (auto& index : moreReportsIndexes) {
            m_sprSchema.indexes.push_back(std::move(index));
        }
    }

    const storage::TableSchema<R>& schema() const { return m_schema; }
    const storage::TableSchema<R>& reportsSchema() const { return m_sprSchema; }
    const storage::IndexSpec& dateIndex() const { return m_dateIndex; }
    bool hasReportsSide() const { return m_where != ReportsFile::None; }
    // The reports copies are further rows of the main table, numbered with the documents.
    bool reportsShareMainTable() const { return m_where == ReportsFile::Main; }

    // The main-side table: key index only.
    storage::TableStore<R>& main() {
        if (!m_main) {
            m_main = std::make_unique<storage::TableStore<R>>(core::mainDatabase(), m_schema);
            noticeOn(*m_main);
        }
        return *m_main;
    }

    // The reports-side table: key index and date index. The reports file is made sure of
    // first, also for a kind whose reports side lives in the main file.
    storage::TableStore<R>& reports() {
        if (m_where == ReportsFile::None) {
            throw storage::StorageError(
                storage::kObjectInvalid,
                QStringLiteral("%1 няма таблица за справки.").arg(m_schema.table));
        }
        core::EnsureSprDatabase();
        if (!m_spr) {
            m_spr = std::make_unique<storage::TableStore<R>>(
                m_where == ReportsFile::Main ? core::mainDatabase() : core::sprDatabase(),
                m_sprSchema);
            noticeOn(*m_spr, m_where == ReportsFile::Reports);
        }
        if (m_sprRepeated == SprRepeatedNumbers::Refuse) {
            refuseRepeatedNumbers(*m_spr);
        }
        return *m_spr;
    }

    std::int32_t keyOf(const R& record) const { return record.*(m_schema.key); }

    // An open entry screen is told when a renumbering changed its record's number, so that its
    // caption shows the new one. The returned id removes the listener.
    int addRenumberListener(std::function<void()> listener) {
        m_listeners.emplace_back(++m_lastListener, std::move(listener));
        return m_lastListener;
    }
    void removeRenumberListener(int id) {
        std::erase_if(m_listeners, [id](const auto& l) { return l.first == id; });
    }
    // How the notices name the kind (its title) and whether a screen of it is open: only then
    // do they speak of the screen; with none open, `unseen` hears that the record lost its
    // number, for the screen that opens next on it to tell. Given by the kind's descriptor.
    void setNoticeSubject(QString title, std::function<bool()> screenOpen,
                          std::function<void(Renumbering why, bool reportsCopies)> unseen = {}) {
        m_title = std::move(title);
        m_screenOpen = std::move(screenOpen);
        m_unseen = std::move(unseen);
    }

    // The record's from-reports flag: a copy taken from a reports file of its own carries that
    // file's number, which no renumbering of the main table touches.
    void setScreenFromReports(const std::int16_t* flag) { m_screenFromReports = flag; }

    std::optional<R> read(std::int32_t kod) { return main().read(kod); }

    // Previous and Next of an entry screen: from number 0 the first document; from a stored
    // number the one before or after it (the first and the last read themselves again); a
    // number that is not stored (a document just deleted) finds nothing.
    std::optional<R> step(std::int32_t kod, bool forward) {
        auto& table = main();
        if (kod == 0) {
            return table.first();
        }
        return table.stepFrom(kod, forward);
    }

    std::int32_t lowestFreeNumber() { return main().lowestFreeNumber(); }
    std::int32_t lowestFreeSprNumber() { return reports().lowestFreeNumber(); }
    void write(const R& record) { main().write(record); }
    void writeSpr(const R& record) { reports().write(record); }
    // Stores the record as a new document under `number`, the lowest free number found
    // before: the write confirms it is still free (else takes the lowest free one then) and
    // returns the number used.
    std::int32_t writeNew(const R& record, std::int32_t number) {
        return main().writeNew(record, number);
    }
    std::int32_t writeSprNew(const R& record, std::int32_t number) {
        return reports().writeNew(record, number);
    }
    bool remove(std::int32_t kod) { return main().remove(kod); }
    std::optional<R> readSpr(std::int32_t kod) { return reports().read(kod); }

    // The open and write procedures of a kind, for callers that go on after a failure: the
    // error box tells the user, and the result says whether it worked. The open makes sure of
    // the table and its indexes (creating and repairing); a reports-side open makes sure of
    // every index of that side whatever order the caller walks in.
    bool openShown() {
        return core::WithErrorBox([this] { main().open(); });
    }
    bool openSprShown() {
        return core::WithErrorBox([this] { reports().open(); });
    }
    // A record without a number is not stored: the error box says so.
    bool writeShown(const R& record) {
        return core::WithErrorBox([&] { write(record); });
    }
    bool writeSprShown(const R& record) {
        return core::WithErrorBox([&] { writeSpr(record); });
    }

    // Every reports-side row in number or date-index order (date text, then number), each in
    // the walk's own buffer.
    void walkSpr(SprOrder order, const std::function<bool(const R&)>& visit) {
        std::vector<storage::OrderTerm> terms;
        if (order == SprOrder::Date) {
            terms = dateOrder();
        }
        reports().walk(visit, terms);
    }

    // The date index as a walk's order. The store puts the number after the terms itself:
    // naming it twice would keep SQLite from walking the index and make it sort.
    std::vector<storage::OrderTerm> dateOrder() const {
        std::vector<storage::OrderTerm> terms;
        for (const auto& column : m_dateIndex.columns) {
            if (column.compare(m_schema.keyColumn, Qt::CaseInsensitive) != 0) {
                terms.push_back({column});
            }
        }
        return terms;
    }

    // The re-index command's procedures; a failure throws its StorageError for the command to
    // report.
    void rebuildIndex() { main().rebuildKeyIndex(); }
    void rebuildSprIndexes() { reports().rebuildIndexes(); }

    // The main table's documents were replaced (an import that emptied it first): the
    // document on screen is gone, and its number would name another one. The record keeps its
    // data but not its number, its screens are told, and so is the user while one is open.
    void screenDocumentGone() {
        if (holdsScreenNumber(false) && followScreenNumber(0)) {
            tellNumberDropped(Renumbering::Replaced, false);
        }
    }

private:
    // Marks, in the file's list of checked tables, that no repeated number waits for the key
    // index (a reconnect or a change of the table's structure forgets it).
    static constexpr std::uint64_t kNumbersChecked = ~std::uint64_t(0);

    // Before the store repairs a reports table whose key index is missing: numbers that repeat
    // stop the open with the duplicate-key error, and no copy is renumbered.
    void refuseRepeatedNumbers(storage::TableStore<R>& table) {
        storage::DatabaseFile& file = table.file();
        if (file.isChecked(table.table(), kNumbersChecked)) {
            return;
        }
        storage::Connection& c = table.connection();
        if (c.tableExists(table.table()) && !c.indexExists(m_schema.keyIndex)) {
            storage::Statement st = c.prepare(
                QStringLiteral("SELECT 1 FROM \"%1\" GROUP BY \"%2\" HAVING count(*) > 1 LIMIT 1")
                    .arg(table.table(), m_schema.keyColumn));
            if (st.step()) {
                throw storage::StorageError(
                    storage::kDuplicateKey,
                    QStringLiteral("В таблицата %1 на базата за справки има повтарящи се номера: "
                                   "индексът %2 не може да бъде построен.")
                        .arg(table.table(), m_schema.keyIndex));
            }
        }
        file.setChecked(table.table(), kNumbersChecked);
    }

    // The record on screen takes the number its document holds now (0: the document is
    // gone, so Save cannot overwrite another one under the old number) and its screens are
    // told. True when the number was dropped.
    bool followScreenNumber(std::int32_t now) {
        if (m_screenRecord == nullptr || keyOf(*m_screenRecord) == 0 ||
            keyOf(*m_screenRecord) == now) {
            return false;
        }
        m_screenRecord->*(m_schema.key) = now;
        // A listener may remove itself (its screen closing): walk a copy.
        const auto listeners = m_listeners;
        for (const auto& l : listeners) {
            l.second();
        }
        return now == 0;
    }

    bool screenOpen() const { return m_screenOpen && m_screenOpen(); }

    // The record lost its number: told now on its open screen, else when a screen opens.
    void tellNumberDropped(Renumbering why, bool reportsCopies) {
        if (screenOpen()) {
            ShowRenumberedNotice(m_title, why, true, reportsCopies);
        } else if (m_unseen) {
            m_unseen(why, reportsCopies);
        }
    }

    // Whether the number on screen is one of the main table's (the reports copies of the main
    // file included) or, `ownReportsFile`, one of the reports file's own.
    bool holdsScreenNumber(bool ownReportsFile) const {
        if (m_screenRecord == nullptr || keyOf(*m_screenRecord) == 0) {
            return false;
        }
        const bool fromOwnReportsFile = m_where == ReportsFile::Reports &&
                                        m_screenFromReports != nullptr && *m_screenFromReports != 0;
        return fromOwnReportsFile == ownReportsFile;
    }

    // Every renumbering of the table that holds the screen's number (by any road: a repair,
    // the sort, a re-index) takes the record on screen along with its document.
    void noticeOn(storage::TableStore<R>& table, bool ownReportsFile = false) {
        table.setRenumberFollower(
            {.followed =
                 [this, ownReportsFile] {
                     std::vector<std::int32_t> numbers;
                     if (holdsScreenNumber(ownReportsFile)) {
                         numbers.push_back(keyOf(*m_screenRecord));
                     }
                     return numbers;
                 },
             .moved =
                 [this, ownReportsFile](const storage::NumberMoves& moves, bool repair) {
                     const Renumbering why = repair ? Renumbering::Repair : Renumbering::Reorder;
                     const bool dropped =
                         holdsScreenNumber(ownReportsFile) &&
                         followScreenNumber(moves.newNumberOf(keyOf(*m_screenRecord)));
                     // A repair is told whatever it did; the screen that opens next tells
                     // again that its document lost its number.
                     if (dropped && screenOpen()) {
                         ShowRenumberedNotice(m_title, why, true, ownReportsFile);
                         return;
                     }
                     if (repair) {
                         ShowRenumberedNotice(m_title, why, false, ownReportsFile);
                     }
                     if (dropped) {
                         tellNumberDropped(why, ownReportsFile);
                     }
                 }});
    }

    storage::TableSchema<R> m_schema;
    storage::TableSchema<R> m_sprSchema;
    storage::IndexSpec m_dateIndex;
    ReportsFile m_where;
    std::unique_ptr<storage::TableStore<R>> m_main;
    std::unique_ptr<storage::TableStore<R>> m_spr;
    R* m_screenRecord = nullptr;
    const std::int16_t* m_screenFromReports = nullptr;
    SprRepeatedNumbers m_sprRepeated = SprRepeatedNumbers::Renumber;
    QString m_title;
    std::function<bool()> m_screenOpen;
    std::function<void(Renumbering, bool)> m_unseen;
    std::vector<std::pair<int, std::function<void()>>> m_listeners;
    int m_lastListener = 0;
};

} // namespace tandril::documents
