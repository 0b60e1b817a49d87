// Sorting, replacing and the transfer file over 100 000 credit-transfer orders: the sort by
// orderer (one renumbering in the Bulgarian name order), a replace of an account held by
// every order, and the export and import of the kind's transfer file.
#include "bench_main.h"

#include "app/kinds.h"
#include "core/database.h"
#include "documents/credit_transfer/pln_record.h"
#include "support/sample_orders.h"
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

// 100 000 orders in a fresh program folder: with the orderer's name alone (the sort and the
// replace look at nothing else), or with every field filled, as a user's orders are.
class Orders {
public:
    explicit Orders(bool whole) {
        core::SetProgramFolder(m_dir.path());
        core::CreateMainDatabase();
        RegisterKinds();
        storage::Connection& c = core::mainDatabase().connection();
        storage::Transaction t(c);
        PlnDocument d;
        if (whole) {
            test::FillSampleOrder(d);
            d.Poluchatel = QStringLiteral("Витоша Консулт ООД");
        }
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
    ~Orders() { core::CloseDatabases(); }
    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    test::ScriptedDoor m_door;
};

void BM_SortTablesByPayer(benchmark::State& state) {
    Orders orders(false);
    for (auto _ : state) {
        transfer::SortTablesByPayer();
    }
}
BENCHMARK(BM_SortTablesByPayer)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReplaceAccountInAll(benchmark::State& state) {
    Orders orders(false);
    const QString accounts[] = {QStringLiteral("BG80BNBG96611020345678"),
                                QStringLiteral("BG18RZBB91550123456789")};
    int turn = 0;
    for (auto _ : state) {
        transfer::ReplaceInAllDocuments({QStringLiteral("4"), QStringLiteral("1"),
                                         accounts[turn % 2], accounts[(turn + 1) % 2]});
        ++turn;
    }
}
BENCHMARK(BM_ReplaceAccountInAll)->Unit(benchmark::kMillisecond)->Iterations(4);

void BM_ExportPlnFile(benchmark::State& state) {
    Orders orders(true);
    const transfer::TransferKind& pln = *transfer::TransferKindOf(4);
    for (auto _ : state) {
        transfer::ExportKind(pln, orders.folder());
    }
    state.counters["bytes"] =
        double(QFile(QDir(orders.folder()).filePath(QStringLiteral("Pln.TXT"))).size());
}
BENCHMARK(BM_ExportPlnFile)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ImportPlnFile(benchmark::State& state) {
    Orders orders(true);
    const transfer::TransferKind& pln = *transfer::TransferKindOf(4);
    transfer::ExportKind(pln, orders.folder());
    for (auto _ : state) {
        // Emptied and numbered from 1 in one transaction, every line a document.
        transfer::ImportKind(pln, orders.folder(), transfer::ImportMode::FromOne);
    }
    state.counters["rows"] = double(PlnDocuments().main().count());
}
BENCHMARK(BM_ImportPlnFile)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks<QCoreApplication>(argc, argv);
}
