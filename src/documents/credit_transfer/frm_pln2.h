// frmPln2, part two of the credit-transfer order, as data for the part-two window: whether
// orderer and payee are local or foreign persons, their countries and addresses, the nature of
// the transfer and the national bank's number, edited straight in PlnRecord.
#pragma once

#include "documents/common/gui/companion_window.h"

namespace tandril::documents {

CompanionSpec frmPln2Spec();

} // namespace tandril::documents
