// The reports over 100 000 copies for reports: the credit-transfer report of one orderer who
// holds every copy (every row selected, sorted and laid out on pages), the same for one month,
// and the party list the report screen's drop-down builds.
#include "bench_main.h"

#include "support/scripted_door.h"

#include "app/kinds.h"
#include "core/database.h"
#include "documents/credit_transfer/pln_record.h"
#include "platform/regional.h"
#include "platform/storage/sqlite.h"
#include "reports/kind_report.h"
#include "reports/report_screen.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <random>

using namespace tandril;

namespace {

constexpr int kRows = 100000;
// The same account goes into every stored row and into the report choice, which is how one orderer
// comes to hold every copy.
const QString kOrderer = QStringLiteral("BG18RZBB91550123456789");

// A fresh folder whose credit-transfer table holds kRows orders, dated over one year.
struct Copies {
    QTemporaryDir dir;
    Copies() {
        // Databases still open are closed before the program folder changes to the fresh one.
        core::CloseDatabases();
        core::SetProgramFolder(dir.path());
        core::CreateMainDatabase();
        RegisterKinds();
        auto& table = documents::PlnDocuments().reports();
        // Opened before its connection is asked for, because the transaction around the fill runs
        // on that connection.
        table.open();
        // A fixed seed gives the same dates on every run, so timings can be compared.
        std::mt19937 random(7);
        storage::Transaction t(table.connection());
        documents::PlnDocument d;
        d.Poluchatel = QStringLiteral("Бета ЕООД");
        d.IBANp = QStringLiteral("BG80BNBG96611020345678");
        d.nareditel = QStringLiteral("Алфа ООД");
        d.IBANn = kOrderer;
        for (int n = 1; n <= kRows; ++n) {
            d.Kod = n;
            // 2008 is a leap year: offsets 0 to 365 cover 1 January to 31 December. The dates come
            // in random order, so number order is not date order.
            d.pDate = regional::longDate(QDate(2008, 1, 1).addDays(int(random() % 366)));
            d.suma = storage::Currency::fromUnits(n % 1000, 5000);
            table.write(d);
        }
        t.commit();
    }
};

Copies& copies() {
    static Copies c;
    return c;
}

// Leaves the dates unset; the one-month benchmark adds its own to the copy it gets.
reports::ReportChoice ordererChoice() {
    reports::ReportChoice choice;
    choice.scope = reports::Scope::Orderer;
    choice.orderer = reports::Party{QStringLiteral("Алфа ООД"), kOrderer};
    choice.signature = QString(85, QChar(u' '));
    return choice;
}

const reports::PageMetrics kMetrics{16000, 227, false};

void BM_ReportOfEveryCopy(benchmark::State& state) {
    copies();
    int percent = 0;
    qsizetype pages = 0;
    for (auto _ : state) {
        const reports::Report report =
            reports::BuildPlnReport(ordererChoice(), kMetrics, [&](int p) { percent = p; });
        // The report is destroyed at the end of each pass, inside the timing, so its page count is
        // copied out for the counter below.
        pages = report.pages.size();
    }
    state.counters["pages"] = double(pages);
    state.counters["progress"] = percent;
}
BENCHMARK(BM_ReportOfEveryCopy)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReportOfOneMonth(benchmark::State& state) {
    copies();
    reports::ReportChoice choice = ordererChoice();
    // March has 31 of the 366 days drawn from, so about 8 470 of the 100 000 copies fall in it.
    choice.from = QDate(2008, 3, 1);
    choice.to = QDate(2008, 3, 31);
    for (auto _ : state) {
        benchmark::DoNotOptimize(reports::BuildPlnReport(choice, kMetrics));
    }
}
BENCHMARK(BM_ReportOfOneMonth)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PartyList(benchmark::State& state) {
    copies();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            reports::PartyListLines(reports::ReportKind::Pln, reports::PartySide::Orderer));
    }
}
BENCHMARK(BM_PartyList)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    // Stands before the first benchmark calls copies() and lasts until the run ends.
    test::ScriptedDoor door;
    return bench::runBenchmarks<QCoreApplication>(argc, argv);
}
