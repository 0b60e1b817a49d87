#include "app/gui/windows.h"

#include "core/launcher_registry.h"
#include "documents/budget_transfer4/frm_plnb4.h"
#include "documents/credit_transfer/frm_pln.h"
#include "documents/direct_debit/frm_isk.h"
#include "documents/direct_debit/frm_sdd.h"
#include "find/gui/find_window_pick.h"
#include "reference/frm_firma_data.h"
#include "reference/frm_klients.h"
#include "reference/frm_paragraf.h"
#include "reference/frm_podpisi.h"
#include "transfer/frm_copy.h"

namespace tandril {

void RegisterWindows() {
    find::InstallFindWindowPick();
    documents::SetReplaceDialogOpener(
        [](const documents::ReplaceRequest& request) { transfer::OpenCopyDialog(request); });
    documents::RegisterPlnWindow();
    documents::RegisterIskWindow();
    documents::RegisterSDDWindow();
    documents::RegisterPlnB4Window();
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
