// Windows-1251, the code page of the program's text files. A character with no 1251 byte is
// written as "?" and counted, so that the caller can tell the user. And the check by which a
// file is known to be UTF-8.
#pragma once

#include <QByteArray>
#include <QString>
#include <algorithm>

namespace tandril::codec {

// A character the code page lacks becomes one "?", whatever its length in the text (an emoji
// is two halves there); `unmapped` counts them.
QByteArray toWindows1251(const QString& text, int* unmapped = nullptr);
QString fromWindows1251(const QByteArray& bytes);
// The same into `out`, whose room is kept from call to call (a reader of many lines).
void fromWindows1251(const QByteArray& bytes, QString& out);

// What the UTF-8 reading of a text makes of it, judged over the whole text.
enum class Utf8Reading {
    Nothing, // ASCII alone, or signs either reading could mean (a lone "¹", "½")
    Text,    // words and signs somebody typed: a Cyrillic letter; a Latin letter with an accent,
             // or a sign of the Latin-1 half, next to a letter ("Zoë", "Alfa»"); a sign from
             // U+2000 on ("–", "„", "€", "−")
    Control, // a C1 control character (U+0080..U+009F): no text anybody typed
};

// Whether bytes fed block by block are UTF-8 throughout (the strict form: no overlong forms,
// no surrogates, nothing past U+10FFFF), and what their UTF-8 reading makes of them. A text in
// Windows-1251 with Cyrillic letters is rarely valid UTF-8 (two letters in a row already break
// the form); what is, is a capital В..Я before one of the bytes 80..BF (–, —, №, », ё) with no
// letter of its own script beside it. "В–" then reads as U+0096, a control character, which
// gives such a text away; "В№" reads as "¹", which either reading could mean, so it decides
// nothing, and neither does any such character standing alone. Where the UTF-8 reading has a
// Latin letter or sign next to a letter, the other reading has a Cyrillic capital glued to a
// Latin word ("AlfaВ»" for "Alfa»"), which nobody types. A pair that reads as a Cyrillic letter
// ("Р№", D0 B9, reads as "й") is taken for that letter.
class Utf8Check {
public:
    // Takes the next block; false from the first byte that breaks the form on.
    bool feed(const char* data, qsizetype size);
    // The bytes fed are UTF-8: no byte broke the form and no character is cut off at the end.
    bool whole() const { return m_valid && m_need == 0; }
    // What the characters read so far make of the text; a control outweighs every letter.
    Utf8Reading reading() const { return m_reading; }
    // Where the form broke, or where the character cut off at the end begins: the bytes fed
    // before the first byte of that character. Meaningful only when the bytes are not whole.
    qint64 brokenAt() const { return m_charStart; }

private:
    // One character read whole, past ASCII.
    void take(char32_t c);
    void decide(Utf8Reading reading) { m_reading = std::max(m_reading, reading); }

    bool m_valid = true;
    Utf8Reading m_reading = Utf8Reading::Nothing;
    bool m_afterLetter = false;                // the character before was a letter
    bool m_waits = false;                      // it is a Latin one that decides if a letter follows
    char m_lastByte = 0;                       // the last byte of the block before
    qint64 m_fed = 0;                          // bytes fed before this block
    qint64 m_charStart = 0;                    // where the character being read begins
    int m_need = 0;                            // continuation bytes still to come
    char32_t m_code = 0;                       // the character being read
    unsigned char m_low = 0x80, m_high = 0xBF; // the range of the next one
};

} // namespace tandril::codec
