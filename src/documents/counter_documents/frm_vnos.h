// frmVnos, the deposit-slip entry screen: the shared counter boxes over VnosRecord, with the
// depositor and the reason of the deposit. After a Save the focus moves on as with Enter.
#pragma once

#include "documents/common/gui/document_screen.h"
#include "documents/counter_documents/vnos_record.h"

namespace tandril::documents {

class frmVnos final : public DocumentScreen<VnosDocument> {
public:
    explicit frmVnos(QWidget* parent = nullptr);
};

// The menu item mnuVnos opens frmVnos.
void RegisterVnosWindow();

} // namespace tandril::documents
