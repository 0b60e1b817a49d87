// The four-payment entry screen over 100 000 stored orders: Save (its total check, the lowest
// free number and the write, through the document commands), Previous and Next with the
// payments window open, and opening frmPlnB4 and its payments window frmPlnb234.
#include "app/kinds.h"
#include "core/database.h"
#include "core/dialogs/frm_save.h"
#include "documents/budget_transfer4/frm_plnb4.h"
#include "documents/budget_transfer4/plnb4_sample.h"
#include "support/gui/scripted_dialogs.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tandril;
using documents::PlnB4Documents;
using documents::PlnB4Record;

namespace {

constexpr int kOrders = 100000;

struct Orders {
    QTemporaryDir dir;

    Orders() {
        core::SetProgramFolder(dir.path());
        core::CreateMainDatabase();
        RegisterKinds();
        auto& table = PlnB4Documents().main();
        storage::Transaction t(core::mainDatabase().connection());
        documents::PlnB4Document d = test::SampleFourPaymentOrder();
        for (int n = 1; n <= kOrders; ++n) {
            d.Kod = n;
            table.write(d);
        }
        t.commit();
    }
};

void orders() {
    static Orders o;
}

void BM_PlnB4SaveNewOrder(benchmark::State& state) {
    orders();
    test::ScriptedDialogs dialogs;
    dialogs.runChoice = [](core::frmSave&) { return std::int16_t(2); };
    documents::frmPlnB4 screen;
    PlnB4Record = test::SampleFourPaymentOrder();
    PlnB4Record.Kod = 5;
    for (auto _ : state) {
        screen.commands().Save();
        state.PauseTiming();
        PlnB4Documents().remove(PlnB4Record.Kod);
        PlnB4Record.Kod = 5;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlnB4SaveNewOrder)->Unit(benchmark::kMillisecond);

void BM_PlnB4PreviousNext(benchmark::State& state) {
    orders();
    documents::frmPlnB4 screen;
    screen.showCompanion();
    PlnB4Record.Kod = kOrders / 2;
    bool forward = true;
    for (auto _ : state) {
        if (forward) {
            screen.commands().Next();
        } else {
            screen.commands().Previous();
        }
        forward = !forward;
    }
    delete screen.companion();
}
BENCHMARK(BM_PlnB4PreviousNext)->Unit(benchmark::kMillisecond);

void BM_PlnB4OpenBothWindows(benchmark::State& state) {
    orders();
    PlnB4Record = *PlnB4Documents().read(kOrders / 2);
    for (auto _ : state) {
        documents::frmPlnB4 screen;
        screen.show();
        screen.showCompanion();
        QApplication::processEvents();
        delete screen.companion();
    }
}
BENCHMARK(BM_PlnB4OpenBothWindows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
