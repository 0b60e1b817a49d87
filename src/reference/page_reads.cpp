#include "reference/page_reads.h"

#include "platform/storage/storage_error.h"
#include "platform/ui/message_door.h"

namespace tandril::reference {

bool PageReads::run(const std::function<void()>& read) {
    try {
        read();
        return true;
    } catch (const storage::StorageError& e) {
        // Counted before it is told: the box's closing hands the window back, and what the
        // window does then may ask how many were refused.
        ++m_refused;
        ui::showError(e, QStringLiteral("Страницата остава, каквато беше."));
        return false;
    }
}

} // namespace tandril::reference
