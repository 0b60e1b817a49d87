// The foreign-currency screens over 100 000 stored orders of each kind: Save, Previous and
// Next, and opening frmPLNm and frmBuyValuta.
#include "document_screen_bench.h"

#include "documents/foreign_currency/frm_buy_valuta.h"
#include "documents/foreign_currency/frm_plnm.h"

using namespace tandril;

int main(int argc, char** argv) {
    return bench::runBenchmarks(argc, argv, [] {
        documents::PlnMDocument order;
        order.Poluchatel = QStringLiteral("Müller GmbH");
        order.nareditel = QStringLiteral("Лумбрат ЕООД");
        order.IBANp = QStringLiteral("DE89370400440532013000");
        order.Note = QString(210, QChar(u'ж'));
        bench::fillTable(documents::PlnMDocuments(), order);
        documents::BuyValutaDocument buy;
        buy.Titul = QStringLiteral("Иван Петров");
        for (int page : {documents::kBuyPage, documents::kSellPage}) {
            buy.IBAN1[std::size_t(page)] = QStringLiteral("BG80BNBG96611020345678");
            buy.suma[std::size_t(page)] = storage::Currency::fromUnits(1234, 5600);
        }
        bench::fillTable(documents::BuyValutaDocuments(), buy);
        bench::registerScreen<documents::frmPLNm>("PlnM", documents::PlnMDocuments(),
                                                  documents::PlnMRecord);
        bench::registerScreen<documents::frmBuyValuta>("BuyValuta", documents::BuyValutaDocuments(),
                                                       documents::BuyValutaRecord);
    });
}
