// The search state the find list filters documents and directories by, and the two ways a
// screen asks the user for it: the document search prompt and the name input box.
#pragma once

#include <QString>
#include <cstdint>

class QWidget;

namespace tandril::core {

// The filter of the next find list ("" for none), upper-cased by the caller.
extern QString SearchText;
// The last non-empty search text as typed (trimmed, case kept): the next prompt's preset.
extern QString LastSearchText;
// The field the document lists filter on: 0 orderer or payer, 1 payee, 2 bank.
extern std::int16_t SearchField;

// The Read key's question before the document find list: the search prompt preset with
// LastSearchText. False when the user left it; otherwise a non-empty text has become
// LastSearchText and SearchText holds it upper-cased. The caller clears SearchText after the
// pick.
bool AskDocumentSearch(QWidget* parent);

// The counterparties' and the cash orders' question for a firm name: an input box offering
// LastSearchText. False when cancelled (SearchText then empty); otherwise a non-empty answer
// has become LastSearchText and SearchText holds it upper-cased ("false" counts as empty).
bool AskNameSearch();

} // namespace tandril::core
