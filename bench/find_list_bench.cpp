// How long the find list takes over 100 000 counterparties or documents: opening it (reading
// the table, building the lines, showing the window) and filtering by a search text.
#include "support/sample_find_list.h"

#include "app/kinds.h"
#include "core/database.h"
#include "core/dialogs/search_state.h"
#include "find/find_kind.h"
#include "find/find_list.h"
#include "find/frm_find.h"
#include "reference/klient_table.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tandril;

namespace {

constexpr int kRows = 100000;
// The kind the sample list is registered under in main and the kind the document benchmarks open,
// so both must use this one value.
constexpr std::int16_t kDocs = find::kFindPln;

// Both tables are opened before the transaction starts, and all 200 000 rows then go into a single
// commit instead of one each.
void fillTables() {
    reference::KlientTable().open();
    test::SampleDocs().open();
    storage::Transaction t(core::mainDatabase().connection());
    for (int n = 1; n <= kRows; ++n) {
        reference::KlientRow k;
        k.Kod = n;
        // The number makes each name different, which lets a search text pick out a known handful
        // of rows.
        k.KlIme = QStringLiteral("Фирма номер %1 ООД").arg(n);
        k.BankIme = QStringLiteral("Обединена българска банка");
        k.IBAN = QStringLiteral("BG80BNBG96611020345678");
        k.Phone = QStringLiteral("бележка %1").arg(n);
        reference::KlientTable().write(k);
    }
    for (int n = 1; n <= kRows; ++n) {
        test::SampleDocs().write(test::SampleDocument(n));
    }
    t.commit();
}

// One opening of the window: load (read, filter, build the lines) and show the first page.
// The first opening, which also brings the file into the system's cache, is not counted.
void openList(benchmark::State& state, std::int16_t kind, const QString& search) {
    // Hands the open window back to the caller, so that its destruction can be kept out of the
    // timing.
    auto once = [&] {
        // The search and the kind are program-wide state, so they are set anew before each window
        // is made; otherwise values left by the previous benchmark would still stand.
        core::SearchText = search;
        core::SearchField = 1;
        find::FindKind = kind;
        auto w = std::make_unique<find::frmFind>();
        w->load();
        w->show();
        // show() only queues part of the work; handling the events here brings it into the
        // measured time.
        QApplication::processEvents();
        benchmark::DoNotOptimize(w->Name());
        return w;
    };
    once();
    for (auto _ : state) {
        auto w = once();
        // Closing the window is not part of opening it, so it is destroyed with the clock stopped,
        // before the next one is made.
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
    // LastLine counts from zero: 99999 gives 100000 lines.
    state.counters["lines"] = double(find::FindWindow.LastLine + 1);
}

void CounterpartiesOpen(benchmark::State& s) {
    openList(s, find::kFindKlient, QString());
}
void CounterpartiesFilterMatchingNone(benchmark::State& s) {
    openList(s, find::kFindKlient, QStringLiteral("няма такава"));
}
// The text occurs in 11 of the stored names: number 9999 and numbers 99990 to 99999.
void CounterpartiesFilterMatchingFew(benchmark::State& s) {
    openList(s, find::kFindKlient, QStringLiteral("номер 9999"));
}
void DocumentsOpen(benchmark::State& s) {
    openList(s, kDocs, QString());
}
void DocumentsFilterMatchingNone(benchmark::State& s) {
    openList(s, kDocs, QStringLiteral("НЯМА ТАКЪВ"));
}
void DocumentsFilterMatchingAll(benchmark::State& s) {
    openList(s, kDocs, QStringLiteral("ПОЛУЧАТЕЛ"));
}

// With the count fixed at 10, the library does not search for one; each run makes 11 openings with
// the uncounted first.
BENCHMARK(CounterpartiesOpen)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(CounterpartiesFilterMatchingNone)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(CounterpartiesFilterMatchingFew)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(DocumentsOpen)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(DocumentsFilterMatchingNone)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(DocumentsFilterMatchingAll)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    // A platform already chosen in the environment is kept. The variable must be set before
    // QApplication is constructed, which reads it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QTemporaryDir dir;
    core::SetProgramFolder(dir.path());
    core::CreateMainDatabase();
    RegisterKinds();
    find::RegisterFindList(test::SampleDocList(kDocs, false));
    fillTables();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Closed while the temporary folder still exists, since `dir` deletes it on leaving main.
    core::CloseDatabases();
    return 0;
}
