// The entry screens of the document kinds over 100 000 stored documents each: Save (lowest free
// number and write, through the document commands), Previous and Next, and opening the screen.
// One set of benchmarks, run for the credit-transfer order, the direct-debit order and the
// direct-debit consent.
#include "document_screen_bench.h"

#include "documents/credit_transfer/frm_pln.h"
#include "documents/direct_debit/frm_isk.h"
#include "documents/direct_debit/frm_sdd.h"

using namespace tandril;

namespace {

// A document of each kind with its long texts filled.
documents::PlnDocument plnSample() {
    documents::PlnDocument d;
    d.Poluchatel = QStringLiteral("Агро Трейд ООД");
    d.nareditel = QStringLiteral("Витоша Консулт ЕООД");
    d.IBANp = QStringLiteral("BG80BNBG96611020345678");
    d.note = QString(210, QChar(u'ж'));
    return d;
}

documents::IskDocument iskSample() {
    documents::IskDocument d;
    d.Platec = QStringLiteral("Витоша Консулт ЕООД");
    d.Poluchatel = QStringLiteral("Електроразпределение ЕАД");
    d.IBANp = QStringLiteral("BG80BNBG96611020345678");
    d.note = QString(210, QChar(u'ж'));
    return d;
}

documents::SDDDocument sddSample() {
    documents::SDDDocument d;
    d.Poluchatel = QStringLiteral("Електроразпределение ЕАД");
    d.Platec = QStringLiteral("Иван Петров Иванов");
    d.Razmer = QStringLiteral("150");
    d.uslovia = QString(210, QChar(u'ж'));
    return d;
}

// The kind's table filled with its sample, the sample on screen for Save, and the three
// benchmarks of its screen.
template <class Screen, class R>
void prepareKind(const char* name, documents::DocumentStore<R>& store, R& record, const R& sample) {
    bench::fillTable(store, sample);
    record = sample;
    bench::registerScreen<Screen>(name, store, record);
}

} // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks(argc, argv, [] {
        prepareKind<documents::frmPln>("Pln", documents::PlnDocuments(), documents::PlnRecord,
                                       plnSample());
        prepareKind<documents::frmIsk>("Isk", documents::IskDocuments(), documents::IskRecord,
                                       iskSample());
        prepareKind<documents::frmSDD>("SDD", documents::SDDDocuments(), documents::SDDRecord,
                                       sddSample());
    });
}
