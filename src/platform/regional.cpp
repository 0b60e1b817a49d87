#include "platform/regional.h"

namespace tandril::regional {

QString upper(const QString& text) {
    // Qt's own upper case goes through the full special-casing tables, too slow for a find
    // list over a hundred thousand names. Latin and Cyrillic letters map one to one, so they
    // take this short path; a text with any other character goes to Qt whole.
    QString out(text.size(), Qt::Uninitialized);
    QChar* to = out.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < 0x80) {
            to[i] = QChar(c >= u'a' && c <= u'z' ? char16_t(c - 32) : c);
        } else if (c >= 0x0400 && c <= 0x04FF) {
            to[i] = QChar(QChar::toUpper(char32_t(c)));
        } else {
            return text.toUpper();
        }
    }
    return out;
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
