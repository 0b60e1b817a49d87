// The print layout of the four-payment budget order, as data: PrintPlnB4, one copy of the
// bank's form with its four payment bands on a portrait page. Two copies are the same page
// printed twice, each on a sheet of its own, so the layout has no lower copy.
#pragma once

#include "platform/print/print_layout.h"

#include <QString>

namespace tandril::documents {

print::PrintLayout PrintPlnB4();
// The page of PrintPlnB4 (copy 0 only), 16500 twips high, ready to be filled.
print::PrintPage PlnB4Page();

// Labels that come in sets are named with their element: lv(0) is the total and lv(k) the
// amount of payment k; the band labels hold payment k in element k-1 (osnovanie(0) is the
// reason of payment 1). The labels of which the form has one keep their plain name.
QString PlnB4Element(const QString& name, int element);

// The digit cells of a band's three dates (0 the document date, 1 the first and 2 the last day
// of the period), digit 0 to 7: two of the day, two of the month, four of the year. Group 0
// gives DD1, DD2, DM1, DM2, DG1 to DG4; groups 1 and 2 begin with ot and do instead of D.
QString PlnB4DigitName(int group, int digit);

} // namespace tandril::documents
