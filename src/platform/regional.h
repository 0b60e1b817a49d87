// The regional settings the program reads, fixed to the Bulgarian ones whatever the machine's
// locale says, so that results never depend on LANG: short date "dd.MM.yyyy", day-month-year
// order, two-digit years in a hundred-year window round the current year, long date
// "05 март 2008 г.", decimal comma.
#pragma once

#include <QChar>
#include <QDate>
#include <QString>
#include <cstdint>

namespace tandril::regional {

// Upper case for searching and filtering; Cyrillic-aware and locale-independent.
QString upper(const QString& text);

// The one order of names: Bulgarian alphabet, case-insensitive; ties broken by the exact text
// so that the order is total. Returns <0, 0 or >0.
int compareText(const QString& a, const QString& b);

// The separator of the short date (".").
QChar dateSeparator();
// The decimal separator of amounts shown to the user (",").
QChar decimalSeparator();

// A whole text read as a 16-bit whole number under these settings: blanks at either end, a
// sign, digits and the decimal comma (digits on at least one side of it). Anything else in the
// text makes it no number.
struct WholeNumber {
    enum class Error { None, NotANumber, OutOfRange };
    std::int16_t value = 0;
    Error error = Error::None;
};
// What a fraction makes of the number. A field of a file written elsewhere is brought to the
// nearest whole, halves to even. What the user typed into a box for a whole number takes a
// decimal point as well as the comma, and only a fraction of zeros ("2,0", "2.00"): "2,7" there
// is a slip, told as no whole number rather than taken as 2 or 3; a text that reads two ways
// ("1.000", see below) is no number either.
enum class Fraction { Rounded, Refused };
WholeNumber readWholeNumber(const QString& text, Fraction fraction = Fraction::Rounded);

// One point between one to three digits, the first not 0, and exactly three ("1.000",
// "12.500"): Bulgarians write the point between the thousands as often as before the decimals,
// so such a text reads two ways, a thousand or a number with three decimals, and neither is
// taken. `number` is the typed text without the blanks at its ends and without its sign.
bool pointReadsTwoWays(QStringView number);

// A year written with one or two digits, completed into the hundred years from kYearsBack
// years before the current year (on the program's clock) to 99 - kYearsBack years after it:
// in 2026, 00-45 are 2000-2045 and 46-99 are 1946-1999.
inline constexpr int kYearsBack = 80;
int completeYear(int shortYear);
// The same hundred years hold every date a payment document is typed with: a year outside
// them ("01.12.0226" for 01.12.2026) is a typing slip.
bool inYearWindow(const QDate& date);

// "05.03.2008"; an invalid date gives the empty text.
QString shortDate(const QDate& date);

// The Bulgarian month name in lower case ("март") for 1 to 12; else the empty text.
QString monthName(int month);

// The long date the documents keep in pDate: "05 март 2008 г.". An invalid date gives the
// empty text, which reads back as no date.
QString longDate(const QDate& date);

// The date conversion under these settings: day.month.year with ".", "/" or "-" between the
// numbers (one- or two-digit years completed by completeYear), year-month-day when the first
// number has four digits, and the long form "5 март 2008" with the full month name in any
// case; a trailing "г." is allowed. Anything else, or a day that does not exist, gives an
// invalid QDate.
QDate parseDate(const QString& text);

} // namespace tandril::regional
