/*
 * Describes both find lists of the expense orders through one settings record, which CashFindList
 * turns into a list.
 */
#include "cash_desk/rko_lists.h"

#include "cash_desk/cash_lists.h"
#include "cash_desk/rko_record.h"
#include "find/find_kind.h"

namespace tandril::cash_desk {

namespace {

// The captions follow the money: here the firm pays and the party receives, the reverse of the
// receipt orders. The party width comes from the type of Poluchatel.
CashListOf<RKODocument, decltype(RKODocument::Poluchatel)::width> list(bool reports) {
    return {
        .findKind = reports ? find::kFindSprRKO : find::kFindRKO,
        .store = &RKODocuments,
        .record = &RKORecord,
        .party = &RKODocument::Poluchatel,
        .partyColumn = QStringLiteral("Poluchatel"),
        .firmCaption = QStringLiteral("Платец"),
        .partyCaption = QStringLiteral("Получател"),
        .reports = reports,
        .reasonCaptionWidth = reports ? 3330 : 3330,
    };
}

} // namespace

find::FindListKind RKOFindList() {
    return CashFindList(list(false));
}

find::FindListKind SprRKOFindList() {
    return CashFindList(list(true));
}

} // namespace tandril::cash_desk
