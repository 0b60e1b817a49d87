#include "documents/credit_transfer/pln_lists.h"

#include "core/number_text.h"
#include "documents/common/order_list.h"
#include "documents/credit_transfer/pln_record.h"
#include "find/find_kind.h"
#include "find/list_row.h"

namespace tandril::documents {

using find::field;
using find::textColumn;
using R = PlnDocument;

namespace {

std::vector<find::ListField<R>> detail() {
    return {field(QStringLiteral("osnovanie"), &R::osnovanie),
            field(QStringLiteral("poiasnenia"), &R::poiasnenia)};
}

} // namespace

find::FindListKind PlnFindList() {
    find::ListRow<R> row = OrderListRow<R>(
        find::kFindPln, []() -> storage::TableStore<R>& { return PlnDocuments().main(); },
        PlnRecord, &R::DoBanka, &R::Poluchatel, &R::nareditel, &R::osnovanie);
    row.detail = detail();
    return find::MakeFindList(std::move(row));
}

find::FindListKind SprPlnFindList() {
    find::ListColumn<R> amount{
        9, {{QStringLiteral("suma")}, [](const R& r) { return core::FormatRight(r.suma, 9, 2); }}};
    return find::MakeFindList(find::ListRow<R>{
        .findKind = find::kFindSprPln,
        .table = []() -> storage::TableStore<R>& { return PlnDocuments().reports(); },
        .columns =
            {
                textColumn(QStringLiteral("DoBanka"), &R::DoBanka, 15),
                textColumn(QStringLiteral("poluchatel"), &R::Poluchatel, 20),
                textColumn(QStringLiteral("nareditel"), &R::nareditel, 20),
                textColumn(QStringLiteral("osnovanie"), &R::osnovanie, 14),
                amount,
            },
        .filter = find::ListFilter::None,
        .start = find::StartingLine::DocumentElseCurrent,
        .header = {{.label = 5, .width = 2025}, {.label = 7, .visible = true}},
        .documentKod = [] { return PlnRecord.Kod; },
        .detail = detail(),
        .reloadBeforeDetail = true,
    });
}

} // namespace tandril::documents
