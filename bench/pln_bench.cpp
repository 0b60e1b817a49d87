// The credit-transfer entry screen over 100 000 stored orders: Save (lowest free number and
// write, through the document commands), Previous and Next, and opening frmPln.
#include "document_screen_bench.h"

#include "documents/credit_transfer/frm_pln.h"
#include "documents/credit_transfer/pln_record.h"

using namespace tandril;

int main(int argc, char** argv) {
    return bench::runBenchmarks(argc, argv, [] {
        documents::PlnDocument d;
        d.Poluchatel = QStringLiteral("Агро Трейд ООД");
        d.nareditel = QStringLiteral("Витоша Консулт ЕООД");
        d.IBANp = QStringLiteral("BG80BNBG96611020345678");
        d.note = QString(210, QChar(u'ж'));
        bench::fillTable(documents::PlnDocuments(), d);
        documents::PlnRecord = {};
        documents::PlnRecord.Poluchatel = QStringLiteral("Получател");
        bench::registerScreen<documents::frmPln>("Pln", documents::PlnDocuments(),
                                                 documents::PlnRecord);
    });
}
