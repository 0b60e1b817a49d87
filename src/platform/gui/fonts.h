// The font families the forms and print layouts name ("Arial", "Times New Roman", ...), each
// drawn with the Liberation font of the same metrics. One table, used by the start-up
// substitution and by the print layer.
#pragma once

#include <QFont>
#include <QString>

namespace tandril::ui {

// The family a named family is drawn with ("Arial" gives "Liberation Sans"); a family not in
// the table is returned as it is.
QString substituteFamily(const QString& family);

// A font of a family the forms name, at a size in points; "Arial Black" comes out bold, as it
// looks.
QFont formFont(const QString& family, double points, bool bold = false, bool italic = false);

// Registers the table with QFont, so that widgets asking for a named family get its Liberation
// font. Safe to call more than once.
void installFontSubstitutions();

} // namespace tandril::ui
