// The picks of the entry screens: what a pick puts into a record field; the counterparty keys'
// name prompt, counterparty list and picked counterparty's row, which the kind copies into its
// record.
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

// What a pick put into one record field: the field, by its address, and the whole text picked
// for it, of which the field keeps what its width holds. No field: nothing a width could cut.
struct PickedField {
    const void* field = nullptr;
    QString text;
};

// Puts a picked text into a record field, cut or padded to the field's width.
template <class R, int N>
std::function<PickedField(const QString&)> pickInto(R& record, storage::FixedText<N> R::*to) {
    return [&record, to](const QString& text) {
        record.*to = text;
        return PickedField{&(record.*to), text};
    };
}

// One field a counterparty key copies: a counterparty field into a record field, cut or padded
// to the record field's width. A key's table of these is what it fills.
using PartyField = std::function<PickedField(const reference::KlientRow&)>;

template <class R, int N, int M>
PartyField partyField(R& record, storage::FixedText<N> R::*to,
                      storage::FixedText<M> reference::KlientRow::*from) {
    return [into = pickInto(record, to), from](const reference::KlientRow& k) {
        return into((k.*from).trimmedRight());
    };
}

} // namespace tandril::documents
