/*
 * Runs a storage step and turns a StorageError into false, shown in one variant and dropped in the
 * other; any other exception passes through to the caller.
 */
#include "core/storage_calls.h"

#include "platform/storage/storage_error.h"
#include "platform/ui/message_door.h"

namespace tandril::core {

bool WithErrorBox(const std::function<void()>& step, const QString& kept) {
    try {
        step();
        return true;
    } catch (const storage::StorageError& e) {
        ui::showError(e, kept);
        return false;
    }
}

bool SkippingErrors(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const storage::StorageError&) {
        return false;
    }
}

} // namespace tandril::core
