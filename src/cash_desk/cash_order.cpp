#include "cash_desk/cash_order.h"

#include "cash_desk/kasa_book.h"
#include "core/amount_in_words.h"
#include "core/number_text.h"
#include "core/text_trim.h"
#include "documents/common/box_rules.h"
#include "platform/clock.h"

namespace tandril::cash_desk {

std::optional<std::int16_t> OrderNumberOf(const QString& text) {
    return documents::TypedWholeNumber(text);
}

bool CheckOrderBoxes(const QString& dateText, const QString& numberText, QObject* dateBox,
                     QObject* numberBox) {
    if (storage::isZeroDate(documents::TypedDate(dateText))) {
        const ui::MessagesAbout about(dateBox);
        ui::message(QStringLiteral("Полето „Дата“ не съдържа дата (дд.мм.гггг). Документът не "
                                   "е записан."));
        return false;
    }
    if (!OrderNumberOf(numberText)) {
        const ui::MessagesAbout about(numberBox);
        ui::message(QStringLiteral("Номерът в полето „No:“ трябва да е между -32768 и 32767. "
                                   "Документът не е записан."));
        return false;
    }
    return true;
}

void PostCashOrder(const QString& question, std::int32_t kod, const QString& party,
                   storage::Currency prihod, storage::Currency razhod) {
    if (ui::message(question, ui::Buttons::OkCancel, ui::Icon::None, {}, ui::Answer::Ok) !=
        ui::Answer::Ok) {
        return;
    }
    // A row typed on the open cash book holds the number the posting would take: it is
    // written first, or, held back by a cell's text, keeps its number and the posting takes the
    // next.
    const std::int32_t held = WriteKasaPending();
    KasaRow row;
    row.DocNo = QString::number(kod);
    row.DocDate = clock::now();
    row.Note = party.left(30);
    row.Prihod = prihod;
    row.Razhod = razhod;
    AppendKasaRow(row, held);
    RefreshKasaScreen();
}

QString OrderAmountText(storage::Currency amount) {
    return amount.isZero() ? QString() : amount.toString(2, QChar(u'.'));
}

QString OrderAmountWords(const QString& amountText) {
    // A text that is no amount has no words, whatever amount it begins with.
    const auto amount = core::ReadTypedAmount(amountText, core::AmountSign::Allowed);
    return amount ? core::AmountInWords(*amount, QStringLiteral("BGL")) : QString();
}

} // namespace tandril::cash_desk
