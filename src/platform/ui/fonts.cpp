/*
 * Lets the forms go on asking for Windows font names: application-wide Qt substitutions lead those
 * names to Liberation, and the fonts built here keep the Windows name.
 */
#include "platform/ui/fonts.h"

#include <QStringList>

namespace tandril::ui {

void installFontSubstitutions() {
    const QString sans = QStringLiteral("Liberation Sans");
    for (const char* name :
         {"Microsoft Sans Serif", "MS Sans Serif", "Arial", "Tahoma", "Arial Black"}) {
        // insertSubstitution appends to the name's list, so without this removal an entry already
        // there would be tried first.
        QFont::removeSubstitutions(QString::fromLatin1(name));
        QFont::insertSubstitution(QString::fromLatin1(name), sans);
    }
    QFont::removeSubstitutions(QStringLiteral("Times New Roman"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
    QFont::removeSubstitutions(QStringLiteral("Courier New"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
}

QFont formFont(const QString& family, double points, bool bold, bool italic) {
    QFont f(family);
    // The size may be a fraction: setPointSize takes an int and would cut 8.25 to 8.
    f.setPointSizeF(points);
    // "Arial Black" is a heavy face of its own on Windows; its stand-in is the bold sans.
    f.setBold(bold || family == QStringLiteral("Arial Black"));
    f.setItalic(italic);
    return f;
}

} // namespace tandril::ui
