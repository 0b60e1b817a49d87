// Windows-1251, the code page of the program's text files. A character with no 1251 byte is
// written as "?" and counted, so that the caller can tell the user. And the check of what the
// UTF-8 reading of a file holds, by which a file is known to be UTF-8 or not.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace tandril::codec {

// A character the code page lacks becomes one "?", whatever its length in the text (an emoji
// is two halves there); `unmapped` counts them.
QByteArray toWindows1251(const QString& text, int* unmapped = nullptr);
QString fromWindows1251(const QByteArray& bytes);
// The same into `out`, whose room is kept from call to call (a reader of many lines).
void fromWindows1251(const QByteArray& bytes, QString& out);

// The UTF-8 reading of bytes that may break the form somewhere (a character cut where an
// exporter counted bytes, a line of another code). Each stretch that is no character, the
// longest beginning of a character the bytes give or one byte that begins none, reads as one
// "?"; `replaced` gets where each such "?" stands in the text, in ascending order. Bytes that
// are UTF-8 throughout read as QString::fromUtf8 reads them.
QString fromUtf8Marked(QByteArrayView bytes, std::vector<qsizetype>* replaced = nullptr);

// What the UTF-8 reading of bytes fed block by block holds past ASCII, and whether they are
// UTF-8 at all (the strict form: no overlong forms, no surrogates, nothing past U+10FFFF).
//
// A Windows-1251 text is valid UTF-8 only where each capital В..Я stands before exactly one byte
// 80..BF, each small а..п before two and each р..ф before three, and no byte 80..BF stands
// elsewhere (those bytes are signs such as – — № « » „ “ and the letters Ё ё І і Ђ..џ); А, Б
// and х..я start no valid sequence, and two Bulgarian letters side by side break the form. So
// the UTF-8 reading of such a text has each of its characters past ASCII standing alone, almost
// never one from U+0800 up, and one right after a Latin letter only where a Cyrillic capital was
// glued to the end of a Latin word. What that reading cannot produce is evidence of UTF-8: two
// letters past ASCII side by side ("Мария", "Αθήνα"), a character past ASCII right after a
// Latin letter ("Müller", "Alfa»", an accent written apart after its letter), a character from
// U+0800 up ("€", "„", "–"). A C1 control (U+0080..U+009F) is no text anybody typed, and no
// evidence either way.
//
// Where the bytes break the form, what was read up to that byte still counts: a text cut
// inside a character, or ending in bytes of another code, shows what it is before the break.
// And the look for evidence goes on past a break, from the next byte that can begin a
// character (an ASCII one, or one that begins a sequence): a line whose first letter lost a
// byte shows what it is in the letters after it. A byte of a broken stretch is no letter, so
// what follows it never stands right after one. Evidence found there tells less than evidence
// in bytes that are UTF-8 throughout: a Windows-1251 text holds such pairs now and then ("Г«Г»"
// reads as "ëû"), so it is for asking, never for reading a file as UTF-8 unasked.
class Utf8Check {
public:
    // Takes the next block; false from the first byte that breaks the form on.
    bool feed(const char* data, qsizetype size);
    // The bytes fed are UTF-8: no byte broke the form and no character is cut off at the end.
    bool whole() const { return m_valid && m_need == 0; }
    // Where the form first broke, or where the character cut off at the end begins: the bytes
    // fed before the first byte of that character. Meaningful only when the bytes are not whole.
    qint64 brokenAt() const { return m_valid ? m_charStart : m_brokenAt; }
    // Where the first character that only a UTF-8 text gives begins, before a break or after
    // one; -1 for none.
    qint64 evidenceAt() const { return m_evidenceAt; }
    // Where the first character past ASCII other than a C1 control begins, before any break; -1
    // for none.
    qint64 textAt() const { return m_textAt; }
    // The reading holds a C1 control before any break.
    bool holdsControl() const { return m_control; }

private:
    // What the character before the one being read was.
    enum class Before : unsigned char {
        Other,       // nothing, or a character that is no letter
        LatinLetter, // a letter of the Latin script, ASCII or not
        Letter,      // a letter past ASCII of another script
    };
    // One character read whole, past ASCII, beginning at `at`.
    void take(char32_t c, qint64 at);

    // The form broke here: the character being read is dropped, and nothing before the next
    // character counts as a letter.
    void breakForm();

    bool m_valid = true;
    bool m_control = false;
    Before m_before = Before::Other; // the character before, where it lies past ASCII
    char m_lastByte = 0;             // the last byte of the block before
    qint64 m_fed = 0;                // bytes fed before this block
    qint64 m_charStart = 0;          // where the character being read begins
    qint64 m_brokenAt = 0;           // where the form first broke
    qint64 m_evidenceAt = -1;
    qint64 m_textAt = -1;
    int m_need = 0;                            // continuation bytes still to come
    char32_t m_code = 0;                       // the character being read
    unsigned char m_low = 0x80, m_high = 0xBF; // the range of the next one
};

} // namespace tandril::codec
