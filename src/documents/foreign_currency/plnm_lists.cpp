#include "documents/foreign_currency/plnm_lists.h"

#include "documents/foreign_currency/plnm_record.h"
#include "find/find_kind.h"
#include "find/list_row.h"

namespace tandril::documents {

using find::field;
using find::textColumn;
using R = PlnMDocument;

find::FindListKind PlnMFindList() {
    return find::MakeFindList(find::ListRow<R>{
        .findKind = find::kFindPlnM,
        .table = []() -> storage::TableStore<R>& { return PlnMDocuments().main(); },
        .columns =
            {
                textColumn(QStringLiteral("DoBanka"), &R::DoBanka, 15),
                textColumn(QStringLiteral("poluchatel"), &R::Poluchatel, 20),
                textColumn(QStringLiteral("nareditel"), &R::nareditel, 20),
                textColumn(QStringLiteral("osnovanie"), &R::osnovanie, 25),
            },
        .filter = find::ListFilter::Document,
        .filterFields =
            {
                field(QStringLiteral("nareditel"), &R::nareditel),
                field(QStringLiteral("poluchatel"), &R::Poluchatel),
                field(QStringLiteral("DoBanka"), &R::DoBanka),
            },
        .start = find::StartingLine::DocumentElseRemembered,
        .documentKod = [] { return PlnMRecord.Kod; },
    });
}

} // namespace tandril::documents
