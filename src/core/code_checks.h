// The checks of the registration code (BULSTAT) and the bank account (IBAN) that the entry
// screens, the counterparty editor and the firm data run. Both tell the user about an invalid
// code themselves; the caller decides whether to refuse it.
#pragma once

#include <QString>

namespace tandril::core {

// A BULSTAT of 9 or 13 digits. The argument becomes the code as tested, in place: trailing
// blanks removed, and unless it has 13 characters, filled with leading zeros or cut to its last
// nine. An invalid code shows "Невалиден булстат!" when showMsg is 1.
bool CheckBulstat(QString& text, int showMsg);

// A Bulgarian IBAN: 22 characters passing the mod-97 test. The empty text passes. An invalid
// one shows "Невалиден IBAN номер: " and the text when showMsg is 1.
bool CheckIban(const QString& text, int showMsg = 1);

} // namespace tandril::core
