#include "core/dialogs/save_choice.h"

namespace tandril::core {

bool SaveNeedsChoice(std::int32_t current, std::int32_t freeNumber) {
    return !(current == 0 && freeNumber == 1);
}

QString WithNumber(const QString& text, std::int32_t number) {
    return text + QChar(u' ') + QString::number(number);
}

} // namespace tandril::core
