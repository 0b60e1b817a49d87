// What the two cash order kinds share apart from their fields: the next order number of the
// "No:" key, the checks before Save, and the posting of a saved order to the cash book.
#pragma once

#include "documents/common/document_store.h"
#include "platform/storage/currency.h"
#include "platform/ui/message_door.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace tandril::cash_desk {

// The greatest order number stored + 1 (1 for none), read on the reports side from the index
// on the number column. A row whose number is no whole number of 16 bits (a text, a fraction)
// is passed over, and numbers below 1 count as none. Nothing when it cannot be formed (the
// greatest is 32767) or the table cannot be read (the error box has said why): the order keeps
// its number.
template <class R>
std::optional<std::int16_t> NextOrderNumber(documents::DocumentStore<R>& store,
                                            const QString& column) {
    std::int64_t greatest = 0;
    try {
        greatest = store.reports().greatestWhole(column, 1, 32767).value_or(0);
    } catch (const storage::StorageError& e) {
        ui::showError(e);
        return std::nullopt;
    }
    if (greatest == 32767) {
        return std::nullopt;
    }
    return std::int16_t(greatest + 1);
}

// Both orders read their number box as every whole-number box is read: nothing for letters, a
// fraction or a value outside the 16-bit range.
std::optional<std::int16_t> OrderNumberOf(const QString& text);

// The check before Save: a date box that holds no date, or a number box out of range, is
// refused with a message naming the box; the message is about `dateBox` or `numberBox`, which
// then takes the keys.
bool CheckOrderBoxes(const QString& dateText, const QString& numberText, QObject* dateBox = nullptr,
                     QObject* numberBox = nullptr);

// The posting question and, on OK, the new cash book row: the cash book screen's typed row is
// written first, then the row takes the number after the greatest (and after a number the
// screen keeps for a row held back by a cell's text); the open screen is read again after it. A
// storage failure is thrown.
void PostCashOrder(const QString& question, std::int32_t kod, const QString& party,
                   storage::Currency prihod, storage::Currency razhod);

// The amount box: empty for 0, else two decimals with a point.
QString OrderAmountText(storage::Currency amount);
// The words box: the words of the amount the box's text holds, in leva; none for a text that
// is no amount.
QString OrderAmountWords(const QString& amountText);

} // namespace tandril::cash_desk
