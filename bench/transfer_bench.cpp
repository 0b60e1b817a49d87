// Sorting and replacing over 100 000 credit-transfer orders: the sort by orderer (one
// renumbering in the Bulgarian name order) and a replace of an account held by every order.
#include "app/kinds.h"
#include "core/database.h"
#include "documents/credit_transfer/pln_record.h"
#include "support/scripted_door.h"
#include "transfer/replace_all.h"
#include "transfer/sort_tables.h"

#include <QCoreApplication>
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

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
