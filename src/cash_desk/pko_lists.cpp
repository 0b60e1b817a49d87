#include "cash_desk/pko_lists.h"

#include "cash_desk/cash_lists.h"
#include "cash_desk/pko_record.h"
#include "find/find_kind.h"

namespace tandril::cash_desk {

using R = PKODocument;

namespace {

std::vector<find::ListField<R>> detail() {
    return {find::field(QStringLiteral("Osnovanie"), &R::osnovanie)};
}

} // namespace

find::FindListKind PKOFindList() {
    return find::MakeFindList(find::ListRow<R>{
        .findKind = find::kFindPKO,
        .table = []() -> storage::TableStore<R>& { return PKODocuments().main(); },
        .columns =
            {
                cashColumn(QStringLiteral("Firma"), &R::Firma, 25),
                cashColumn(QStringLiteral("Vnositel"), &R::vnositel, 30),
                cashColumn(QStringLiteral("Osnovanie"), &R::osnovanie, 30),
            },
        .filter = find::ListFilter::None,
        .start = find::StartingLine::DocumentElseRemembered,
        .header = cashHeader(QStringLiteral("Получател"), QStringLiteral("Вносител"), false, 3330),
        .documentKod = [] { return PKORecord.Kod; },
        .detail = detail(),
    });
}

find::FindListKind SprPKOFindList() {
    return find::MakeFindList(find::ListRow<R>{
        .findKind = find::kFindSprPKO,
        .table = []() -> storage::TableStore<R>& { return PKODocuments().reports(); },
        .columns =
            {
                cashColumn(QStringLiteral("Firma"), &R::Firma, 25),
                cashColumn(QStringLiteral("Vnositel"), &R::vnositel, 30),
                cashColumn(QStringLiteral("Osnovanie"), &R::osnovanie, 17),
                amountColumn(&R::suma),
            },
        .filter = find::ListFilter::None,
        .start = find::StartingLine::DocumentElseCurrent,
        .header = cashHeader(QStringLiteral("Получател"), QStringLiteral("Вносител"), true, 2125),
        .documentKod = [] { return PKORecord.Kod; },
        .detail = detail(),
        .reloadBeforeDetail = true,
    });
}

} // namespace tandril::cash_desk
