// frmPlnB, the budget transfer entry screen: the paper form's boxes over PlnBRecord with the
// amount in words, the document-kind list, the counterparty, payment-type and date keys, and
// the print, all as data of the document screen.
#pragma once

#include "documents/budget_transfer/plnb_record.h"
#include "documents/common/gui/document_screen.h"

namespace tandril::documents {

// The menu item mnuNarBudjet (and its toolbar key "PLNB") opens the screen below.
void RegisterPlnBWindow();

class frmPlnB final : public DocumentScreen<PlnBDocument> {
public:
    explicit frmPlnB(QWidget* parent = nullptr);
};

} // namespace tandril::documents
