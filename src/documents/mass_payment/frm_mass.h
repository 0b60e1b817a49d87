// frmMassPay, the mass-payment entry screen: the sixteen boxes of the paper form over
// MassRecord, the date and counterparty keys, and the two print keys (the order and the
// carrier declaration), as data of the document screen. The kind has no reports side: no
// copy-for-reports key and no F2.
#pragma once

#include "documents/common/gui/document_screen.h"
#include "documents/mass_payment/mass_record.h"

namespace tandril::documents {

class frmMassPay final : public DocumentScreen<MassDocument> {
public:
    explicit frmMassPay(QWidget* parent = nullptr);
};

// The menu item mnuMassPay opens frmMassPay.
void RegisterMassWindow();

} // namespace tandril::documents
