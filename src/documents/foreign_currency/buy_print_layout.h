// The print layout of the currency buy or sell order, as data: PrintBuyValuta, one portrait
// sheet holding the account holder, the buy page and the sell page. A row's copy is the page
// it belongs to (kBuyPage, kSellPage), so that a fill addresses "suma" of page p as (name, p);
// the header belongs to the buy page's index.
#pragma once

#include "platform/print/print_layout.h"

namespace tandril::documents {

// The one copy of the order; the layout has no lower copy and no cut line.
print::PrintLayout PrintBuyValuta();

// The sell block lies this far below the buy block, save the listed exceptions.
print::CopyPlacement SellBlockPlacement();

constexpr int PrintBuyValutaHeight = 16300;

} // namespace tandril::documents
