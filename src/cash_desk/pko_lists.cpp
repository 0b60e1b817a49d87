/*
 * Describes both find lists of the receipt orders through one settings record, which CashFindList
 * turns into a list.
 */
#include "cash_desk/pko_lists.h"

#include "cash_desk/cash_lists.h"
#include "cash_desk/pko_record.h"
#include "find/find_kind.h"

namespace tandril::cash_desk {

namespace {

// The party width is read from the type of vnositel, so a change of that field's length carries
// through here. The store is given as a function, not called yet.
CashListOf<PKODocument, decltype(PKODocument::vnositel)::width> list(bool reports) {
    return {
        .findKind = reports ? find::kFindSprPKO : find::kFindPKO,
        .store = &PKODocuments,
        .record = &PKORecord,
        .party = &PKODocument::vnositel,
        .partyColumn = QStringLiteral("Vnositel"),
        .firmCaption = QStringLiteral("Получател"),
        .partyCaption = QStringLiteral("Вносител"),
        .reports = reports,
        .reasonCaptionWidth = reports ? 2125 : 3330,
    };
}

} // namespace

find::FindListKind PKOFindList() {
    return CashFindList(list(false));
}

find::FindListKind SprPKOFindList() {
    return CashFindList(list(true));
}

} // namespace tandril::cash_desk
