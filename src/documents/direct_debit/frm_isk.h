// frmIsk, the direct-debit order's entry screen: the paper form's boxes over IskRecord, the
// counterparty and date keys, the print and the part-two window frmIsk2, all as data of the
// document screen.
#pragma once

#include "documents/common/gui/document_screen.h"
#include "documents/direct_debit/isk_record.h"

namespace tandril::documents {

class frmIsk final : public DocumentScreen<IskDocument> {
public:
    explicit frmIsk(QWidget* parent = nullptr);
};

// The menu item mnuPli opens frmIsk.
void RegisterIskWindow();

} // namespace tandril::documents
