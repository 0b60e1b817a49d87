// frmPlnm2, part two of the foreign-currency transfer order, as data for the part-two window:
// whether orderer and payee are residents, their countries and addresses, the nature of the
// transfer and the national bank's loan number, edited straight in PlnMRecord.
#pragma once

#include "documents/common/gui/companion_window.h"

namespace tandril::documents {

CompanionSpec frmPlnm2Spec();

} // namespace tandril::documents
