// The print layout of the currency buy or sell order, as data: PrintBuyValuta, one portrait
// sheet holding the account holder, the buy page and the sell page. The controls of a page are
// named with the page's index, as "suma(0)" on the buy page and "suma(1)" on the sell page.
#pragma once

#include "platform/print/print_layout.h"

namespace tandril::documents {

// The one copy of the order on its sheet.
print::PrintLayout PrintBuyValuta();

// The name of a page's control on the layout: `suma` of page 1 is "suma(1)".
QString PageControl(const QString& name, int page);

// The sell block lies this far below the buy block, save the listed exceptions (named without
// the page's index).
print::CopyPlacement SellBlockPlacement();

constexpr int PrintBuyValutaHeight = 16300;

} // namespace tandril::documents
