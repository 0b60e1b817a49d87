// The counterparty keys of the entry screens: the name prompt, the counterparty list and the
// picked counterparty's row, which the kind copies into its record.
#pragma once

#include "reference/klient_table.h"

#include <optional>

namespace tandril::documents {

// Asks for a name (Cancel, an empty answer or "false" list every counterparty), shows the
// list and reads the picked counterparty; nothing when none was picked or it is gone.
// SearchText is empty afterwards in every case.
std::optional<reference::KlientRow>
PickKlient(const std::function<QString()>& pick = reference::ChooseKlient);

} // namespace tandril::documents
