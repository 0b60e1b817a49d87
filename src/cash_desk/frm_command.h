// frmCommand, the travel order's window: the order's boxes (nothing is stored), the person key
// that takes a name from the counterparties, the three date keys, help, and the print of the
// front or the back of the sheet.
#pragma once

#include "cash_desk/travel_order.h"
#include "documents/common/gui/box_form.h"

namespace tandril::cash_desk {

class frmCommand final : public documents::BoxForm {
    Q_OBJECT
public:
    explicit frmCommand(QWidget* parent = nullptr);

    // The order as the boxes hold it now.
    const TravelOrder& order();

    void cmdPrint();
    void cmdHelp();

private:
    TravelOrder m_order;
};

// The menu item mnuCommand (and the toolbar key "Command") opens frmCommand.
void RegisterCommandWindow();

} // namespace tandril::cash_desk
