/*
 * Connects the code that builds windows with the registries through which the rest of the program
 * reaches them. Modules that have a registration function of their own are just called; the four
 * reference windows are registered here directly, each as a function that creates it. main calls
 * RegisterWindows once, after RegisterKinds and before runProgram, so the entries are in place
 * when the program starts to run.
 */
#include "app/gui/windows.h"

#include "cash_desk/frm_command.h"
#include "cash_desk/frm_oborot.h"
#include "cash_desk/frm_pko.h"
#include "cash_desk/frm_rko.h"
#include "cash_desk/gui/frm_kasa.h"
#include "core/launcher_registry.h"
#include "documents/budget_payment/frm_bpln.h"
#include "documents/budget_transfer/frm_plnb.h"
#include "documents/budget_transfer4/frm_plnb4.h"
#include "documents/counter_documents/frm_raz.h"
#include "documents/counter_documents/frm_vnos.h"
#include "documents/credit_transfer/frm_pln.h"
#include "documents/direct_debit/frm_isk.h"
#include "documents/direct_debit/frm_sdd.h"
#include "documents/foreign_currency/frm_buy_valuta.h"
#include "documents/foreign_currency/frm_plnm.h"
#include "documents/mass_payment/frm_mass.h"
#include "find/gui/find_window_pick.h"
#include "reference/frm_firma_data.h"
#include "reference/frm_klients.h"
#include "reference/frm_paragraf.h"
#include "reference/frm_podpisi.h"
#include "reports/frm_del_doc.h"
#include "reports/frm_end_period.h"
#include "reports/frm_tn_spravki.h"
#include "transfer/frm_copy.h"
#include "transfer/frm_transfer.h"

namespace tandril {

void RegisterWindows() {
    find::InstallFindWindowPick();
    // The documents side gets the copy dialog as a callback that takes a ReplaceRequest, so only
    // this function has to know both that module and transfer.
    documents::SetReplaceDialogOpener(
        [](const documents::ReplaceRequest& request) { transfer::OpenCopyDialog(request); });
    documents::RegisterPlnWindow();
    cash_desk::RegisterPKOWindow();
    cash_desk::RegisterRKOWindow();
    cash_desk::RegisterKasaWindow();
    cash_desk::RegisterCashReportWindows();
    cash_desk::RegisterCommandWindow();
    documents::RegisterPlnBWindow();
    documents::RegisterBPlnWindow();
    documents::RegisterIskWindow();
    documents::RegisterSDDWindow();
    documents::RegisterPlnB4Window();
    documents::RegisterMassWindow();
    documents::RegisterRazWindow();
    documents::RegisterVnosWindow();
    documents::RegisterPlnMWindow();
    documents::RegisterBuyValutaWindow();
    reports::RegisterEndPeriodWindow();
    reports::RegisterDelDocWindow();
    reports::RegisterTnSpravkiWindow();
    transfer::RegisterTransferWindow();
    // Takes a creator and not a finished widget: every call of it makes a new window without a
    // parent. The item text is read as Latin-1, so it must stay within that character set.
    const auto modeless = [](const char* item, std::function<QWidget*()> create) {
        core::RegisterWindow(QString::fromLatin1(item),
                             {.create = std::move(create), .modal = false, .offsetTwips = {}});
    };
    // The item text need not resemble the class it opens: "mnuLastText" below creates frmPodpisi.
    modeless("mnuKlient", [] { return new reference::frmKlients; });
    modeless("mnuParagraf", [] { return new reference::frmParagraf; });
    modeless("frmFirma", [] { return new reference::frmFirmaData; });
    modeless("mnuLastText", [] { return new reference::frmPodpisi; });
}

} // namespace tandril
