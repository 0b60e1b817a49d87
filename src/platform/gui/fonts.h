// The Windows font names the forms were drawn with, mapped to the Liberation fonts that stand
// in for them here. One table, used by the start-up substitution and by the print layer.
#pragma once

#include <QFont>
#include <QString>

namespace tandril::ui {

// The family that stands in for a Windows family ("Arial" gives "Liberation Sans"); a family
// not in the table is returned as it is.
QString substituteFamily(const QString& family);

// A font of a Windows family at a size in points; "Arial Black" comes out bold, as it looks.
QFont windowsFont(const QString& family, double points, bool bold = false, bool italic = false);

// Registers the table with QFont, so that widgets asking for a Windows family get its
// stand-in. Safe to call more than once.
void installFontSubstitutions();

} // namespace tandril::ui
