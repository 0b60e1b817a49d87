// Sorting, replacing and the transfer file over 100 000 credit-transfer orders: the sort by
// orderer (one renumbering in the Bulgarian name order), a replace of an account held by
// every order, and the export and import of the kind's transfer file.
#include "app/kinds.h"
#include "core/database.h"
#include "documents/credit_transfer/pln_record.h"
#include "support/scripted_door.h"
#include "transfer/replace_all.h"
#include "transfer/sort_tables.h"
#include "transfer/transfer_kinds.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tandril;
using documents::PlnDocument;
using documents::PlnDocuments;

namespace {

constexpr int kOrders = 100000;

void fill() {
    storage::Connection& c = core::mainDatabase().connection();
    storage::Transaction t(c);
    PlnDocument d;
    d.IBANp = QStringLiteral("BG80BNBG96611020345678");
    const QString names[] = {QStringLiteral("Агро Трейд ООД"), QStringLiteral("бор ЕООД"),
                             QStringLiteral("Витоша Консулт"), QStringLiteral("яна АД")};
    for (int n = 1; n <= kOrders; ++n) {
        d.Kod = n;
        d.nareditel = names[(n * 7919) % 4] + QString::number(n % 1000);
        PlnDocuments().main().write(d);
    }
    t.commit();
}

void BM_SortTablesByPayer(benchmark::State& state) {
    QTemporaryDir dir;
    core::SetProgramFolder(dir.path());
    core::CreateMainDatabase();
    RegisterKinds();
    test::ScriptedDoor door;
    fill();
    for (auto _ : state) {
        transfer::SortTablesByPayer();
    }
    core::CloseDatabases();
}
BENCHMARK(BM_SortTablesByPayer)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReplaceAccountInAll(benchmark::State& state) {
    QTemporaryDir dir;
    core::SetProgramFolder(dir.path());
    core::CreateMainDatabase();
    RegisterKinds();
    test::ScriptedDoor door;
    fill();
    const QString accounts[] = {QStringLiteral("BG80BNBG96611020345678"),
                                QStringLiteral("BG18RZBB91550123456789")};
    int turn = 0;
    for (auto _ : state) {
        transfer::ReplaceInAllDocuments({QStringLiteral("4"), QStringLiteral("1"),
                                         accounts[turn % 2], accounts[(turn + 1) % 2]});
        ++turn;
    }
    core::CloseDatabases();
}
BENCHMARK(BM_ReplaceAccountInAll)->Unit(benchmark::kMillisecond)->Iterations(4);

// Every field of the orders filled, as a user's orders are.
void fillWhole() {
    storage::Connection& c = core::mainDatabase().connection();
    storage::Transaction t(c);
    PlnDocument d;
    d.DoBanka = QStringLiteral("Банка ДСК ЕАД");
    d.Clon = QStringLiteral("клон София");
    d.Adress = QStringLiteral("ул. Московска 19");
    d.Grad = QStringLiteral("София");
    d.pDate = QStringLiteral("05 март 2008 г.");
    d.Poluchatel = QStringLiteral("Витоша Консулт ООД");
    d.IBANp = QStringLiteral("BG80BNBG96611020345678");
    d.BICp = QStringLiteral("BNBGBGSDXXX");
    d.Bankap = QStringLiteral("БНБ");
    d.Valuta = QStringLiteral("BGN");
    d.suma = storage::Currency::fromUnits(1234, 5000);
    d.osnovanie = QStringLiteral("Фактура 1234 от 01.03.2008");
    d.nareditel = QStringLiteral("Агро Трейд ООД");
    d.IBANn = QStringLiteral("BG18RZBB91550123456789");
    d.BICn = QStringLiteral("RZBBBGSF");
    d.workDate = QDate(2008, 3, 5);
    for (int n = 1; n <= kOrders; ++n) {
        d.Kod = n;
        PlnDocuments().main().write(d);
    }
    t.commit();
}

void BM_ExportPlnFile(benchmark::State& state) {
    QTemporaryDir dir;
    core::SetProgramFolder(dir.path());
    core::CreateMainDatabase();
    RegisterKinds();
    test::ScriptedDoor door;
    fillWhole();
    const transfer::TransferKind& pln = *transfer::TransferKindOf(4);
    for (auto _ : state) {
        transfer::ExportKind(pln, dir.path());
    }
    state.counters["bytes"] =
        double(QFile(QDir(dir.path()).filePath(QStringLiteral("Pln.TXT"))).size());
    core::CloseDatabases();
}
BENCHMARK(BM_ExportPlnFile)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ImportPlnFile(benchmark::State& state) {
    QTemporaryDir dir;
    core::SetProgramFolder(dir.path());
    core::CreateMainDatabase();
    RegisterKinds();
    test::ScriptedDoor door;
    fillWhole();
    const transfer::TransferKind& pln = *transfer::TransferKindOf(4);
    transfer::ExportKind(pln, dir.path());
    for (auto _ : state) {
        // Emptied and numbered from 1 in one transaction, every line a document.
        transfer::ImportKind(pln, dir.path(), transfer::ImportMode::FromOne);
    }
    state.counters["rows"] = double(PlnDocuments().main().count());
    core::CloseDatabases();
}
BENCHMARK(BM_ImportPlnFile)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
