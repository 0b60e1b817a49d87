// frmPlnb234, the window of payments 2 to 4 of the four-payment order, as data for a companion
// window of frmPlnB4: three bands of nine boxes over PlnB4Record with their payment-type, date
// and period keys and their document-kind lists. Its boxes reach the record only when one is
// left (or Enter is pressed), so that Esc closes the window without copying anything.
#pragma once

#include "documents/common/gui/companion_window.h"

#include <functional>

namespace tandril::documents {

// What the entry screen does when an amount of the window changes (its total follows the
// boxes) and when the window has closed (its total follows the record again).
struct PaymentsWindowHooks {
    std::function<void()> amountTyped;
    std::function<void()> closed;
};

CompanionSpec frmPlnb234Spec(const PaymentsWindowHooks& hooks);

// The box names of payment k (2 to 4) in the window: "suma3", "DocNum4", ...
QString PaymentBoxName(const char* member, int payment);

} // namespace tandril::documents
