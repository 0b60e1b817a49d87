// frmRaz, the order-receipt entry screen: the shared counter boxes over RazRecord, the person
// authorised to take the cash with the passport and personal number, and the salary line: a
// key shows or hides the line, whose text is kept for every order-receipt in ParamTable and
// printed while it is shown.
#pragma once

#include "documents/common/gui/document_screen.h"
#include "documents/counter_documents/raz_record.h"

namespace tandril::documents {

class frmRaz final : public DocumentScreen<RazDocument> {
public:
    explicit frmRaz(QWidget* parent = nullptr);

    // Whether the salary line is shown and printed (the check box Check1).
    bool salaryLineOn() const;
};

// The menu item mnuRaz opens frmRaz.
void RegisterRazWindow();

} // namespace tandril::documents
