// Texts made ready for printing: spaced out for the character boxes of the bank forms, and
// control characters blanked before they reach a journal or list.
#pragma once

#include <QString>

namespace tandril::core {

// One blank after every character that is not a blank ("12 34" gives "1 2 3 4 "). The
// argument is trimmed of blanks in place.
QString SpaceOut(QString& text);

// As SpaceOut, with two more blanks after every fourth character, for the IBAN boxes that
// come in groups of four. The argument is trimmed of blanks in place.
QString SpaceOutInFours(QString& text);

// Every character below the blank becomes a blank, in place; the length stays.
void BlankControlChars(QString& text);

} // namespace tandril::core
