// Paging in the report viewer over a report of 2 000 pages of 70 full lines each: the next
// page shown and painted, and the same after an edit of the page left (which is stored with
// its page on every change).
#include "bench_main.h"

#include "support/sample_report.h"

#include "reports/gui/frm_show_spravki.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <benchmark/benchmark.h>

using namespace tandril;

namespace {

constexpr int kPages = 2000;

void BM_ViewerPaging(benchmark::State& state) {
    reports::frmShowSpravki viewer;
    viewer.setReport(test::sampleReport(kPages, 63));
    viewer.show();
    QApplication::processEvents();
    bool forward = true;
    for (auto _ : state) {
        if (viewer.currentPage() == kPages || viewer.currentPage() == 1) {
            forward = viewer.currentPage() == 1;
        }
        forward ? viewer.cmdNext_Click() : viewer.cmdPrevious_Click();
        viewer.Text()->repaint();
    }
}

void BM_ViewerEditThenPage(benchmark::State& state) {
    reports::frmShowSpravki viewer;
    viewer.setReport(test::sampleReport(kPages, 63));
    viewer.show();
    QApplication::processEvents();
    for (auto _ : state) {
        if (viewer.currentPage() == kPages) {
            state.PauseTiming();
            viewer.setReport(test::sampleReport(kPages, 63));
            state.ResumeTiming();
        }
        viewer.Text()->insertPlainText(QStringLiteral("поправка"));
        viewer.cmdNext_Click();
        viewer.Text()->repaint();
    }
}

BENCHMARK(BM_ViewerPaging)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewerEditThenPage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks(argc, argv);
}
