// frmPln, the credit-transfer entry screen: the paper form's boxes over PlnRecord, the
// counterparty and date keys, the print and the part-two window frmPln2, all as data of the
// document screen.
#pragma once

#include "documents/common/gui/document_screen.h"
#include "documents/credit_transfer/pln_record.h"

namespace tandril::documents {

class frmPln final : public DocumentScreen<PlnDocument> {
public:
    explicit frmPln(QWidget* parent = nullptr);
};

// The menu item mnuPln opens frmPln.
void RegisterPlnWindow();

} // namespace tandril::documents
