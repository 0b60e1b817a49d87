// frmSDD, the direct-debit consent's entry screen: the paper form's boxes over SDDRecord, the
// counterparty and date keys and the print, as data of the document screen. The consent has
// no reports side, no part two and no replace dialog.
#pragma once

#include "documents/common/gui/document_screen.h"
#include "documents/direct_debit/sdd_record.h"

namespace tandril::documents {

class frmSDD final : public DocumentScreen<SDDDocument> {
public:
    explicit frmSDD(QWidget* parent = nullptr);
};

// The menu item mnuSDD opens frmSDD.
void RegisterSDDWindow();

} // namespace tandril::documents
