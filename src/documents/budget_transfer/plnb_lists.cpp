#include "documents/budget_transfer/plnb_lists.h"

#include "documents/budget_transfer/plnb_record.h"
#include "documents/common/document_lists.h"
#include "find/find_kind.h"

namespace tandril::documents {

namespace {

using R = PlnBDocument;
using find::field;

OrderListSpec<R> listSpec() {
    return {
        .bank = field(QStringLiteral("DoBanka"), &R::DoBanka),
        .payee = field(QStringLiteral("poluchatel"), &R::Poluchatel),
        .orderer = field(QStringLiteral("nareditel"), &R::nareditel),
        .reason = field(QStringLiteral("osnovanie"), &R::osnovanie),
        .amount = &R::suma,
        .documentKod = [] { return PlnBRecord.Kod; },
        .detail = {field(QStringLiteral("osnovanie"), &R::osnovanie),
                   field(QStringLiteral("poiasnenia"), &R::poiasnenia)},
    };
}

} // namespace

find::FindListKind PlnBFindList() {
    OrderListSpec<R> spec = listSpec();
    spec.findKind = find::kFindPlnB;
    spec.table = []() -> storage::TableStore<R>& { return PlnBDocuments().main(); };
    return OrderFindList(spec);
}

find::FindListKind SprPlnBFindList() {
    OrderListSpec<R> spec = listSpec();
    spec.findKind = find::kFindSprPlnB;
    spec.table = []() -> storage::TableStore<R>& { return PlnBDocuments().reports(); };
    // The copies come in the order of the date index: the date text, then the number.
    spec.order = PlnBDocuments().dateOrder();
    return ReportsCopyFindList(spec);
}

} // namespace tandril::documents
