// frmPln, the credit-transfer entry screen: the paper form's boxes over PlnRecord, the
// document commands, the counterparty and date keys, the print key and the part-two window
// frmPln2. Everything it does not say is the entry-screen base's.
#pragma once

#include "documents/common/document_commands.h"
#include "documents/common/gui/entry_screen.h"
#include "documents/credit_transfer/pln_print.h"
#include "documents/credit_transfer/pln_record.h"

namespace tandril::documents {

class frmPln final : public EntryScreen {
    Q_OBJECT
public:
    explicit frmPln(QWidget* parent = nullptr);

    DocumentCommands<PlnDocument>& commands() { return m_commands; }

    // What the print key prints: the boxes as typed, part two from the record.
    PlnPrintInput printInput() const;

private:
    void print();

    DocumentCommands<PlnDocument> m_commands;
};

// The main menu's "mnuPln" opens the window.
void RegisterPlnWindow();

} // namespace tandril::documents
