// Printing of the travel order as data: the landscape front frmPrintCom (the statement of
// allowances on the left, the order on the right) and back frmPrintCom2 (the stamp blocks on
// the left, the employee's report on the right), and the fill tables that copy the window's
// boxes onto them. One print job puts one side of the sheet on paper.
#pragma once

#include "cash_desk/travel_order.h"
#include "documents/common/gui/document_print.h"

#include <vector>

namespace tandril::cash_desk {

inline constexpr int kTravelPageWidth = 16500;
inline constexpr int kTravelPageHeight = 10995;

print::PrintLayout PrintComLayout();
print::PrintLayout PrintCom2Layout();
// Which label takes which box, for each side.
const std::vector<documents::FillRow>& TravelFill(TravelSide side);

// The filled page of one side, landscape.
print::PrintPage TravelOrderPage(TravelSide side, const TravelOrder& order);
// Prints that page as one job; false when nothing went out (the user has been told why).
bool PrintTravelOrder(TravelSide side, const TravelOrder& order,
                      const print::PrinterTarget& target);

} // namespace tandril::cash_desk
