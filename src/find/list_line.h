// The frame of a find-list line: the record's number right-aligned, then each column after
// " | ", cut or padded to its width; and reading the number back out of a picked line.
#pragma once

#include <QString>
#include <cstdint>

namespace tandril::find {

inline constexpr int kNumberWidth = 5;
inline const QString kColumnSeparator = QStringLiteral(" | ");

// Appends a column's text as the list shows it: blanks of the width when the text is empty or
// begins with a character below the blank (a field never filled), otherwise the text cut or
// padded to the width, in upper case where the list asks for it.
void AppendListColumn(QString& line, const QString& text, int width, bool upper = false);
// The number right-aligned in `width` characters (wider numbers take the room they need).
QString NumberField(std::int32_t number, int width = kNumberWidth);
// The record's number at the start of a line: the text before the first " | ". 0 for ""
// and for a line that does not start with a number.
std::int32_t LineKey(const QString& line);
// What follows the number's " | ": the line's columns.
QString LineAfterKey(const QString& line);

} // namespace tandril::find
