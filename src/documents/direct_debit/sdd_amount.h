// The consent's amount, which SDDTable keeps as text: what the screen writes into the record
// (the number with the regional decimal separator and only the decimals it has, "0" for none)
// and how the record shows in its box (two decimals, the overflow text when too wide).
#pragma once

#include "documents/common/box_rules.h"
#include "documents/direct_debit/sdd_record.h"

namespace tandril::documents {

// 12,5 for twelve and a half; "0" for zero.
QString RazmerText(storage::Currency amount);
// The box text of a stored amount text ("12,5" and "12.5" both show 12.50); empty for 0.
QString RazmerShown(const QString& stored);
// The rule of the amount box over SDDRecord.Razmer, which takes a negative amount too. The
// overflow text that a too wide amount shows is not an amount: copied back unchanged it leaves
// the stored amount alone. Any other text that is no amount is told and leaves it too.
BoxRule razmerRule(SDDDocument& record);

} // namespace tandril::documents
