// frmRKO, the cash expense order's entry screen: the paper order's boxes over RKORecord as a
// working copy, the "No:" and date keys, Save with its posting to the cash book, and the print.
#pragma once

#include "cash_desk/gui/cash_order_screen.h"
#include "cash_desk/rko_record.h"

namespace tandril::cash_desk {

class frmRKO final : public CashOrderScreen<RKODocument> {
public:
    explicit frmRKO(QWidget* parent = nullptr);
};

// The menu item mnuRKO (and the toolbar key "RKO") opens frmRKO.
void RegisterRKOWindow();

} // namespace tandril::cash_desk
