/*
 * Fills the shared registries with the tables, index rebuilders, find lists, document kinds and
 * table sorter of the modules. Much of it is stored as functions to be called later, under a key
 * or a name, so a registry needs no knowledge of the module behind an entry. main runs
 * RegisterKinds before the windows are registered.
 */
#include "app/kinds.h"

#include "cash_desk/pko_kind.h"
#include "cash_desk/rko_kind.h"
#include "core/launcher_registry.h"
#include "core/numbering.h"
#include "documents/budget_payment/bpln_kind.h"
#include "documents/budget_transfer/plnb_kind.h"
#include "documents/budget_transfer4/plnb4_kind.h"
#include "documents/counter_documents/raz_kind.h"
#include "documents/counter_documents/vnos_kind.h"
#include "documents/credit_transfer/pln_kind.h"
#include "documents/direct_debit/isk_kind.h"
#include "documents/direct_debit/sdd_kind.h"
#include "documents/foreign_currency/buy_kind.h"
#include "documents/foreign_currency/plnm_kind.h"
#include "documents/mass_payment/mass_kind.h"
#include "find/find_list_kind.h"
#include "reference/directory_lists.h"
#include "reference/klient_table.h"
#include "reference/paragraf_table.h"
#include "transfer/sort_tables.h"
#include "transfer/transfer_kinds.h"

namespace tandril {

void RegisterKinds() {
    // The return type is spelled out because a lambda would otherwise deduce a plain value and
    // drop the reference to the table.
    core::RegisterTableKind(core::kKlient,
                            []() -> storage::TableStoreBase& { return reference::KlientTable(); });
    core::RegisterTableKind(
        core::kParagraf, []() -> storage::TableStoreBase& { return reference::ParagrafTable(); });
    core::RegisterReindex(QStringLiteral("RebuildKlientIndex"), &reference::RebuildKlientIndex);
    core::RegisterReindex(QStringLiteral("RebuildParagrafIndex"), &reference::RebuildParagrafIndex);
    // Unlike the tables above, the find lists are built right here, and the results are handed
    // over.
    find::RegisterFindList(reference::KlientFindList());
    find::RegisterFindList(reference::ParagrafFindList());
    transfer::RegisterDirectoryTransfers();
    // The thirteen document kinds from here to BuyValuta each have a matching window call in
    // RegisterWindows, so a new kind with a window needs a line in both functions.
    documents::RegisterPlnKind();
    cash_desk::RegisterPKOKind();
    cash_desk::RegisterRKOKind();
    documents::RegisterPlnBKind();
    documents::RegisterBPlnKind();
    documents::RegisterIskKind();
    documents::RegisterSDDKind();
    documents::RegisterPlnB4Kind();
    documents::RegisterMassKind();
    documents::RegisterRazKind();
    documents::RegisterVnosKind();
    documents::RegisterPlnMKind();
    documents::RegisterBuyValutaKind();
    core::RegisterSortTables(&transfer::SortTablesByPayer);
}

} // namespace tandril
