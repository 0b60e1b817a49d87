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

// Whether a character has a byte in Windows-1251.
bool hasWindows1251Byte(char32_t c);

// Whether a file read block by block is UTF-8 throughout (the strict form: no overlong forms,
// no surrogates, nothing past U+10FFFF), and whether what it reads as could be text of a
// transfer file: no C1 control character (U+0080..U+009F) and nothing Windows-1251 has no
// place for. A text in Windows-1251 with Cyrillic letters is rarely valid UTF-8 (two letters in
// a row already break the form), but a capital В..Я before one of the bytes 80..BF (–, —, №,
// », ё) is: "В–" reads as U+0096, a control character, and "В№" as "¹", neither of which a
// Windows-1251 file could mean. A pair that reads as a Cyrillic letter ("Р№", D0 B9, reads as
// "й") cannot be told from UTF-8 this way: a file of such pairs alone stays ambiguous and is
// taken for UTF-8.
class Utf8Check {
public:
    // Takes the next block; false from the first byte that breaks the form on.
    bool feed(const char* data, qsizetype size);
    // The bytes fed are UTF-8: no byte broke the form and no character is cut off at the end.
    bool whole() const { return m_valid && m_need == 0; }
    // Every character read has a place in Windows-1251 and none is a C1 control character.
    bool fitsWindows1251() const { return m_fits; }
    // Some byte fed lies beyond ASCII (a text of ASCII alone reads the same either way).
    bool beyondAscii() const { return m_beyondAscii; }

private:
    bool m_valid = true;
    bool m_fits = true;
    bool m_beyondAscii = false;
    int m_need = 0;                            // continuation bytes still to come
    char32_t m_code = 0;                       // the character being read
    unsigned char m_low = 0x80, m_high = 0xBF; // the range of the next one
};

} // namespace tandril::codec
