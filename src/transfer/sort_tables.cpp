#include "transfer/sort_tables.h"

#include "documents/common/document_kind.h"
#include "platform/ui/message_door.h"

#include <algorithm>

namespace tandril::transfer {

void SortTablesByPayer() {
    std::vector<documents::DocumentKind*> kinds;
    for (auto* kind : documents::DocumentKinds()) {
        if (!kind->info().ordererColumn.isEmpty()) {
            kinds.push_back(kind);
        }
    }
    std::stable_sort(kinds.begin(), kinds.end(), [](const auto* a, const auto* b) {
        return a->info().sortRank < b->info().sortRank;
    });
    bool everyTable = true;
    for (auto* kind : kinds) {
        try {
            // Names alike keep their old order between them. An open screen's document is
            // followed to its new number by the store.
            kind->mainTable().renumber({{kind->info().ordererColumn, true}});
        } catch (const storage::StorageError& e) {
            ui::showError(e, QStringLiteral("Документите „%1“ не са сортирани; нищо в тях не е "
                                            "променено.")
                                 .arg(kind->info().title));
            everyTable = false;
        }
    }
    if (everyTable) {
        ui::message(QStringLiteral("Базата е сортирана."));
    }
}

} // namespace tandril::transfer
