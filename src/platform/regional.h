// The regional settings the program reads, fixed to the Bulgarian ones whatever the machine's
// locale says, so that results never depend on LANG.
#pragma once

#include <QString>

namespace tandril::regional {

// Upper case for searching and filtering; Cyrillic-aware and locale-independent.
QString upper(const QString& text);

// The one order of names: Bulgarian alphabet, case-insensitive; ties broken by the exact text
// so that the order is total. Returns <0, 0 or >0.
int compareText(const QString& a, const QString& b);

} // namespace tandril::regional
