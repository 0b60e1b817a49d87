// Windows-1251, the code page of the program's text files. A character with no 1251 byte is
// written as "?" and counted, so that the caller can tell the user.
#pragma once

#include <QByteArray>
#include <QString>

namespace tandril::codec {

QByteArray toWindows1251(const QString& text, int* unmapped = nullptr);
QString fromWindows1251(const QByteArray& bytes);
// The same into `out`, whose room is kept from call to call (a reader of many lines).
void fromWindows1251(const QByteArray& bytes, QString& out);

// Whether a file read block by block is UTF-8 throughout (the strict form: no overlong forms,
// no surrogates, nothing past U+10FFFF). A text in Windows-1251 with Cyrillic letters is not:
// two letters in a row already break the form.
class Utf8Check {
public:
    // Takes the next block; false from the first byte that breaks the form on.
    bool feed(const char* data, qsizetype size);
    // The bytes fed are UTF-8: no byte broke the form and no character is cut off at the end.
    bool whole() const { return m_valid && m_need == 0; }
    // Some byte fed lies beyond ASCII (a text of ASCII alone reads the same either way).
    bool beyondAscii() const { return m_beyondAscii; }

private:
    bool m_valid = true;
    bool m_beyondAscii = false;
    int m_need = 0;                            // continuation bytes still to come
    unsigned char m_low = 0x80, m_high = 0xBF; // the range of the next one
};

} // namespace tandril::codec
