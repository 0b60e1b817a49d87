#include "core/dialogs/search_state.h"

#include "platform/regional.h"
#include "platform/ui/message_door.h"

namespace tandril::core {

QString SearchText;
QString LastSearchText;
std::int16_t SearchField = 0;

bool AskNameSearch() {
    const auto answer = ui::inputBox(QStringLiteral("\n\nПосочете име за търсене."),
                                     QStringLiteral("Търси фирма по име"), LastSearchText);
    if (!answer) {
        SearchText.clear();
        return false;
    }
    // An answer of exactly "false" is what a cancelled box once gave: it counts as empty.
    const QString text = *answer == QStringLiteral("false") ? QString() : *answer;
    if (!text.isEmpty()) {
        LastSearchText = text;
    }
    SearchText = regional::upper(text);
    return true;
}

} // namespace tandril::core
