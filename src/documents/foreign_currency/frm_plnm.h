// frmPLNm, the foreign-currency transfer entry screen: the bank's bilingual form over
// PlnMRecord, with the currency code, the charges, the urgent mark and the amount in words, the
// counterparty and date keys, the print and part two (frmPlnm2), all as data of the document
// screen.
#pragma once

#include "documents/common/gui/document_screen.h"
#include "documents/foreign_currency/plnm_record.h"

namespace tandril::documents {

class frmPLNm final : public DocumentScreen<PlnMDocument> {
public:
    explicit frmPLNm(QWidget* parent = nullptr);
};

// The menu item mnuMNKP opens frmPLNm.
void RegisterPlnMWindow();

} // namespace tandril::documents
