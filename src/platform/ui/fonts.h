// The font names the forms were designed with, mapped once at start-up onto the fonts the
// system has (Liberation), and the form fonts built from a name, size and weight.
#pragma once

#include <QFont>
#include <QString>

namespace tandril::ui {

// Maps the Windows font names to their Liberation stand-ins; idempotent.
void installFontSubstitutions();

// A font of the forms: family by its design name, size in points.
QFont formFont(const QString& family, double points, bool bold = false, bool italic = false);

inline QFont sansSerif(double points, bool bold = false) {
    return formFont(QStringLiteral("Microsoft Sans Serif"), points, bold);
}

} // namespace tandril::ui
