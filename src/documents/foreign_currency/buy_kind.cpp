/*
 * Hands the currency order's kind descriptor to the shared document registration.
 */
#include "documents/foreign_currency/buy_kind.h"

#include "documents/foreign_currency/buy_record.h"

namespace tandril::documents {

void RegisterBuyValutaKind() {
    RegisterDocumentKind(BuyValutaKind());
}

} // namespace tandril::documents
