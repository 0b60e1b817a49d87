#include "app/kinds.h"

#include "core/launcher_registry.h"
#include "core/numbering.h"
#include "documents/budget_transfer4/plnb4_kind.h"
#include "documents/credit_transfer/pln_kind.h"
#include "documents/direct_debit/isk_kind.h"
#include "documents/direct_debit/sdd_kind.h"
#include "find/find_list_kind.h"
#include "reference/directory_lists.h"
#include "reference/klient_table.h"
#include "reference/paragraf_table.h"
#include "transfer/sort_tables.h"

namespace tandril {

void RegisterKinds() {
    core::RegisterTableKind(core::kKlient,
                            []() -> storage::TableStoreBase& { return reference::KlientTable(); });
    core::RegisterTableKind(
        core::kParagraf, []() -> storage::TableStoreBase& { return reference::ParagrafTable(); });
    core::RegisterReindex(QStringLiteral("RebuildKlientIndex"), &reference::RebuildKlientIndex);
    core::RegisterReindex(QStringLiteral("RebuildParagrafIndex"), &reference::RebuildParagrafIndex);
    find::RegisterFindList(reference::KlientFindList());
    find::RegisterFindList(reference::ParagrafFindList());
    documents::RegisterPlnKind();
    documents::RegisterIskKind();
    documents::RegisterSDDKind();
    documents::RegisterPlnB4Kind();
    core::RegisterSortTables(&transfer::SortTablesByPayer);
}

} // namespace tandril
