// The credit-transfer entry screen over 100 000 stored orders: Save (lowest free number and
// write, through the document commands), Previous and Next, and opening frmPln.
#include "app/kinds.h"
#include "core/database.h"
#include "core/dialogs/frm_save.h"
#include "documents/credit_transfer/frm_pln.h"
#include "documents/credit_transfer/pln_record.h"
#include "support/gui/scripted_dialogs.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tandril;
using documents::PlnDocument;
using documents::PlnDocuments;
using documents::PlnRecord;

namespace {

// Orders are numbered 1 to 100 000 with no gap, so the lowest free number is 100 001 and kOrders /
// 2 names an order that exists.
constexpr int kOrders = 100000;

struct Fixture {
    QTemporaryDir dir;

    Fixture() {
        core::SetProgramFolder(dir.path());
        core::CreateMainDatabase();
        RegisterKinds();
        auto& table = PlnDocuments().main();
        storage::Connection& c = core::mainDatabase().connection();
        // One transaction holds all the writes, so the fill pays for one commit instead of 100
        // 000.
        storage::Transaction t(c);
        PlnDocument d;
        d.Poluchatel = QStringLiteral("Агро Трейд ООД");
        d.nareditel = QStringLiteral("Витоша Консулт ЕООД");
        d.IBANp = QStringLiteral("BG80BNBG96611020345678");
        d.note = QString(210, QChar(u'ж'));
        for (int n = 1; n <= kOrders; ++n) {
            d.Kod = n;
            table.write(d);
        }
        t.commit();
    }
};

// Built on the first call and shared by the benchmarks after it, so a benchmark that adds an order
// has to take it away again.
Fixture& fixture() {
    static Fixture f;
    return f;
}

// Save of an order on screen as a new number past the last: the number search, the choice
// answered at once, the write with its full flush.
void BM_SaveNewOrder(benchmark::State& state) {
    fixture();
    test::ScriptedDialogs dialogs;
    // Answers the save dialog with choice 2 at once, so the timed Save does not wait for a person.
    dialogs.runChoice = [](core::frmSave&) { return std::int16_t(2); };
    documents::frmPln screen;
    PlnRecord = PlnDocument{};
    PlnRecord.Kod = 5;
    PlnRecord.Poluchatel = QStringLiteral("Получател");
    for (auto _ : state) {
        screen.commands().Save();
        // Save leaves the new number in PlnRecord.Kod: 100 001 is removed and 5 put back, untimed,
        // so the next pass again finds 100 001 free.
        state.PauseTiming();
        PlnDocuments().remove(PlnRecord.Kod);
        PlnRecord.Kod = 5;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveNewOrder)->Unit(benchmark::kMillisecond);

void BM_PreviousNext(benchmark::State& state) {
    fixture();
    documents::frmPln screen;
    // Starting at 50 000 and alternating Next with Previous keeps the screen away from both ends
    // of the table, however many passes run.
    PlnRecord.Kod = kOrders / 2;
    bool forward = true;
    for (auto _ : state) {
        if (forward) {
            screen.commands().Next();
        } else {
            screen.commands().Previous();
        }
        forward = !forward;
    }
}
BENCHMARK(BM_PreviousNext)->Unit(benchmark::kMillisecond);

void BM_OpenScreen(benchmark::State& state) {
    fixture();
    PlnRecord = *PlnDocuments().read(kOrders / 2);
    for (auto _ : state) {
        documents::frmPln screen;
        screen.show();
        // show() leaves painting to the event loop; handling the events here brings it into the
        // measured time.
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OpenScreen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Qt chooses its platform plugin while QApplication is constructed, so the variable must be
    // set first; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
