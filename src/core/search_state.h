// The search state the find list filters documents and directories by: set by the screen that
// opens the list, read while the list is filled.
#pragma once

#include <QString>
#include <cstdint>

namespace tandril::core {

// The filter of the next find list ("" for none), upper-cased by the caller.
extern QString SearchText;
// The last non-empty search text as typed: the next prompt's preset.
extern QString LastSearchText;
// The field the document lists filter on: 0 orderer or payer, 1 payee, 2 bank.
extern std::int16_t SearchField;

} // namespace tandril::core
