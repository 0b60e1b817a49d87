/*
 * Decides whether Save asks: 0 with 1 does not, 0 with 7 does.
 */
#include "core/dialogs/save_choice.h"

namespace tandril::core {

bool SaveNeedsChoice(std::int32_t current, std::int32_t freeNumber) {
    return !(current == 0 && freeNumber == 1);
}

} // namespace tandril::core
