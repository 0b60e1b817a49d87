// The four-payment entry screen over 100 000 stored orders: Save (its total check, the lowest
// free number and the write, through the document commands), Previous and Next with the
// payments window open, and opening frmPlnB4 and its payments window frmPlnb234.
#include "document_screen_bench.h"

#include "documents/budget_transfer4/frm_plnb4.h"
#include "documents/budget_transfer4/plnb4_sample.h"

using namespace tandril;
using documents::PlnB4Documents;
using documents::PlnB4Record;

namespace {

void BM_PlnB4SaveNewOrder(benchmark::State& state) {
    PlnB4Record = test::SampleFourPaymentOrder();
    bench::saveNew<documents::frmPlnB4>(state, PlnB4Documents(), PlnB4Record);
}
BENCHMARK(BM_PlnB4SaveNewOrder)->Unit(benchmark::kMillisecond);

void BM_PlnB4PreviousNext(benchmark::State& state) {
    bench::previousNext<documents::frmPlnB4>(state, PlnB4Documents(), PlnB4Record, true);
}
BENCHMARK(BM_PlnB4PreviousNext)->Unit(benchmark::kMillisecond);

void BM_PlnB4OpenBothWindows(benchmark::State& state) {
    PlnB4Record = *PlnB4Documents().read(bench::kDocuments / 2);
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
    return bench::runBenchmarks(
        argc, argv, [] { bench::fillTable(PlnB4Documents(), test::SampleFourPaymentOrder()); });
}
