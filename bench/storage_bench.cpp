// The generic table store over 100 000 rows of a table shaped like the credit-transfer table:
// numbering, reads by key and neighbour, writes committed with a full flush, a walk over all
// rows, and opening a main file of 13 such tables.
#include "bench_main.h"

#include "support/sample_table.h"

#include "core/database.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

using namespace tandril;
using test::SampleDoc;

namespace {

constexpr int kRows = 100000;

struct Fixture {
    QTemporaryDir dir;
    // Declared after dir, so it is destroyed first, while the folder still exists.
    std::unique_ptr<storage::TableStore<SampleDoc>> store;

    Fixture() {
        core::SetProgramFolder(dir.path());
        core::CreateMainDatabase();
        store = std::make_unique<storage::TableStore<SampleDoc>>(core::mainDatabase(),
                                                                 test::SampleSchema());
        storage::Connection& c = core::mainDatabase().connection();
        storage::Transaction t(c);
        for (int n = 1; n <= kRows; ++n) {
            store->write(test::SampleDocument(n));
        }
        t.commit();
    }
};

// One table serves every benchmark here, so those that add or remove rows restore the set of
// numbers 1 to 100 000 before they return.
Fixture& fixture() {
    static Fixture f;
    return f;
}

// With 1 to 100 000 all taken, the answer is 100 001.
void BM_LowestFreeNumberNoGaps(benchmark::State& state) {
    auto& s = *fixture().store;
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.lowestFreeNumber());
    }
}
BENCHMARK(BM_LowestFreeNumberNoGaps)->Unit(benchmark::kMillisecond);

void BM_LowestFreeNumberGapNearTheEnd(benchmark::State& state) {
    auto& s = *fixture().store;
    // The row is copied before its removal opens a gap at 99 990, and written back after the loop;
    // otherwise later reads by key could miss it.
    const SampleDoc kept = *s.read(kRows - 10);
    s.remove(kRows - 10);
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.lowestFreeNumber());
    }
    s.write(kept);
}
BENCHMARK(BM_LowestFreeNumberGapNearTheEnd)->Unit(benchmark::kMillisecond);

void BM_ReadByKey(benchmark::State& state) {
    auto& s = *fixture().store;
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pick(1, kRows);
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.read(pick(rng)));
    }
}
BENCHMARK(BM_ReadByKey)->Unit(benchmark::kMicrosecond);

void BM_NextAndPrevious(benchmark::State& state) {
    auto& s = *fixture().store;
    std::mt19937 rng(11);
    // The range includes both ends: key 1 has no previous row and key 100 000 no next one, so
    // those cases are timed too.
    std::uniform_int_distribution<int> pick(1, kRows);
    for (auto _ : state) {
        const int key = pick(rng);
        benchmark::DoNotOptimize(s.next(key));
        benchmark::DoNotOptimize(s.previous(key));
    }
}
BENCHMARK(BM_NextAndPrevious)->Unit(benchmark::kMicrosecond);

// state.range(0): 1 = full flush (the program's setting), 0 = no flush, to show what the
// disk's flush costs of a write.
void BM_WriteReplace(benchmark::State& state) {
    auto& s = *fixture().store;
    storage::Connection& c = core::mainDatabase().connection();
    c.exec(state.range(0) ? QStringLiteral("PRAGMA synchronous=FULL")
                          : QStringLiteral("PRAGMA synchronous=OFF"));
    // Number 50 000 is already stored, so each write replaces that row and the table keeps its
    // size; the changing amount makes every write store a new value.
    SampleDoc d = test::SampleDocument(kRows / 2);
    int i = 0;
    for (auto _ : state) {
        d.suma = storage::Currency::fromUnits(++i);
        s.write(d);
    }
    // The setting belongs to the connection, which later benchmarks share; without this line the
    // run with argument 0 would leave their writes unflushed.
    c.exec(QStringLiteral("PRAGMA synchronous=FULL"));
}
BENCHMARK(BM_WriteReplace)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_WriteAdd(benchmark::State& state) {
    auto& s = *fixture().store;
    int key = kRows;
    for (auto _ : state) {
        s.write(test::SampleDocument(++key));
    }
    // Removes just the rows added: after three writes key is 100 003, and 100 001 to 100 003 go.
    // The library may call this function again with more passes, and rows left behind would turn
    // its adds into replacements.
    for (int n = kRows + 1; n <= key; ++n) {
        s.remove(n);
    }
}
BENCHMARK(BM_WriteAdd)->Unit(benchmark::kMillisecond);

void BM_WalkAllInKeyOrder(benchmark::State& state) {
    auto& s = *fixture().store;
    for (auto _ : state) {
        // Needs 64 bits: the numbers 1 to 100 000 add up to 5 000 050 000, more than a 32-bit
        // integer holds.
        std::int64_t sum = 0;
        s.walk([&](const SampleDoc& d) {
            sum += d.Kod;
            return true;
        });
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_WalkAllInKeyOrder)->Unit(benchmark::kMillisecond);

// Opening the main file and checking 13 document tables of 100 000 rows each, as the first
// use of each kind after start-up does.
void BM_OpenMainDatabaseOf13Tables(benchmark::State& state) {
    fixture();
    storage::Connection& c = core::mainDatabase().connection();
    std::vector<std::unique_ptr<storage::TableStore<SampleDoc>>> stores;
    for (int i = 1; i <= 13; ++i) {
        storage::TableSchema<SampleDoc> schema = test::SampleSchema();
        // Table and index both get a name of their own, since SQLite allows neither to occur twice
        // in one database file.
        schema.table = QStringLiteral("Sample%1").arg(i);
        schema.keyIndex = QStringLiteral("Sample%1Index").arg(i);
        // The tables stay in the file between calls of this function, so they are filled only the
        // first time. SELECT * matches columns by position, which works because both tables come
        // from the same schema.
        if (!c.tableExists(schema.table)) {
            storage::TableStore<SampleDoc> maker(core::mainDatabase(), schema);
            maker.open();
            c.exec(QStringLiteral("INSERT INTO %1 SELECT * FROM SampleTable").arg(schema.table));
        }
        stores.push_back(
            std::make_unique<storage::TableStore<SampleDoc>>(core::mainDatabase(), schema));
    }
    for (auto _ : state) {
        // Closing on every pass makes each round of opens start from a closed file, and its cost
        // is part of the time. The operating system may still hold the file's pages in memory, so
        // this is not a first read from disk.
        core::CloseDatabases();
        for (auto& s : stores) {
            s->open();
        }
    }
}
BENCHMARK(BM_OpenMainDatabaseOf13Tables)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks<QCoreApplication>(argc, argv);
}
