/*
 * Maps font family names to Liberation families through one constant table, which the lookups
 * search by name and the registration with QFont walks whole.
 */
#include "platform/gui/fonts.h"

#include <QStringList>
#include <array>

namespace tandril::ui {

namespace {

struct Substitution {
    const char* named;
    const char* liberation;
    // Only formFont applies this: substituteFamily turns "Arial Black" into plain "Liberation
    // Sans", and the weight is lost.
    bool bold;
};

constexpr std::array<Substitution, 7> substitutions{{
    {"Microsoft Sans Serif", "Liberation Sans", false},
    {"MS Sans Serif", "Liberation Sans", false},
    {"Arial", "Liberation Sans", false},
    {"Tahoma", "Liberation Sans", false},
    {"Times New Roman", "Liberation Serif", false},
    {"Courier New", "Liberation Mono", false},
    {"Arial Black", "Liberation Sans", true},
}};

// Whole names are compared, ignoring case, so "arial black" passes over the "Arial" row. The
// result points into the table and is null for an unlisted family.
const Substitution* find(const QString& family) {
    for (const auto& s : substitutions) {
        if (family.compare(QLatin1String(s.named), Qt::CaseInsensitive) == 0) {
            return &s;
        }
    }
    return nullptr;
}

} // namespace

QString substituteFamily(const QString& family) {
    const Substitution* s = find(family);
    return s ? QString::fromLatin1(s->liberation) : family;
}

QFont formFont(const QString& family, double points, bool bold, bool italic) {
    const Substitution* s = find(family);
    QFont font(s ? QString::fromLatin1(s->liberation) : family);
    // Qt needs a size above zero here.
    font.setPointSizeF(points);
    // The row's weight wins over a false `bold`.
    font.setBold(bold || (s && s->bold));
    font.setItalic(italic);
    return font;
}

void installFontSubstitutions() {
    for (const auto& s : substitutions) {
        const QString named = QString::fromLatin1(s.named);
        const QString liberation = QString::fromLatin1(s.liberation);
        // A pair already registered is passed over, so repeated calls add nothing.
        if (!QFont::substitutes(named).contains(liberation)) {
            QFont::insertSubstitution(named, liberation);
        }
    }
}

} // namespace tandril::ui
