// The foreign-currency screens over 100 000 stored orders of each kind: Save, Previous and
// Next, and opening frmPLNm and frmBuyValuta.
#include "document_screen_bench.h"

#include "documents/foreign_currency/full_orders.h"

#include "documents/foreign_currency/frm_buy_valuta.h"
#include "documents/foreign_currency/frm_plnm.h"

using namespace tandril;

int main(int argc, char** argv) {
    return bench::runBenchmarks(argc, argv, [] {
        bench::fillTable(documents::PlnMDocuments(), test::FullPlnMOrder(0));
        bench::fillTable(documents::BuyValutaDocuments(), test::FullBuyOrder(0));
        bench::registerScreen<documents::frmPLNm>("PlnM", documents::PlnMDocuments(),
                                                  documents::PlnMRecord);
        bench::registerScreen<documents::frmBuyValuta>("BuyValuta", documents::BuyValutaDocuments(),
                                                       documents::BuyValutaRecord);
    });
}
