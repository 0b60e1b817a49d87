// frmPln, the credit-transfer entry screen: the paper form's boxes over PlnRecord, the
// document commands, the counterparty and date keys, the print key and the part-two window.
// Everything it does not say is the entry-screen base's.
#pragma once

#include "documents/common/document_commands.h"
#include "documents/common/entry_screen.h"
#include "documents/credit_transfer/frm_pln2.h"
#include "documents/credit_transfer/pln_print.h"
#include "documents/credit_transfer/pln_record.h"

#include <QPointer>

class QCheckBox;
class QPushButton;

namespace tandril::documents {

class frmPln final : public EntryScreen {
    Q_OBJECT
public:
    explicit frmPln(QWidget* parent = nullptr);

    DocumentCommands<PlnDocument>& commands() { return m_commands; }
    QCheckBox* Check1() const { return m_check1; }
    QPushButton* Command1() const { return m_command1; }
    // The part-two window, shown (created when it is not open).
    frmPln2* showPartTwo();
    frmPln2* partTwo() const { return m_partTwo; }

    // What the print key prints: the boxes as typed, part two from the record.
    PlnPrintInput printInput() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void pickParty(bool payee);
    void print();

    DocumentCommands<PlnDocument> m_commands;
    QCheckBox* m_check1 = nullptr;
    QPushButton* m_command1 = nullptr;
    QPointer<frmPln2> m_partTwo;
};

} // namespace tandril::documents
