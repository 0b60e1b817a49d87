#include "app/kinds.h"

#include "core/launcher_registry.h"
#include "core/numbering.h"
#include "documents/credit_transfer/pln_kind.h"
#include "find/find_list_kind.h"
#include "reference/directory_lists.h"
#include "reference/frm_firma_data.h"
#include "reference/frm_klients.h"
#include "reference/frm_paragraf.h"
#include "reference/frm_podpisi.h"
#include "reference/klient_table.h"
#include "reference/paragraf_table.h"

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
    const auto modeless = [](const char* item, std::function<QWidget*()> create) {
        core::RegisterWindow(QString::fromLatin1(item),
                             {.create = std::move(create), .modal = false, .offsetTwips = {}});
    };
    modeless("mnuKlient", [] { return new reference::frmKlients; });
    modeless("mnuParagraf", [] { return new reference::frmParagraf; });
    modeless("frmFirma", [] { return new reference::frmFirmaData; });
    modeless("mnuLastText", [] { return new reference::frmPodpisi; });
}

} // namespace tandril
