// frmIsk2, part two of the direct-debit order, as data for the part-two window: the look of
// the block over IskRecord (the orderer on the left, the payer on the right).
#pragma once

#include "documents/common/gui/companion_window.h"

namespace tandril::documents {

CompanionSpec frmIsk2Spec();

} // namespace tandril::documents
