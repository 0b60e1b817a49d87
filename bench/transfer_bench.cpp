// Sorting, replacing and the transfer file over 100 000 credit-transfer orders: the sort by
// orderer (one renumbering in the Bulgarian name order), a replace of an account held by
// every order, and the export and import of the kind's transfer file. The import is also
// paired with its floor at 100 000 and 1 000 000 orders (ImportPaired): the same lines parsed
// and stored by a bare prepared INSERT loop through the SQLite C API.
#include "bench_main.h"

#include "app/kinds.h"
#include "core/database.h"
#include "documents/credit_transfer/pln_record.h"
#include "platform/codec.h"
#include "platform/regional.h"
#include "support/sample_orders.h"
#include "support/scripted_door.h"
#include "transfer/replace_all.h"
#include "transfer/sort_tables.h"
#include "transfer/transfer_kinds.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <time.h>
#include <vector>

using namespace tandril;
using documents::PlnDocument;
using documents::PlnDocuments;

namespace {

constexpr int kOrders = 100000;

// 100 000 orders in a fresh program folder: with the orderer's name alone (the sort and the
// replace look at nothing else), or with every field filled, as a user's orders are.
class Orders {
public:
    explicit Orders(bool whole) {
        core::SetProgramFolder(m_dir.path());
        core::CreateMainDatabase();
        RegisterKinds();
        storage::Connection& c = core::mainDatabase().connection();
        storage::Transaction t(c);
        PlnDocument d;
        if (whole) {
            test::FillSampleOrder(d);
            d.Poluchatel = QStringLiteral("Витоша Консулт ООД");
        }
        d.IBANp = QStringLiteral("BG80BNBG96611020345678");
        const QString names[] = {QStringLiteral("Агро Трейд ООД"), QStringLiteral("бор ЕООД"),
                                 QStringLiteral("Витоша Консулт"), QStringLiteral("яна АД")};
        for (int n = 1; n <= kOrders; ++n) {
            d.Kod = n;
            d.nareditel = names[(n * 7919) % 4] + QString::number(n % 1000);
            PlnDocuments().main().write(d);
        }
        t.commit();
    }
    ~Orders() { core::CloseDatabases(); }
    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    test::ScriptedDoor m_door;
};

void BM_SortTablesByPayer(benchmark::State& state) {
    Orders orders(false);
    for (auto _ : state) {
        transfer::SortTablesByPayer();
    }
}
BENCHMARK(BM_SortTablesByPayer)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReplaceAccountInAll(benchmark::State& state) {
    Orders orders(false);
    const QString accounts[] = {QStringLiteral("BG80BNBG96611020345678"),
                                QStringLiteral("BG18RZBB91550123456789")};
    int turn = 0;
    for (auto _ : state) {
        transfer::ReplaceInAllDocuments({QStringLiteral("4"), QStringLiteral("1"),
                                         accounts[turn % 2], accounts[(turn + 1) % 2]});
        ++turn;
    }
}
BENCHMARK(BM_ReplaceAccountInAll)->Unit(benchmark::kMillisecond)->Iterations(4);

void BM_ExportPlnFile(benchmark::State& state) {
    Orders orders(true);
    const transfer::TransferKind& pln = *transfer::TransferKindOf(4);
    for (auto _ : state) {
        transfer::ExportKind(pln, orders.folder());
    }
    state.counters["bytes"] =
        double(QFile(QDir(orders.folder()).filePath(QStringLiteral("Pln.TXT"))).size());
}
BENCHMARK(BM_ExportPlnFile)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ImportPlnFile(benchmark::State& state) {
    Orders orders(true);
    const transfer::TransferKind& pln = *transfer::TransferKindOf(4);
    transfer::ExportKind(pln, orders.folder());
    for (auto _ : state) {
        // Emptied and numbered from 1 in one transaction, every line a document.
        transfer::ImportKind(pln, orders.folder(), transfer::ImportMode::FromOne);
    }
    state.counters["rows"] = double(PlnDocuments().main().count());
}
BENCHMARK(BM_ImportPlnFile)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---- the import beside its floor --------------------------------------------------------

void check(int rc, sqlite3* db) {
    if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE) {
        throw std::runtime_error(sqlite3_errmsg(db));
    }
}

double millis(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The processor time of the process so far.
double cpuMillis() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The floor of an import: the file read 64 KB at a time, split into lines and fields, each
// field turned into its column's value with the least work (a text into UTF-8, a number by
// strtod, a date's figures put in the stored order) and stored by one prepared INSERT per line,
// the table dropped and made again first, all in one transaction, with the import's page cache.
// It checks nothing: no line length, no short line, no value out of range.
class ImportFloor {
public:
    ImportFloor(const QString& database, const QString& file, std::vector<std::string> ddl,
                std::string insert, std::vector<storage::ColumnType> types)
        : m_file(file.toStdString()), m_ddl(std::move(ddl)), m_insert(std::move(insert)),
          m_types(std::move(types)), m_texts(m_types.size()) {
        check(sqlite3_open_v2(database.toUtf8().constData(), &m_db,
                              SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
              m_db);
        exec("PRAGMA synchronous=FULL");
        exec("PRAGMA mmap_size=1073741824");
        exec("PRAGMA cache_size=-65536");
        for (int b = 0; b < 256; ++b) {
            const QByteArray utf8 = codec::fromWindows1251(QByteArray(1, char(b))).toUtf8();
            Utf8& u = m_utf8[std::size_t(b)];
            u.size = int(utf8.size());
            std::memcpy(u.bytes, utf8.constData(), std::size_t(std::min(u.size, 3)));
        }
    }
    ~ImportFloor() { sqlite3_close(m_db); }

    // One import of the whole file; the number of rows stored.
    std::int64_t run() {
        exec("BEGIN IMMEDIATE");
        exec("DROP TABLE IF EXISTS RawTable");
        for (const std::string& sql : m_ddl) {
            exec(sql.c_str());
        }
        check(sqlite3_prepare_v2(m_db, m_insert.c_str(), -1, &m_st, nullptr), m_db);
        m_key = 0;
        QFile in(QString::fromStdString(m_file));
        if (!in.open(QIODevice::ReadOnly)) {
            throw std::runtime_error("no file");
        }
        std::string line;
        std::vector<char> block(1 << 16);
        for (;;) {
            const qint64 got = in.read(block.data(), qint64(block.size()));
            if (got <= 0) {
                break;
            }
            const char* at = block.data();
            const char* end = at + got;
            while (at < end) {
                const char* stop =
                    std::find_if(at, end, [](char c) { return c == '\r' || c == '\n'; });
                line.append(at, stop);
                if (stop == end) {
                    break;
                }
                if (!line.empty()) {
                    store(line);
                }
                line.clear();
                at = stop + 1;
            }
        }
        if (!line.empty()) {
            store(line);
        }
        sqlite3_finalize(m_st);
        m_st = nullptr;
        exec("COMMIT");
        return m_key;
    }

private:
    void exec(const char* sql) { check(sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr), m_db); }

    void store(const std::string& line) {
        sqlite3_bind_int64(m_st, 1, ++m_key);
        std::size_t from = 0;
        for (std::size_t i = 0; i < m_types.size(); ++i) {
            std::size_t to = line.find('\t', from);
            if (to == std::string::npos) {
                to = line.size();
            }
            const char* field = line.data() + from;
            const std::size_t length = to - from;
            const int param = int(i) + 2;
            switch (m_types[i]) {
            case storage::ColumnType::Integer:
            case storage::ColumnType::Long:
                sqlite3_bind_int64(m_st, param, std::llround(number(field, length)));
                break;
            case storage::ColumnType::Currency:
                sqlite3_bind_int64(m_st, param, std::llround(number(field, length) * 10000));
                break;
            case storage::ColumnType::Double:
                sqlite3_bind_double(m_st, param, number(field, length));
                break;
            case storage::ColumnType::Date:
            case storage::ColumnType::DateTime: {
                std::string& t = m_texts[i];
                t.assign("1899-12-30");
                if (length >= 10) {
                    t = {field[6], field[7], field[8], field[9], '-',
                         field[3], field[4], '-',      field[0], field[1]};
                }
                sqlite3_bind_text(m_st, param, t.data(), int(t.size()), SQLITE_STATIC);
                break;
            }
            case storage::ColumnType::Text: {
                std::string& t = m_texts[i];
                t.resize(length * 3);
                char* to = t.data();
                for (std::size_t k = 0; k < length; ++k) {
                    const Utf8& u = m_utf8[static_cast<unsigned char>(field[k])];
                    std::memcpy(to, u.bytes, 3);
                    to += u.size;
                }
                sqlite3_bind_text(m_st, param, t.data(), int(to - t.data()), SQLITE_STATIC);
                break;
            }
            }
            from = std::min(to + 1, line.size());
        }
        check(sqlite3_step(m_st), m_db);
        sqlite3_reset(m_st);
    }

    double number(const char* field, std::size_t length) {
        m_number.assign(field, length);
        return std::strtod(m_number.c_str(), nullptr);
    }

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_st = nullptr;
    std::string m_file;
    std::vector<std::string> m_ddl;
    std::string m_insert;
    std::vector<storage::ColumnType> m_types;
    std::vector<std::string> m_texts;
    std::string m_number;
    // The UTF-8 of each byte of the code page (one to three bytes).
    struct Utf8 {
        char bytes[3] = {};
        int size = 0;
    };
    std::array<Utf8, 256> m_utf8;
    std::int64_t m_key = 0;
};

// `rows` credit-transfer orders with every field filled (the orderer, the amount and the date
// differ from order to order, the dates ascending as a year's orders do), their transfer file,
// and the floor's own database beside the main file with the same table text and indexes.
class ImportPair {
public:
    explicit ImportPair(int rows) : rows(rows) {
        core::SetProgramFolder(m_dir.path());
        core::CreateMainDatabase();
        RegisterKinds();
        auto& table = PlnDocuments().main();
        storage::Connection& c = core::mainDatabase().connection();
        {
            storage::Transaction t(c);
            PlnDocument d;
            test::FillSampleOrder(d);
            for (int n = 1; n <= rows; ++n) {
                d.Kod = n;
                d.nareditel = QStringLiteral("Витоша Консулт %1 ООД").arg(n % 5000);
                d.suma = storage::Currency::fromUnits(n % 100000, (n * 37) % 10000);
                d.pDate = regional::longDate(QDate(2008, 1, 1).addDays(n * 366 / rows));
                table.write(d);
            }
            t.commit();
        }
        const transfer::TransferKind& pln = *transfer::TransferKindOf(4);
        transfer::ExportKind(pln, folder());
        const transfer::TransferSource source = *transfer::TransferSourceOf(pln);
        QStringList columns;
        for (const auto& f : source.fields) {
            columns << f.column;
        }
        // The table's text and indexes as the program made them, under the floor's names.
        std::vector<std::string> ddl;
        storage::Statement made = c.prepare(QStringLiteral(
            "SELECT name, sql FROM sqlite_master WHERE tbl_name = 'PlnTable' COLLATE NOCASE "
            "AND sql IS NOT NULL ORDER BY type = 'index'"));
        while (made.step()) {
            QString sql = made.text(1);
            sql.replace(QStringLiteral("\"PlnTable\""), QStringLiteral("\"RawTable\""),
                        Qt::CaseInsensitive);
            sql.replace(QStringLiteral("INDEX \"%1\"").arg(made.text(0)),
                        QStringLiteral("INDEX \"Raw%1\"").arg(made.text(0)));
            ddl.push_back(sql.toStdString());
        }
        std::string insert = "INSERT INTO RawTable (Kod";
        for (const QString& column : columns) {
            insert += ", \"" + column.toStdString() + "\"";
        }
        insert += ") VALUES (?1";
        for (int i = 0; i < columns.size(); ++i) {
            insert += ", ?" + std::to_string(i + 2);
        }
        insert += ")";
        floor = std::make_unique<ImportFloor>(QDir(folder()).filePath(QStringLiteral("Raw.MDB")),
                                              QDir(folder()).filePath(source.file), std::move(ddl),
                                              std::move(insert), table.columnTypes(columns));
    }
    ~ImportPair() {
        floor.reset();
        core::CloseDatabases();
    }
    QString folder() const { return m_dir.path(); }

    const int rows;
    std::unique_ptr<ImportFloor> floor;

private:
    QTemporaryDir m_dir;
    test::ScriptedDoor m_door;
};

// The import (the table emptied, every line checked and stored, numbered from 1, one
// transaction) against its floor, alternately, once each per iteration, after one uncounted
// round of each (so that both tables start full and the file is in the page cache). The
// counters give the median of each side and their ratio.
void BM_ImportPaired(benchmark::State& state) {
    ImportPair pair(int(state.range(0)));
    const transfer::TransferKind& pln = *transfer::TransferKindOf(4);
    transfer::ImportKind(pln, pair.folder(), transfer::ImportMode::FromOne);
    pair.floor->run();
    std::vector<double> p;
    std::vector<double> r;
    std::vector<double> pc;
    std::vector<double> rc;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = cpuMillis();
        const bool done =
            transfer::ImportKind(pln, pair.folder(), transfer::ImportMode::FromOne).changed;
        const auto t1 = std::chrono::steady_clock::now();
        const double c1 = cpuMillis();
        const std::int64_t floorRows = pair.floor->run();
        const auto t2 = std::chrono::steady_clock::now();
        const double c2 = cpuMillis();
        p.push_back(millis(t1 - t0));
        r.push_back(millis(t2 - t1));
        pc.push_back(c1 - c0);
        rc.push_back(c2 - c1);
        if (!done || floorRows != pair.rows || PlnDocuments().main().count() != pair.rows) {
            state.SkipWithError("an import did not store every line");
            break;
        }
    }
    state.counters["program_ms"] = median(p);
    state.counters["floor_ms"] = median(r);
    state.counters["ratio"] = median(r) > 0 ? median(p) / median(r) : 0;
    // The processor time of each side (the rest of the wall time is the wait for the disk).
    state.counters["program_cpu_ms"] = median(pc);
    state.counters["floor_cpu_ms"] = median(rc);
    // The two files' sizes: both sides store rows of the same size.
    const QDir dir(pair.folder());
    state.counters["program_file_mb"] =
        double(QFileInfo(core::mainDatabase().connection().path()).size()) / 1e6;
    state.counters["floor_file_mb"] =
        double(QFileInfo(dir.filePath(QStringLiteral("Raw.MDB"))).size()) / 1e6;
}
BENCHMARK(BM_ImportPaired)
    ->Arg(20000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks<QCoreApplication>(argc, argv);
}
