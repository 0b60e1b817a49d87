#include "core/code_checks.h"

#include "core/text_trim.h"
#include "platform/ui/message_door.h"

#include <algorithm>
#include <array>

namespace tandril::core {

namespace {

// A non-digit counts as 0, as a single character read as a number does.
int digitValue(QChar c) {
    return c >= QChar(u'0') && c <= QChar(u'9') ? c.unicode() - u'0' : 0;
}

// A check digit of the BULSTAT: the weighted sum mod 11, with the second set of weights when
// the first gives 10, and 0 when that gives 10 again.
int checkDigit(const std::array<int, 13>& d, int from, const std::array<int, 8>& first,
               const std::array<int, 8>& second, int count) {
    int a = 0;
    int b = 0;
    for (int i = 0; i < count; ++i) {
        a += first[static_cast<size_t>(i)] * d[static_cast<size_t>(from + i)];
        b += second[static_cast<size_t>(i)] * d[static_cast<size_t>(from + i)];
    }
    if (a % 11 != 10) {
        return a % 11;
    }
    return b % 11 == 10 ? 0 : b % 11;
}

bool bulstatValid(const QString& code) {
    std::array<int, 13> d{};
    for (qsizetype i = 0; i < code.size() && i < 13; ++i) {
        d[static_cast<size_t>(i)] = digitValue(code.at(i));
    }
    if (d[8] != checkDigit(d, 0, {1, 2, 3, 4, 5, 6, 7, 8}, {3, 4, 5, 6, 7, 8, 9, 10}, 8)) {
        return false;
    }
    if (code.size() != 13) {
        return true;
    }
    return d[12] == checkDigit(d, 8, {2, 7, 3, 5}, {4, 9, 5, 7}, 4);
}

bool ibanValid(const QString& iban) {
    if (iban.size() != 22) {
        return false;
    }
    const QString rearranged = iban.mid(4) + iban.left(4);
    int r = 0;
    auto feed = [&r](int digit) { r = (r * 10 + digit) % 97; };
    for (const QChar c : rearranged) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9') {
            feed(u - u'0');
        } else if (u >= 0x80) {
            // No IBAN holds a letter outside ASCII; such a text must never pass by chance.
            return false;
        } else if (u >= u'A') {
            const QString number = QString::number(u - 55);
            for (const QChar n : number) {
                feed(n.unicode() - u'0');
            }
        }
        // Anything else below "A" is passed over.
    }
    return r == 1;
}

} // namespace

namespace {

// Which characters of a BULSTAT the check digits are computed from.
enum class BulstatDigits {
    ZeroForOther, // a character that is no digit counts as 0
    Only,         // a character that is no digit makes the code invalid
};

bool bulstatChecked(QString& text, int showMsg, BulstatDigits digits) {
    text = trimBlanksRight(text);
    if (text.size() != 13) {
        text = (QStringLiteral("000000000") + text).right(9);
    }
    const bool digitsOnly = std::all_of(
        text.begin(), text.end(), [](QChar c) { return c >= QChar(u'0') && c <= QChar(u'9'); });
    if ((digitsOnly || digits == BulstatDigits::ZeroForOther) && bulstatValid(text)) {
        return true;
    }
    if (showMsg == 1) {
        ui::message(QStringLiteral("Невалиден булстат!"), ui::Buttons::Ok, ui::Icon::Critical);
    }
    return false;
}

} // namespace

bool CheckBulstat(QString& text, int showMsg) {
    return bulstatChecked(text, showMsg, BulstatDigits::ZeroForOther);
}

bool CheckTypedBulstat(QString& text, int showMsg) {
    return bulstatChecked(text, showMsg, BulstatDigits::Only);
}

bool CheckIban(const QString& text, int showMsg) {
    const QString iban = trimBlanks(text);
    if (iban.isEmpty() || iban.at(0).unicode() < u' ') {
        return true;
    }
    if (ibanValid(iban)) {
        return true;
    }
    if (showMsg == 1) {
        ui::message(QStringLiteral("Невалиден IBAN номер: ") + text);
    }
    return false;
}

} // namespace tandril::core
