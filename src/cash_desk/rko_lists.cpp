#include "cash_desk/rko_lists.h"

#include "cash_desk/cash_lists.h"
#include "cash_desk/rko_record.h"
#include "find/find_kind.h"

namespace tandril::cash_desk {

using R = RKODocument;

namespace {

std::vector<find::ListField<R>> detail() {
    return {find::field(QStringLiteral("Osnovanie"), &R::osnovanie)};
}

} // namespace

find::FindListKind RKOFindList() {
    return find::MakeFindList(find::ListRow<R>{
        .findKind = find::kFindRKO,
        .table = []() -> storage::TableStore<R>& { return RKODocuments().main(); },
        .columns =
            {
                cashColumn(QStringLiteral("Firma"), &R::Firma, 25),
                cashColumn(QStringLiteral("Poluchatel"), &R::Poluchatel, 30),
                cashColumn(QStringLiteral("Osnovanie"), &R::osnovanie, 30),
            },
        .filter = find::ListFilter::None,
        .start = find::StartingLine::DocumentElseRemembered,
        .header = cashHeader(QStringLiteral("Платец"), QStringLiteral("Получател"), false, 3330),
        .documentKod = [] { return RKORecord.Kod; },
        .detail = detail(),
    });
}

find::FindListKind SprRKOFindList() {
    return find::MakeFindList(find::ListRow<R>{
        .findKind = find::kFindSprRKO,
        .table = []() -> storage::TableStore<R>& { return RKODocuments().reports(); },
        .columns =
            {
                cashColumn(QStringLiteral("Firma"), &R::Firma, 25),
                cashColumn(QStringLiteral("Poluchatel"), &R::Poluchatel, 30),
                cashColumn(QStringLiteral("Osnovanie"), &R::osnovanie, 17),
                amountColumn(&R::suma),
            },
        .filter = find::ListFilter::None,
        .start = find::StartingLine::DocumentElseCurrent,
        .header = cashHeader(QStringLiteral("Платец"), QStringLiteral("Получател"), true, 3330),
        .documentKod = [] { return RKORecord.Kod; },
        .detail = detail(),
        .reloadBeforeDetail = true,
    });
}

} // namespace tandril::cash_desk
