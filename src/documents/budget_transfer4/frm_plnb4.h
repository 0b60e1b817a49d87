// frmPlnB4, the four-payment budget order's entry screen: the header, payment 1, the obligated
// person and the orderer over PlnB4Record, with the payments window frmPlnb234 for payments 2
// to 4, the pickers, the document-kind lists and the print, as data of the document screen.
// The total is never typed: it is the sum of the four amounts as their boxes hold them.
#pragma once

#include "documents/budget_transfer4/plnb4_record.h"
#include "documents/common/gui/document_screen.h"

namespace tandril::documents {

class frmPlnB4 final : public DocumentScreen<PlnB4Document> {
public:
    explicit frmPlnB4(QWidget* parent = nullptr);

    // Every repaint from the record renews the total too.
    void showRecord() override;
    // The total renewed from payment 1 and the amounts of payments 2 to 4 as the payments
    // window holds them while it is open (`fromPaymentBoxes`), else as the record holds them;
    // a sum out of range leaves the total. The total box and the words show it.
    void renewTotal(bool fromPaymentBoxes = true);
    // The total's words: none while a payment's amount box, here or in the payments window,
    // holds a text that is no amount.
    QString totalWords() const;
};

// The menu item mnuNarBudjet4 (and the toolbar key PLNB4) opens frmPlnB4.
void RegisterPlnB4Window();

} // namespace tandril::documents
