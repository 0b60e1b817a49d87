// The cash book over 100 000 rows: a page read, a row write (with the count the screen shows
// after it), the date sort and the period closing with its backups of both files.
#include "bench_main.h"

#include "support/scripted_door.h"

#include "cash_desk/kasa_book.h"
#include "core/database.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <random>

using namespace tandril;
using cash_desk::KasaRow;

namespace {

constexpr int kRows = 100000;

KasaRow sampleRow(int n, std::mt19937& random) {
    KasaRow r;
    r.Kod = n;
    r.DocNo = QString::number(n);
    r.DocDate = QDateTime(QDate(2008, 1, 1).addDays(int(random() % 365)), QTime(0, 0));
    r.Note = QStringLiteral("Плащане по фактура %1").arg(n);
    r.Prihod = storage::Currency::fromUnits(n % 1000, 5000);
    return r;
}

// A fresh folder whose cash book holds kRows rows.
struct Book {
    QTemporaryDir dir;
    Book() {
        core::CloseDatabases();
        core::SetProgramFolder(dir.path());
        core::CreateMainDatabase();
        core::EnsureSprDatabase();
        auto& table = cash_desk::KasaTable();
        table.open();
        std::mt19937 random(7);
        storage::Transaction t(table.connection());
        for (int n = 1; n <= kRows; ++n) {
            table.write(sampleRow(n, random));
        }
        t.commit();
    }
};

Book& book() {
    static Book b;
    return b;
}

void BM_KasaPageRead(benchmark::State& state) {
    book();
    std::mt19937 random(3);
    for (auto _ : state) {
        cash_desk::ReadKasaPage(std::int32_t(random() % kRows) + 1);
    }
}
BENCHMARK(BM_KasaPageRead)->Unit(benchmark::kMillisecond);

void BM_KasaRowWrite(benchmark::State& state) {
    book();
    cash_desk::KasaBook screen;
    cash_desk::ReadKasaPage(kRows / 2);
    int turn = 0;
    for (auto _ : state) {
        // A row that is stored as it stands is not written again: each turn types a new note.
        cash_desk::KasaBook::typed(3, cash_desk::KasaColumn::DocNo, QStringLiteral("1"));
        cash_desk::KasaBook::typed(3, cash_desk::KasaColumn::Note,
                                   QStringLiteral("бележка %1").arg(++turn % 2));
        screen.writeRow(3, QStringLiteral("05.03.2008"));
    }
}
BENCHMARK(BM_KasaRowWrite)->Unit(benchmark::kMillisecond);

void BM_KasaDateSort(benchmark::State& state) {
    book();
    cash_desk::KasaBook screen;
    for (auto _ : state) {
        screen.sortByDate();
    }
}
BENCHMARK(BM_KasaDateSort)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_KasaPeriodClosing(benchmark::State& state) {
    test::ScriptedDoor door;
    for (auto _ : state) {
        state.PauseTiming();
        Book fresh;
        cash_desk::KasaBook screen;
        state.ResumeTiming();
        screen.closePeriod();
    }
}
BENCHMARK(BM_KasaPeriodClosing)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks<QCoreApplication>(argc, argv);
}
