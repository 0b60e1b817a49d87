#include "documents/credit_transfer/pln_kind.h"

#include "core/launcher_registry.h"
#include "core/numbering.h"
#include "documents/credit_transfer/pln_lists.h"
#include "documents/credit_transfer/pln_record.h"
#include "find/find_list_kind.h"

namespace tandril::documents {

void RegisterPlnKind() {
    core::RegisterTableKind(
        core::kPln, []() -> storage::TableStoreBase& { return PlnDocuments().main(); },
        []() -> storage::TableStoreBase& { return PlnDocuments().reports(); });
    core::RegisterReindex(QStringLiteral("RebuildPlnIndex"), &RebuildPlnIndex);
    core::RegisterReindex(QStringLiteral("RebuildSprPlnIndexes"), &RebuildSprPlnIndexes);
    find::RegisterFindList(PlnFindList());
    find::RegisterFindList(SprPlnFindList());
}

} // namespace tandril::documents
