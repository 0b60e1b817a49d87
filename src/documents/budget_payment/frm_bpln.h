// frmBPln, the budget payment order entry screen: the paper form's boxes over BPlnRecord, the
// document-kind list of the document number, the counterparty, paragraph and date keys, F2 in
// the payee's account and in the budget code, and the print, all as data of the document
// screen.
#pragma once

#include "documents/budget_payment/bpln_record.h"
#include "documents/common/gui/document_screen.h"

namespace tandril::documents {

class frmBPln final : public DocumentScreen<BPlnDocument> {
public:
    explicit frmBPln(QWidget* parent = nullptr);
};

// The menu item mnuBudjetNar (and the toolbar key BPLN) opens frmBPln.
void RegisterBPlnWindow();

} // namespace tandril::documents
