// The counterparty keys of the entry screens: the name prompt, the counterparty list and the
// picked counterparty's row, which the kind copies into its record.
#pragma once

#include "reference/klient_table.h"

#include <functional>
#include <optional>

namespace tandril::documents {

// Asks for a name (Cancel, an empty answer or "false" list every counterparty), shows the
// list and reads the picked counterparty; nothing when none was picked or it is gone.
// SearchText is empty afterwards in every case.
std::optional<reference::KlientRow>
PickKlient(const std::function<QString()>& pick = reference::ChooseKlient);

// One field a counterparty key copies: a counterparty field into a record field, cut or padded
// to the record field's width. A key's table of these is what it fills.
using PartyField = std::function<void(const reference::KlientRow&)>;

template <class R, int N, int M>
PartyField partyField(R& record, storage::FixedText<N> R::*to,
                      storage::FixedText<M> reference::KlientRow::*from) {
    return [&record, to, from](const reference::KlientRow& k) { record.*to = (k.*from).stored(); };
}

} // namespace tandril::documents
