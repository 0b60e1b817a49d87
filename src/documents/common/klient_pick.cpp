/*
 * Passes the typed name to the list through the shared SearchText, then reads the row of the
 * picked key.
 */
#include "documents/common/klient_pick.h"

#include "core/dialogs/search_state.h"
#include "find/list_line.h"
#include "platform/regional.h"
#include "platform/ui/message_door.h"

namespace tandril::documents {

std::optional<reference::KlientRow> PickKlient(const std::function<QString()>& pick) {
    QString answer = ui::inputBox(QStringLiteral("\r\n\r\nПосочете име за търсене."),
                                  QStringLiteral("Търси фирма по име"), core::LastSearchText)
                         .value_or(QString());
    if (answer == QStringLiteral("false")) {
        answer.clear();
    }
    // An empty answer leaves the last name in place as the next prompt's suggestion.
    if (!answer.isEmpty()) {
        core::LastSearchText = answer;
    }
    core::SearchText = regional::upper(answer);
    const std::int32_t kod = find::LineKey(pick());
    // Cleared before the key is tested, so the early returns below leave no filter behind.
    core::SearchText.clear();
    if (kod == 0) {
        return std::nullopt;
    }
    // A storage error is shown here and reaches the caller as no pick.
    try {
        return reference::KlientTable().read(kod);
    } catch (const storage::StorageError& e) {
        ui::showError(e);
        return std::nullopt;
    }
}

} // namespace tandril::documents
