// The budget transfer screen over 100 000 orders and 100 000 copies for reports: Save and the
// copy for reports (each a number search and a write, in its own file), Previous and Next, and
// the reports list of the copies in date order.
#include "bench_main.h"

#include "app/kinds.h"
#include "core/database.h"
#include "core/dialogs/frm_save.h"
#include "documents/budget_transfer/frm_plnb.h"
#include "documents/budget_transfer/plnb_record.h"
#include "find/find_kind.h"
#include "find/find_list.h"
#include "support/gui/scripted_dialogs.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tandril;
using documents::PlnBDocument;
using documents::PlnBDocuments;
using documents::PlnBRecord;

namespace {

constexpr int kEachSide = 100000;

// One order as the rows are stored: every text filled, the date of submission one of the
// days of a year.
PlnBDocument storedOrder(int n) {
    PlnBDocument d;
    d.Kod = n;
    d.DoBanka = QStringLiteral("Българска народна банка");
    d.pDate = QStringLiteral("%1 март 2008 г.").arg(1 + n % 28, 2, 10, QChar(u'0'));
    d.Poluchatel = QStringLiteral("ТД на НАП София");
    d.nareditel = QStringLiteral("Тандрил ООД");
    d.osnovanie = QStringLiteral("Данък върху доходите на физически лица");
    d.uridic = QString(85, QChar(u'ю'));
    d.suma = storage::Currency::fromUnits(n);
    return d;
}

void fill(storage::Connection& c, storage::TableStore<PlnBDocument>& table) {
    storage::Transaction t(c);
    for (int n = 1; n <= kEachSide; ++n) {
        table.write(storedOrder(n));
    }
    t.commit();
}

QTemporaryDir& programFolder() {
    static QTemporaryDir dir;
    static const bool filled = [] {
        core::SetProgramFolder(dir.path());
        core::CreateMainDatabase();
        RegisterKinds();
        fill(core::mainDatabase().connection(), PlnBDocuments().main());
        auto& reports = PlnBDocuments().reports();
        fill(core::sprDatabase().connection(), reports);
        return true;
    }();
    (void)filled;
    return dir;
}

// Save (choice 2) or the copy for reports of the order on screen, past the last number of its
// side; the row is taken away again outside the timing.
void BM_Store(benchmark::State& state) {
    programFolder();
    const bool reportsSide = state.range(0) == 1;
    test::ScriptedDialogs dialogs;
    dialogs.runChoice = [](core::frmSave&) { return std::int16_t(2); };
    documents::frmPlnB screen;
    PlnBRecord = storedOrder(7);
    for (auto _ : state) {
        if (reportsSide) {
            screen.commands().CopyForReports();
        } else {
            screen.commands().Save();
        }
        state.PauseTiming();
        if (reportsSide) {
            PlnBDocuments().reports().remove(kEachSide + 1);
        } else {
            PlnBDocuments().remove(kEachSide + 1);
            PlnBRecord.Kod = 7;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Store)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_StepThroughOrders(benchmark::State& state) {
    programFolder();
    documents::frmPlnB screen;
    PlnBRecord.Kod = kEachSide / 2;
    int i = 0;
    for (auto _ : state) {
        (i++ % 2 == 0) ? screen.commands().Next() : screen.commands().Previous();
    }
}
BENCHMARK(BM_StepThroughOrders)->Unit(benchmark::kMillisecond);

// The reports list as its window fills it: every copy read in date order, every line built.
void BM_ReportsList(benchmark::State& state) {
    programFolder();
    for (auto _ : state) {
        find::FindKind = find::kFindSprPlnB;
        find::FindList list;
        list.load();
        benchmark::DoNotOptimize(list.lines().size());
    }
}
BENCHMARK(BM_ReportsList)->Unit(benchmark::kMillisecond);

// The walk under the list alone, in date order (0) or number order (1).
void BM_ReportsWalk(benchmark::State& state) {
    programFolder();
    auto& store = PlnBDocuments();
    const auto order = state.range(0) == 0 ? store.dateOrder() : std::vector<storage::OrderTerm>{};
    for (auto _ : state) {
        int rows = 0;
        store.reports().walkColumns(
            {"kod", "DoBanka", "poluchatel", "nareditel", "osnovanie", "suma"},
            [&](const PlnBDocument&) {
                ++rows;
                return true;
            },
            order);
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_ReportsWalk)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks(argc, argv);
}
