// Dates as texts: a date typed in a box brought to "dd.mm.yyyy", the day-month-year text of
// printed boxes, and the long-date text of the documents' pDate read back as a date.
#pragma once

#include <QDate>
#include <QString>

namespace tandril::core {

// A typed date: the argument becomes its first ten characters with every non-digit turned into
// the date separator and trailing separators dropped (in place). Returns "05.03.2008" when that
// is a date, the cleaned text when it is not, and the empty text when it has fewer than two
// separators and is not eight digits (ddmmyyyy) or six (ddmmyy).
QString NormalizeDate(QString& text);

// Eight digits as ddmmyyyy or six as ddmmyy, with the date separator after the day and the
// month ("01.12.2026", "01.12.26"); any other text gives the empty text.
QString BareDateText(const QString& digits);
// A typed date read with the regional conversion as it stands (long dates and year-first ones
// too), or as eight or six bare digits; an invalid QDate when it is neither, or when its year
// lies outside the window two-digit years are read in (a typing slip, not a date).
QDate ReadTypedDate(const QString& text);

// "07.08.2008"; the zero date (no date) gives one blank.
QString FormatDate(const QDate& date);

// The long-date text stored in pDate, as regional::longDate writes it ("05 март 2008 г."; any
// case, only the first three letters of the month counting), or any date the regional
// conversion reads; the zero date when it is neither. The text is not changed.
QDate ParseStoredDate(const QString& text);
// As ParseStoredDate, but a text that is no date (a blank one too) gives an invalid QDate, so
// that a caller can tell it from a text that names the zero date.
QDate ReadStoredDate(const QString& text);

} // namespace tandril::core
