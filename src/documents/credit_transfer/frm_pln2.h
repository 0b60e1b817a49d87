// frmPln2, part two of the credit-transfer order: whether orderer and payee are local or
// foreign persons, their countries and addresses, the nature of the transfer and the national
// bank's number, edited straight in PlnRecord.
#pragma once

#include "documents/common/box_form.h"

class QRadioButton;

namespace tandril::documents {

class frmPln2 final : public BoxForm {
    Q_OBJECT
public:
    explicit frmPln2(QWidget* parent = nullptr);

    QRadioButton* Checkn1() const { return m_n1; }
    QRadioButton* Checkn2() const { return m_n2; }
    QRadioButton* Checkp1() const { return m_p1; }
    QRadioButton* Checkp2() const { return m_p2; }

    // Boxes and options from the record: whenever the record holds another order.
    void showAll();

private:
    QRadioButton* m_n1 = nullptr;
    QRadioButton* m_n2 = nullptr;
    QRadioButton* m_p1 = nullptr;
    QRadioButton* m_p2 = nullptr;
};

} // namespace tandril::documents
