// The search state the find list filters documents and directories by, and the name input
// box that asks the user for it (the document search prompt is frmSearch's).
#pragma once

#include <QString>
#include <cstdint>

namespace tandril::core {

// The filter of the next find list ("" for none), upper-cased by the caller.
extern QString SearchText;
// The last non-empty search text as typed (trimmed, case kept): the next prompt's preset.
extern QString LastSearchText;
// The field the document lists filter on: 0 orderer or payer, 1 payee, 2 bank.
extern std::int16_t SearchField;

// The counterparties' and the cash orders' question for a firm name: an input box offering
// LastSearchText. False when cancelled (SearchText then empty); otherwise a non-empty answer
// has become LastSearchText and SearchText holds it upper-cased ("false" counts as empty).
bool AskNameSearch();

} // namespace tandril::core
