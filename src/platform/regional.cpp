#include "platform/regional.h"

namespace tandril::regional {

QString upper(const QString& text) {
    return text.toUpper();
}

int compareText(const QString& a, const QString& b) {
    // Unicode puts the Bulgarian letters in alphabet order (Ъ before Ь before Ю), and the
    // Russian-only Ы and Э between them do not occur in Bulgarian names.
    const int folded = upper(a).compare(upper(b));
    if (folded != 0) {
        return folded;
    }
    return a.compare(b);
}

} // namespace tandril::regional
