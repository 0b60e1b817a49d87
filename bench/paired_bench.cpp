// The program's storage operations paired with the same operation done by the raw SQLite C API,
// on the credit-transfer table at 10 000, 100 000 and 1 000 000 orders (and as many cash
// receipt orders and cash book rows). The raw side works on RawTable, RawPKO and RawKasa,
// copies made with the same CREATE text and indexes in a file of their own, through a
// connection of its own with the program's settings. Each iteration runs the program's
// operation and the raw one back to back, so both see the same load; the counters give the
// median of each and their ratio. Memory is the peak of the process's resident anonymous
// memory over the operation (sampled every millisecond; free heap handed back before), so
// that neither the file's memory map nor malloc's kept arenas count.
#include "app/kinds.h"
#include "cash_desk/cash_order.h"
#include "cash_desk/kasa_table.h"
#include "cash_desk/pko_record.h"
#include "core/database.h"
#include "core/date_text.h"
#include "core/dialogs/search_state.h"
#include "core/params.h"
#include "documents/common/document_commands.h"
#include "documents/credit_transfer/pln_record.h"
#include "find/find_kind.h"
#include "find/find_list.h"
#include "find/frm_find.h"
#include "find/gui/find_list_box.h"
#include "platform/regional.h"
#include "reference/klient_table.h"
#include "reports/kind_report.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>

using namespace tandril;
using documents::PlnDocument;
using documents::PlnDocuments;
using documents::PlnRecord;
using Clock = std::chrono::steady_clock;

namespace {

void check(int rc, sqlite3* db) {
    if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE) {
        throw std::runtime_error(sqlite3_errmsg(db));
    }
}

// The raw side: one connection, statements prepared once.
class Raw {
public:
    explicit Raw(const QString& path) {
        check(sqlite3_open_v2(path.toUtf8().constData(), &m_db,
                              SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
              m_db);
        exec("PRAGMA synchronous=FULL");
        exec("PRAGMA mmap_size=1073741824");
    }
    ~Raw() {
        for (auto& [sql, st] : m_statements) {
            sqlite3_finalize(st);
        }
        sqlite3_close(m_db);
    }
    void exec(const char* sql) { check(sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr), m_db); }
    sqlite3_stmt* statement(const std::string& sql) {
        auto it = m_statements.find(sql);
        if (it == m_statements.end()) {
            sqlite3_stmt* st = nullptr;
            check(sqlite3_prepare_v2(m_db, sql.c_str(), -1, &st, nullptr), m_db);
            it = m_statements.emplace(sql, st).first;
        }
        sqlite3_reset(it->second);
        return it->second;
    }
    sqlite3* db() const { return m_db; }
    // Ends every statement's read, so that the program's connection may write.
    void resetAll() {
        for (auto& [sql, st] : m_statements) {
            sqlite3_reset(st);
        }
    }

private:
    sqlite3* m_db = nullptr;
    std::map<std::string, sqlite3_stmt*> m_statements;
};

// What the Save command needs of a screen: the choice answered at once ("save as new").
class AnsweringView final : public documents::DocumentView {
public:
    void commitEdits() override {}
    void showRecord() override {}
    void showNumber() override {}
    std::int16_t askSaveChoice(std::int32_t, std::int32_t) override { return 2; }
    std::int16_t askReportsCopy(std::int32_t, std::int32_t) override { return 0; }
    bool askSearch() override { return false; }
    QString pickDocument(std::int16_t, const QString&) override { return {}; }
};

struct Fixture {
    QTemporaryDir dir;
    int rows;
    std::unique_ptr<Raw> raw;
    int columns = 0;
    std::vector<std::string> values;
    std::string insert;

    explicit Fixture(int n) : rows(n) {
        core::CloseDatabases();
        core::SetProgramFolder(dir.path());
        core::CreateMainDatabase();
        auto& table = PlnDocuments().main();
        storage::Connection& c = core::mainDatabase().connection();
        {
            storage::Transaction t(c);
            PlnDocument d;
            d.Poluchatel = QStringLiteral("Агро Трейд ООД");
            d.nareditel = QStringLiteral("Витоша Консулт ЕООД");
            d.IBANp = QStringLiteral("BG80BNBG96611020345678");
            d.osnovanie = QStringLiteral("Фактура 1234 от 05.03.2008");
            d.IBANn = QStringLiteral("BG18RZBB91550123456789");
            d.note = QString(210, QChar(u'ж'));
            std::mt19937 random(7);
            for (int k = 1; k <= n; ++k) {
                d.Kod = k;
                d.pDate = regional::longDate(QDate(2008, 1, 1).addDays(int(random() % 366)));
                d.suma = storage::Currency::fromUnits(k % 1000, 5000);
                table.write(d);
            }
            t.commit();
        }
        // As many cash receipt orders (numbers 1..32000 over and over) and cash book rows
        // (posted with their time of day), written by SQL: the stores create the tables and
        // their indexes first.
        cash_desk::PKODocuments().reports().open();
        cash_desk::KasaTable().open();
        {
            storage::Transaction t(c);
            storage::Statement pko = c.prepare(QStringLiteral(
                "WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < ?1) "
                "INSERT INTO PKOTable (kod, Firma, Bulstat, PKOno, pdate, Vnositel, Osnovanie, "
                "suma) SELECT k, 'Витоша Консулт ЕООД', '121212121', k % 32000 + 1, "
                "date('2008-01-01', '+' || (k % 366) || ' days'), 'Иван Петров', "
                "'Аванс по сметка', k * 100 FROM n"));
            pko.bind(1, n).run();
            storage::Statement kasa = c.prepare(QStringLiteral(
                "WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < ?1) "
                "INSERT INTO KasaTable (kod, DocNo, DocDate, Note, Prihod, Razhod) "
                "SELECT k, substr(k || '            ', 1, 12), "
                "date('2008-01-01', '+' || (k % 366) || ' days') || ' 10:30:15', "
                "substr('Иван Петров' || '                              ', 1, 30), "
                "k * 100, 0 FROM n"));
            kasa.bind(1, n).run();
            t.commit();
        }
        // The raw copy, in a file of its own in the same folder (so that neither side's
        // writes make the other read its pages afresh): the same CREATE text, the same rows,
        // the same key index.
        QString sql;
        {
            storage::Statement create = c.prepare(QStringLiteral(
                "SELECT sql FROM sqlite_master WHERE name = 'PlnTable' COLLATE NOCASE"));
            create.step();
            sql = create.text(0);
        }
        sql.replace(QStringLiteral("\"PlnTable\""), QStringLiteral("raw.\"RawTable\""));
        const QString rawPath = dir.filePath(QStringLiteral("Raw.MDB"));
        raw = std::make_unique<Raw>(rawPath);
        c.prepare(QStringLiteral("ATTACH ?1 AS raw")).bind(1, rawPath).run();
        {
            storage::Transaction t(c);
            c.exec(sql);
            c.exec(QStringLiteral("INSERT INTO raw.RawTable SELECT * FROM main.PlnTable"));
            c.exec(QStringLiteral("CREATE UNIQUE INDEX raw.RawIndex ON RawTable (Kod)"));
            c.exec(QStringLiteral("CREATE INDEX raw.RawDateIndex ON RawTable (pDate, Kod)"));
            copyTable(c, QStringLiteral("PKOTable"), QStringLiteral("RawPKO"));
            c.exec(QStringLiteral("CREATE UNIQUE INDEX raw.RawPKOIndex ON RawPKO (kod)"));
            c.exec(QStringLiteral("CREATE INDEX raw.RawPKOnoIndex ON RawPKO (PKOno)"));
            copyTable(c, QStringLiteral("KasaTable"), QStringLiteral("RawKasa"));
            c.exec(QStringLiteral("CREATE UNIQUE INDEX raw.RawKasaIndex ON RawKasa (kod)"));
            t.commit();
        }
        c.exec(QStringLiteral("DETACH raw"));
        core::CloseDatabases();
        sqlite3_stmt* st = raw->statement("SELECT * FROM RawTable WHERE Kod = 5");
        check(sqlite3_step(st), raw->db());
        columns = sqlite3_column_count(st);
        for (int i = 0; i < columns; ++i) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
            values.emplace_back(text != nullptr ? text : "");
        }
        raw->resetAll();
        insert = "INSERT INTO RawTable VALUES (?1";
        for (int i = 2; i <= columns; ++i) {
            insert += ", ?" + std::to_string(i);
        }
        insert += ")";
    }

    // A copy of a table of the program's file in the raw file: its CREATE text, its rows.
    static void copyTable(storage::Connection& c, const QString& table, const QString& copy) {
        storage::Statement create = c.prepare(
            QStringLiteral("SELECT sql FROM sqlite_master WHERE name = ?1 COLLATE NOCASE"));
        create.bind(1, table);
        create.step();
        QString sql = create.text(0);
        sql.replace(QStringLiteral("\"%1\"").arg(table), QStringLiteral("raw.\"%1\"").arg(copy));
        c.exec(sql);
        c.exec(QStringLiteral("INSERT INTO raw.%1 SELECT * FROM main.%2").arg(copy, table));
    }

    // A bare insert of order 5's values under `key`, committed with the full flush.
    void rawInsert(std::int64_t key) {
        raw->exec("BEGIN IMMEDIATE");
        sqlite3_stmt* st = raw->statement(insert);
        sqlite3_bind_int64(st, 1, key);
        for (int i = 1; i < columns; ++i) {
            sqlite3_bind_text(st, i + 1, values[std::size_t(i)].data(),
                              int(values[std::size_t(i)].size()), SQLITE_TRANSIENT);
        }
        check(sqlite3_step(st), raw->db());
        raw->exec("COMMIT");
    }
};

std::unique_ptr<Fixture> made;

Fixture& fixture(int n) {
    if (!made || made->rows != n) {
        made.reset();
        made = std::make_unique<Fixture>(n);
    }
    return *made;
}

double millis(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The process's resident anonymous memory now, in bytes (the file's memory map not counted).
double anonymousBytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == "RssAnon:") {
            double kb = 0;
            status >> kb;
            return kb * 1024;
        }
    }
    return 0;
}

// Runs `work` and gives the peak of resident anonymous memory above what the process held
// before it, sampled every millisecond. Free heap is handed back first, so that memory freed
// by an earlier run does not hide this one's.
template <class Work> double peakAnonymousBytes(Work&& work) {
    malloc_trim(0);
    const double before = anonymousBytes();
    std::atomic<bool> done{false};
    std::atomic<double> peak{before};
    std::thread sampler([&] {
        while (!done.load()) {
            const double now = anonymousBytes();
            if (now > peak.load()) {
                peak.store(now);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    work();
    const double after = anonymousBytes();
    done.store(true);
    sampler.join();
    return std::max(peak.load(), after) - before;
}

// Times `program` and `raw` alternately, once per iteration each, and reports both medians.
template <class Program, class RawOp>
void pair(benchmark::State& state, Program&& program, RawOp&& rawOp) {
    std::vector<double> p;
    std::vector<double> r;
    for (auto _ : state) {
        auto t0 = Clock::now();
        program();
        auto t1 = Clock::now();
        rawOp();
        auto t2 = Clock::now();
        p.push_back(millis(t1 - t0));
        r.push_back(millis(t2 - t1));
        // Outside both timings: the raw side's statements end their reads.
        made->raw->resetAll();
    }
    const double pm = median(p);
    const double rm = median(r);
    state.counters["program_ms"] = pm;
    state.counters["raw_ms"] = rm;
    state.counters["ratio"] = rm > 0 ? pm / rm : 0;
}

// The raw lowest free number with no gap: the count of keys against the greatest.
bool rawNoGap(Raw& raw) {
    sqlite3_stmt* st =
        raw.statement("SELECT (SELECT count(*) FROM RawTable), (SELECT max(Kod) FROM RawTable)");
    check(sqlite3_step(st), raw.db());
    return sqlite3_column_int64(st, 0) == sqlite3_column_int64(st, 1);
}

// The raw walk in key order to the first gap.
std::int64_t rawScanToGap(Raw& raw) {
    sqlite3_stmt* st = raw.statement("SELECT Kod FROM RawTable ORDER BY Kod");
    std::int64_t expected = 1;
    while (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_int64(st, 0) == expected) {
        ++expected;
    }
    return expected;
}

void BM_LowestFreeNumberNoGap(benchmark::State& state) {
    Fixture& f = fixture(int(state.range(0)));
    auto& table = PlnDocuments().main();
    pair(
        state, [&] { benchmark::DoNotOptimize(table.lowestFreeNumber()); },
        [&] { benchmark::DoNotOptimize(rawNoGap(*f.raw)); });
}

// state.range(1): the number missing from both tables.
void BM_LowestFreeNumberGap(benchmark::State& state) {
    Fixture& f = fixture(int(state.range(0)));
    const int gap = state.range(1) > 0 ? int(state.range(1)) : f.rows + int(state.range(1));
    auto& table = PlnDocuments().main();
    f.raw->resetAll();
    const PlnDocument kept = *table.read(gap);
    table.remove(gap);
    f.raw->exec(("DELETE FROM RawTable WHERE Kod = " + std::to_string(gap)).c_str());
    pair(
        state, [&] { benchmark::DoNotOptimize(table.lowestFreeNumber()); },
        [&] { benchmark::DoNotOptimize(rawScanToGap(*f.raw)); });
    f.raw->resetAll();
    table.write(kept);
    f.rawInsert(gap);
}

// Save of the order on screen as a new document (number search, write with its full flush)
// against a bare insert of one row committed with the same flush.
void BM_SaveNew(benchmark::State& state) {
    Fixture& f = fixture(int(state.range(0)));
    AnsweringView view;
    documents::DocumentCommands<PlnDocument> commands(documents::PlnKind(), {}, view);
    const PlnDocument model = *PlnDocuments().read(5);
    const std::int64_t next = f.rows + 1;
    // One uncounted Save first: the first write to the file after the fixture was built flushes
    // what the build left, once.
    PlnRecord = model;
    commands.Save();
    PlnDocuments().remove(PlnRecord.Kod);
    f.rawInsert(next);
    f.raw->exec(("DELETE FROM RawTable WHERE Kod = " + std::to_string(next)).c_str());
    std::vector<double> p;
    std::vector<double> r;
    for (auto _ : state) {
        PlnRecord = model;
        auto t0 = Clock::now();
        commands.Save();
        auto t1 = Clock::now();
        f.rawInsert(next);
        auto t2 = Clock::now();
        p.push_back(millis(t1 - t0));
        r.push_back(millis(t2 - t1));
        state.PauseTiming();
        f.raw->resetAll();
        if (PlnRecord.Kod != next) {
            state.SkipWithError("Save did not take the next number");
            break;
        }
        PlnDocuments().remove(PlnRecord.Kod);
        f.raw->exec(("DELETE FROM RawTable WHERE Kod = " + std::to_string(next)).c_str());
        state.ResumeTiming();
    }
    state.counters["program_ms"] = median(p);
    state.counters["raw_ms"] = median(r);
    state.counters["ratio"] = median(p) / median(r);
}

// The store's own part of Save: the number search and the insert in one transaction, against
// the same bare insert.
void BM_WriteNew(benchmark::State& state) {
    Fixture& f = fixture(int(state.range(0)));
    auto& table = PlnDocuments().main();
    const PlnDocument model = *table.read(5);
    const std::int64_t next = f.rows + 1;
    std::vector<double> p;
    std::vector<double> r;
    std::vector<double> search;
    for (auto _ : state) {
        auto t0 = Clock::now();
        benchmark::DoNotOptimize(table.writeNew(model, table.lowestFreeNumber()));
        auto t1 = Clock::now();
        f.rawInsert(next);
        auto t2 = Clock::now();
        benchmark::DoNotOptimize(table.lowestFreeNumber());
        auto t3 = Clock::now();
        p.push_back(millis(t1 - t0));
        r.push_back(millis(t2 - t1));
        search.push_back(millis(t3 - t2));
        state.PauseTiming();
        f.raw->resetAll();
        table.remove(std::int32_t(next));
        f.raw->exec(("DELETE FROM RawTable WHERE Kod = " + std::to_string(next)).c_str());
        state.ResumeTiming();
    }
    state.counters["program_ms"] = median(p);
    state.counters["raw_ms"] = median(r);
    state.counters["ratio"] = median(p) / median(r);
    state.counters["search_ms"] = median(search);
}

// Previous and Next on the entry screen's commands (the record read whole into PlnRecord)
// against a raw read of the neighbouring row, every column fetched.
void BM_PreviousNext(benchmark::State& state) {
    Fixture& f = fixture(int(state.range(0)));
    AnsweringView view;
    documents::DocumentCommands<PlnDocument> commands(documents::PlnKind(), {}, view);
    PlnRecord = *PlnDocuments().read(f.rows / 2);
    std::int64_t rawKey = f.rows / 2;
    bool forward = true;
    pair(
        state,
        [&] {
            if (forward) {
                commands.Next();
            } else {
                commands.Previous();
            }
        },
        [&] {
            sqlite3_stmt* st = f.raw->statement(
                forward ? "SELECT * FROM RawTable WHERE Kod > ?1 ORDER BY Kod LIMIT 1"
                        : "SELECT * FROM RawTable WHERE Kod < ?1 ORDER BY Kod DESC LIMIT 1");
            sqlite3_bind_int64(st, 1, rawKey);
            if (sqlite3_step(st) == SQLITE_ROW) {
                rawKey = sqlite3_column_int64(st, 0);
                for (int i = 1; i < f.columns; ++i) {
                    benchmark::DoNotOptimize(sqlite3_column_text(st, i));
                }
            }
            forward = !forward;
        });
}

// The raw first page of the orders' find list: the shown columns of the first 22 rows.
void rawFirstPage(Raw& raw) {
    sqlite3_stmt* st = raw.statement("SELECT Kod, DoBanka, poluchatel, nareditel, osnovanie FROM "
                                     "RawTable ORDER BY Kod LIMIT 22");
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int i = 0; i < 5; ++i) {
            benchmark::DoNotOptimize(sqlite3_column_text(st, i));
        }
    }
}

// Opening the orders' find list and building its first page of 22 lines, against a raw
// read of the first 22 rows' shown columns. The counter `list_bytes` is the heap the open
// list holds.
void BM_FindListFirstPage(benchmark::State& state) {
    Fixture& f = fixture(int(state.range(0)));
    core::SearchText.clear();
    std::size_t held = 0;
    pair(
        state,
        [&] {
            const std::size_t before = mallinfo2().uordblks;
            find::FindKind = find::kFindPln;
            find::FindList list;
            list.load();
            for (int i = 0; i < 22; ++i) {
                benchmark::DoNotOptimize(list.line(i));
            }
            held = std::max(held, mallinfo2().uordblks - before);
        },
        [&] { rawFirstPage(*f.raw); });
    state.counters["list_bytes"] = double(held);
}

// The find list window as the user meets it: made, loaded, shown and painted with its first
// page, against a raw read of the first 22 rows' shown columns. `first_ms` is the first
// opening of the run; `window_kb` the peak of memory while it opens and stands open.
void BM_FindWindowOpen(benchmark::State& state) {
    Fixture& f = fixture(int(state.range(0)));
    core::SearchText.clear();
    std::vector<double> p;
    std::vector<double> r;
    std::vector<double> held;
    {
        // The window's fonts, glyphs and style are loaded once per program, whatever the
        // list: an uncounted opening of a short counterparty list takes that out of the
        // figures, so that `first_ms` is the first opening of the orders' list itself.
        reference::KlientRow k;
        for (std::int32_t n = 1; n <= 3; ++n) {
            k.Kod = n;
            k.KlIme = QStringLiteral("Агро Трейд ООД %1").arg(n);
            reference::KlientTable().write(k);
        }
        find::FindKind = find::kFindKlient;
        find::frmFind warm;
        warm.load();
        warm.show();
        QCoreApplication::processEvents();
        warm.close();
    }
    for (auto _ : state) {
        double ms = 0;
        held.push_back(peakAnonymousBytes([&] {
            const auto t0 = Clock::now();
            find::FindKind = find::kFindPln;
            find::frmFind w;
            w.load();
            w.show();
            QCoreApplication::processEvents();
            w.Spisak()->viewport()->repaint();
            ms = millis(Clock::now() - t0);
            w.close();
        }));
        p.push_back(ms);
        const auto t1 = Clock::now();
        rawFirstPage(*f.raw);
        r.push_back(millis(Clock::now() - t1));
        f.raw->resetAll();
    }
    state.counters["program_ms"] = median(p);
    state.counters["first_ms"] = p.empty() ? 0 : p.front();
    state.counters["raw_ms"] = median(r);
    state.counters["window_kb"] = median(held) / 1024;
}

// A page of the cash book (21 rows from a random number, every date with its time of day read)
// against a raw read of the same 21 rows, every column fetched.
void BM_KasaPage(benchmark::State& state) {
    Fixture& f = fixture(int(state.range(0)));
    std::mt19937 random(3);
    std::int32_t from = 1;
    pair(
        state,
        [&] {
            from = std::int32_t(random() % std::uint32_t(f.rows)) + 1;
            cash_desk::ReadKasaPage(from);
        },
        [&] {
            sqlite3_stmt* st =
                f.raw->statement("SELECT * FROM RawKasa WHERE kod >= ?1 ORDER BY kod LIMIT 21");
            sqlite3_bind_int64(st, 1, from);
            while (sqlite3_step(st) == SQLITE_ROW) {
                for (int i = 0; i < 6; ++i) {
                    benchmark::DoNotOptimize(sqlite3_column_text(st, i));
                }
            }
        });
}

// The "No:" key's next cash receipt order number against a raw MAX on the same index.
void BM_NextCashOrderNumber(benchmark::State& state) {
    Fixture& f = fixture(int(state.range(0)));
    std::int16_t next = 0;
    pair(
        state,
        [&] { next = cash_desk::NextOrderNumber(cash_desk::PKODocuments(), "PKOno").value_or(0); },
        [&] {
            sqlite3_stmt* st = f.raw->statement("SELECT max(PKOno) FROM RawPKO");
            sqlite3_step(st);
            benchmark::DoNotOptimize(sqlite3_column_int64(st, 0));
        });
    state.counters["next"] = next;
}

// The credit-transfer report of the one payee every order has (every row selected, sorted by
// date and laid out on pages) against its floor: the same columns selected in the date
// index's order and each row's line formatted by the same function into one text.
// `program_mb` and `raw_mb` are the memory peaks, `text_mb` the report's own text.
void BM_Report(benchmark::State& state) {
    Fixture& f = fixture(int(state.range(0)));
    reports::ReportChoice choice;
    choice.scope = reports::Scope::Payee;
    choice.payee =
        reports::Party{QStringLiteral("Агро Трейд ООД"), QStringLiteral("BG80BNBG96611020345678")};
    choice.signature = QString(85, QChar(u' '));
    const reports::KindReport& kind = reports::KindReportOf(reports::ReportKind::Pln);
    const reports::PageMetrics metrics{16000, 227, false};
    std::vector<double> p;
    std::vector<double> r;
    std::vector<double> pm;
    std::vector<double> rm;
    double text = 0;
    for (auto _ : state) {
        double ms = 0;
        pm.push_back(peakAnonymousBytes([&] {
            const auto t0 = Clock::now();
            const reports::Report report = reports::BuildPlnReport(choice, metrics);
            ms = millis(Clock::now() - t0);
            text = 0;
            for (const QString& page : report.pages) {
                text += double(page.size()) * 2;
            }
        }));
        p.push_back(ms);
        rm.push_back(peakAnonymousBytes([&] {
            const auto t1 = Clock::now();
            sqlite3_stmt* st = f.raw->statement(
                "SELECT Kod, pDate, suma, nareditel, IBANn FROM RawTable ORDER BY pDate, Kod");
            QString all;
            int number = 0;
            reports::ReportRow row;
            while (sqlite3_step(st) == SQLITE_ROW) {
                row.kod = std::int32_t(sqlite3_column_int64(st, 0));
                row.date = core::ParseStoredDate(
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))));
                row.amount = storage::Currency::fromRaw(sqlite3_column_int64(st, 2));
                row.orderer.name =
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
                row.orderer.key =
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 4)));
                all += reports::RowLine(kind, choice, ++number, row);
                all += reports::kLineEnd;
            }
            benchmark::DoNotOptimize(all.size());
            r.push_back(millis(Clock::now() - t1));
        }));
        f.raw->resetAll();
    }
    state.counters["program_ms"] = median(p);
    state.counters["raw_ms"] = median(r);
    state.counters["ratio"] = median(p) / median(r);
    state.counters["program_mb"] = median(pm) / 1e6;
    state.counters["raw_mb"] = median(rm) / 1e6;
    state.counters["text_mb"] = text / 1e6;
    state.counters["mem_ratio"] = text > 0 ? median(pm) / text : 0;
}

// Start-up's reading of the parameters when the row is already as it would be written:
// `wrote` counts the starts that changed the main file (its size or modification time).
void BM_ReadParams(benchmark::State& state) {
    fixture(int(state.range(0)));
    core::CreateMainDatabase();
    core::ReadParams();
    const QString path = core::mainDatabase().connection().path();
    int wrote = 0;
    std::vector<double> p;
    for (auto _ : state) {
        const QFileInfo before(path);
        const auto stamp = before.lastModified();
        const auto size = before.size();
        const auto t0 = Clock::now();
        core::ReadParams();
        p.push_back(millis(Clock::now() - t0));
        const QFileInfo after(path);
        wrote += after.lastModified() != stamp || after.size() != size ? 1 : 0;
    }
    state.counters["program_ms"] = median(p);
    state.counters["wrote"] = wrote;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegisterKinds();
    // Size by size, so that each table is built once; gaps at number 10 and ten before the end.
    for (int n : {10000, 100000, 1000000}) {
        const auto add = [](const char* name, auto* function) {
            return benchmark::RegisterBenchmark(name, function)->Unit(benchmark::kMillisecond);
        };
        add("LowestFreeNumberNoGap", BM_LowestFreeNumberNoGap)->Arg(n);
        add("LowestFreeNumberGapAt10", BM_LowestFreeNumberGap)->Args({n, 10});
        add("LowestFreeNumberGapNearEnd", BM_LowestFreeNumberGap)->Args({n, -10});
        add("SaveNew", BM_SaveNew)->Arg(n);
        add("WriteNew", BM_WriteNew)->Arg(n);
        add("PreviousNext", BM_PreviousNext)->Arg(n);
        add("FindListFirstPage", BM_FindListFirstPage)->Arg(n);
        add("FindWindowOpen", BM_FindWindowOpen)->Arg(n)->Iterations(20);
        add("KasaPage", BM_KasaPage)->Arg(n);
        add("NextCashOrderNumber", BM_NextCashOrderNumber)->Arg(n);
        add("Report", BM_Report)->Arg(n)->Iterations(n > 100000 ? 3 : 5);
        add("ReadParams", BM_ReadParams)->Arg(n)->Iterations(50);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
