/*
 * Describes the find list of the currency orders for MakeFindList: three plain text columns and a
 * composed one that joins the amounts of both pages. Rows come from the main side of the store.
 * The table and the key of the order on screen are given as lambdas and so are read when the list
 * asks for them.
 */
#include "documents/foreign_currency/buy_lists.h"

#include "core/number_text.h"
#include "documents/foreign_currency/buy_record.h"
#include "find/find_kind.h"
#include "find/list_row.h"

namespace tandril::documents {

using find::field;
using find::textColumn;
using R = BuyValutaDocument;

find::FindListKind BuyValutaFindList() {
    // The buy page's amount and the sell page's, twelve places each.
    find::ListColumn<R> amounts{
        25, {{QStringLiteral("suma0"), QStringLiteral("suma1")}, [](const R& r) {
                 // Twelve places, a space and twelve places make up the column's 25; a change to
                 // either width must change that total as well.
                 return core::FormatRight(r.suma[kBuyPage], 12, 2) + QLatin1Char(' ') +
                        core::FormatRight(r.suma[kSellPage], 12, 2);
             }}};
    // The position of a filter field is the number of its search choice, so reordering these
    // fields changes what each choice searches.
    return find::MakeFindList(find::ListRow<R>{
        .findKind = find::kFindBuyValuta,
        .table = []() -> storage::TableStore<R>& { return BuyValutaDocuments().main(); },
        .columns =
            {
                textColumn(QStringLiteral("DoBanka"), &R::DoBanka, 15),
                textColumn(QStringLiteral("Titul"), &R::Titul, 20),
                textColumn(QStringLiteral("IDnomer"), &R::IDnomer, 20),
                amounts,
            },
        .filter = find::ListFilter::Document,
        .filterFields =
            {
                field(QStringLiteral("Titul"), &R::Titul),
                field(QStringLiteral("IDnomer"), &R::IDnomer),
                field(QStringLiteral("DoBanka"), &R::DoBanka),
            },
        .start = find::StartingLine::DocumentElseRemembered,
        .documentKod = [] { return BuyValutaRecord.Kod; },
    });
}

} // namespace tandril::documents
