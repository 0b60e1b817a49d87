// The four rules by which a field of a transfer file is written and read back (text, number,
// date, long date), the field reader NextImportToken and the date reader ParseImportDate.
// Transfer files are read by other installations: what is written here must keep their form.
#pragma once

#include "platform/storage/currency.h"

#include <QDate>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace tandril::transfer {

// The text rule: the field at its full width, trailing blanks included. A TAB, CR or LF inside
// it is written as a blank, so that the line keeps its fields.
QString TextField(const QString& full);

// The number rule: a blank before a value that is not negative, "-" before a negative one,
// then the digits with a point before the decimals there are; no grouping, no trailing zeros
// (" 1234.5", " 3", " 0", "-12.75").
QString NumberField(storage::Currency value);
QString NumberField(std::int64_t value);

// The date rule: "dd.mm.yyyy"; the zero date is written as its own date, which reads back as
// the zero date.
QString DateField(const QDate& date);

// Reading by the number rule: the number the text begins with (blanks skipped, a point or a
// comma the decimal separator), 0 when it begins with none. An amount takes it to four decimals,
// nothing when it lies outside the currency's range; a whole-number field takes it to the nearest
// whole, halves to even, nothing when it lies outside the 16-bit range.
std::optional<storage::Currency> ReadCurrencyField(QStringView text);
std::optional<std::int16_t> ReadIntegerField(QStringView text);
// The text, blanks at both ends cut, is a number and nothing else: a sign, digits and one
// decimal point or comma. A blank text is no number left unread (it reads as 0).
bool NumberFieldReadsWhole(QStringView text);

// Reading a whole token as a number (the four-payment order's tax code): blanks at either
// end allowed, the regional decimal comma, rounded to the nearest whole, halves to even. A
// token that is no number as a whole (a blank one included) gives error 13, one outside the
// 16-bit range error 6.
struct WholeNumberRead {
    std::int16_t value = 0;
    int error = 0; // 0: read
};
WholeNumberRead ReadWholeNumberField(const QString& text);

// Reading by the date rule: the text with blanks cut at both ends, its first ten characters,
// read by ParseImportDate; a blank text is the zero date, and a text that reads as no date
// gives nothing (the import stores the zero date and tells it): an import reads each date once
// and learns both.
std::optional<QDate> ReadDateFieldStrict(QStringView text);

// Reading by the long-date rule: the date the text holds (a long-date text with its month by
// name, or in figures, or a short date), as the regional long-date text; blanks when it holds
// no date or the zero date.
QString ReadLongDateField(QStringView text);
// The text holds a date the long-date rule reads (the zero date too), or is blank.
bool LongDateFieldReadsWhole(QStringView text);

// The date of a text: points become dashes and the text is read by the regional date rule; an
// empty text, or one that is no date, gives the zero date.
QDate ParseImportDate(const QString& text);

// A character below the blank: a field that begins with one reads as one blank.
constexpr bool IsBelowBlank(QChar c) {
    return c.unicode() < 32;
}
// A control character a field may hold: one below the blank, DEL, or a C1 control
// (U+0080..U+009F, which only a UTF-8 file gives). None is text anybody typed: further in a
// field (where one below the blank does not empty it) it is read as a blank.
constexpr bool IsControlCharacter(QChar c) {
    return IsBelowBlank(c) || (c.unicode() >= 0x7F && c.unicode() <= 0x9F);
}

// The next field of a line from `position` (0 for the first): the text up to the next TAB or
// the end of the line. Two TABs in a row, or a TAB at the end, give a field of one blank; a
// field that is empty, begins with a character below the blank, or is exactly two double
// quotes reads as one blank. Once the line is used up, `atEnd` is set and the field is empty.
QString NextImportToken(const QString& line, int& position, bool& atEnd);
// The same field as a view into `line`, for a reader that copies only what it keeps.
QStringView NextImportTokenView(QStringView line, int& position, bool& atEnd);

} // namespace tandril::transfer
