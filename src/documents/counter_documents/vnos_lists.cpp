/*
 * Describes the main and the reports-side find list of one kind in a single value, with the same
 * fields serving as columns, filters and detail.
 */
#include "documents/counter_documents/vnos_lists.h"

#include "documents/counter_documents/counter_lists.h"
#include "documents/counter_documents/vnos_record.h"
#include "find/find_kind.h"

namespace tandril::documents {

namespace {

using R = VnosDocument;
using find::field;
using find::textColumn;

} // namespace

counter::ListSpec<VnosDocument> VnosLists() {
    // These three are plain fields without a width, because the lists pair them with widths of
    // their own. The reason gets 25 in the main list and 14 on the reports side, so the totals are
    // 15 + 20 + 20 + 25 = 80 and 69.
    const auto beneficiary = field(QStringLiteral("nareditel"), &R::nareditel);
    const auto depositor = field(QStringLiteral("Vnositel"), &R::vnositel);
    const auto reason = field(QStringLiteral("osnovanie"), &R::osnovanie);
    const auto bank = textColumn(QStringLiteral("DoBanka"), &R::DoBanka, 15);
    // The beneficiary stands under "Получател", the depositor under "Наредител".
    return {
        .findKind = find::kFindVnos,
        .sprFindKind = find::kFindSprVnos,
        .store = VnosDocuments,
        .documentKod = [] { return VnosRecord.Kod; },
        .columns = {bank, {20, beneficiary}, {20, depositor}, {25, reason}},
        .sprColumns = {bank, {20, beneficiary}, {20, depositor}, {14, reason}},
        .filterFields = {depositor, beneficiary, field(QStringLiteral("DoBanka"), &R::DoBanka)},
        .sprHeader = {{.label = 5, .width = 2025}, {.label = 7, .visible = true}},
        .detail = {reason},
    };
}

} // namespace tandril::documents
