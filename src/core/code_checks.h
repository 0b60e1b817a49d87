// The checks of the registration code (BULSTAT) and the bank account (IBAN) that the entry
// screens, the counterparty editor and the firm data run. Both tell the user about an invalid
// code themselves; the caller decides whether to refuse it.
#pragma once

#include <QString>

namespace tandril::core {

// A BULSTAT of 9 or 13 digits. The argument becomes the code as tested, in place: trailing
// blanks removed, and unless it has 13 characters, filled with leading zeros or cut to its last
// nine. An invalid code shows "Невалиден булстат!" when showMsg is 1. A character of the tested
// form that is no digit counts as 0: a code read from a table or a file is judged as it always
// was.
bool CheckBulstat(QString& text, int showMsg);

// A BULSTAT as the user typed it into a box: as CheckBulstat, and the characters the check
// reads (all thirteen of a 13-character text, else the last nine) must all be digits, so that
// a street typed one box too far is not taken for a code of zeros. "BG123456786" is judged by
// its last nine and passes.
bool CheckTypedBulstat(QString& text, int showMsg);

// A Bulgarian IBAN: 22 characters passing the mod-97 test. The empty text passes. An invalid
// one shows "Невалиден IBAN номер: " and the text when showMsg is 1.
bool CheckIban(const QString& text, int showMsg = 1);

} // namespace tandril::core
