// The entry screens of the document kinds over 100 000 stored documents each: Save (lowest free
// number and write, through the document commands), Previous and Next, and opening the screen.
// One set of benchmarks, run for the credit-transfer order, the direct-debit order and the
// direct-debit consent.
#include "app/kinds.h"
#include "core/database.h"
#include "core/dialogs/frm_save.h"
#include "documents/credit_transfer/frm_pln.h"
#include "documents/direct_debit/frm_isk.h"
#include "documents/direct_debit/frm_sdd.h"
#include "support/gui/scripted_dialogs.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tandril;

namespace {

constexpr int kDocuments = 100000;

// What a kind's benchmarks need: its screen, its descriptor and a document with its long
// texts filled.
struct PlnBench {
    using Screen = documents::frmPln;
    using R = documents::PlnDocument;
    static documents::Kind<R>& kind() { return documents::PlnKind(); }
    static void sample(R& d) {
        d.Poluchatel = QStringLiteral("Агро Трейд ООД");
        d.nareditel = QStringLiteral("Витоша Консулт ЕООД");
        d.IBANp = QStringLiteral("BG80BNBG96611020345678");
        d.note = QString(210, QChar(u'ж'));
    }
};

struct IskBench {
    using Screen = documents::frmIsk;
    using R = documents::IskDocument;
    static documents::Kind<R>& kind() { return documents::IskKind(); }
    static void sample(R& d) {
        d.Platec = QStringLiteral("Витоша Консулт ЕООД");
        d.Poluchatel = QStringLiteral("Електроразпределение ЕАД");
        d.IBANp = QStringLiteral("BG80BNBG96611020345678");
        d.note = QString(210, QChar(u'ж'));
    }
};

struct SDDBench {
    using Screen = documents::frmSDD;
    using R = documents::SDDDocument;
    static documents::Kind<R>& kind() { return documents::SDDKind(); }
    static void sample(R& d) {
        d.Poluchatel = QStringLiteral("Електроразпределение ЕАД");
        d.Platec = QStringLiteral("Иван Петров Иванов");
        d.Razmer = QStringLiteral("150");
        d.uslovia = QString(210, QChar(u'ж'));
    }
};

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    static const bool made = [] {
        core::SetProgramFolder(dir.path());
        core::CreateMainDatabase();
        RegisterKinds();
        return true;
    }();
    (void)made;
    return dir;
}

// The kind's table holds 100 000 documents (filled once, in one transaction).
template <class K> void filled() {
    static const bool done = [] {
        folder();
        auto& table = K::kind().store().main();
        storage::Transaction t(core::mainDatabase().connection());
        typename K::R d;
        K::sample(d);
        for (int n = 1; n <= kDocuments; ++n) {
            d.Kod = n;
            table.write(d);
        }
        t.commit();
        return true;
    }();
    (void)done;
}

// Save of a document on screen as a new number past the last: the number search, the choice
// answered at once, the write with its full flush.
template <class K> void BM_SaveNew(benchmark::State& state) {
    filled<K>();
    test::ScriptedDialogs dialogs;
    dialogs.runChoice = [](core::frmSave&) { return std::int16_t(2); };
    typename K::Screen screen;
    auto& record = K::kind().record();
    record = typename K::R{};
    K::sample(record);
    record.Kod = 5;
    for (auto _ : state) {
        screen.commands().Save();
        state.PauseTiming();
        K::kind().store().remove(record.Kod);
        record.Kod = 5;
        state.ResumeTiming();
    }
}

template <class K> void BM_PreviousNext(benchmark::State& state) {
    filled<K>();
    typename K::Screen screen;
    K::kind().record().Kod = kDocuments / 2;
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

template <class K> void BM_OpenScreen(benchmark::State& state) {
    filled<K>();
    K::kind().record() = *K::kind().store().read(kDocuments / 2);
    for (auto _ : state) {
        typename K::Screen screen;
        screen.show();
        QApplication::processEvents();
    }
}

BENCHMARK_TEMPLATE(BM_SaveNew, PlnBench)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_PreviousNext, PlnBench)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_OpenScreen, PlnBench)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_SaveNew, IskBench)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_PreviousNext, IskBench)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_OpenScreen, IskBench)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_SaveNew, SDDBench)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_PreviousNext, SDDBench)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_OpenScreen, SDDBench)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
