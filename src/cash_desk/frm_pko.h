// frmPKO, the cash receipt order's entry screen: the paper order's boxes over PKORecord as a
// working copy, the "No:" and date keys, Save with its posting to the cash book, and the print.
#pragma once

#include "cash_desk/gui/cash_order_screen.h"
#include "cash_desk/pko_record.h"

namespace tandril::cash_desk {

class frmPKO final : public CashOrderScreen<PKODocument> {
public:
    explicit frmPKO(QWidget* parent = nullptr);
};

// The menu item mnuPKO (and the toolbar key "PKO") opens frmPKO.
void RegisterPKOWindow();

} // namespace tandril::cash_desk
