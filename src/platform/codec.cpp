#include "platform/codec.h"

#include <QHash>
#include <array>
#include <iconv.h>

namespace tandril::codec {

namespace {

// The 256 characters of the code page, read once from glibc's own table. Byte 0x98 has no
// character; it reads as "?".
struct Table {
    std::array<char16_t, 256> toUnicode{};
    QHash<char16_t, unsigned char> fromUnicode;

    Table() {
        iconv_t cd = iconv_open("UTF-16LE", "CP1251");
        for (int b = 0; b < 256; ++b) {
            char in = char(b);
            char16_t out = u'?';
            if (cd != iconv_t(-1)) {
                char* inPtr = &in;
                size_t inLeft = 1;
                char* outPtr = reinterpret_cast<char*>(&out);
                size_t outLeft = sizeof(out);
                iconv(cd, nullptr, nullptr, nullptr, nullptr);
                if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == size_t(-1)) {
                    out = u'?';
                }
            } else if (b < 128) {
                out = char16_t(b);
            }
            toUnicode[std::size_t(b)] = out;
            if (out != u'?' || b == '?') {
                fromUnicode.insert(out, static_cast<unsigned char>(b));
            }
        }
        if (cd != iconv_t(-1)) {
            iconv_close(cd);
        }
    }
};

const Table& table() {
    static const Table t;
    return t;
}

} // namespace

QByteArray toWindows1251(const QString& text, int* unmapped) {
    const Table& t = table();
    QByteArray out(text.size(), Qt::Uninitialized);
    char* to = out.data();
    int missing = 0;
    const QChar* const end = text.constEnd();
    for (const QChar* c = text.constBegin(); c != end; ++c) {
        const char16_t u = c->unicode();
        // The code page's first half is ASCII: most of a line needs no look-up.
        if (u < 0x80) {
            *to++ = char(u);
            continue;
        }
        const auto it = t.fromUnicode.constFind(u);
        if (it != t.fromUnicode.constEnd()) {
            *to++ = char(*it);
            continue;
        }
        // A character past U+FFFF (an emoji) is two halves in the text and one "?" in the file:
        // the user is told of characters, not of halves.
        if (c->isHighSurrogate() && c + 1 != end && (c + 1)->isLowSurrogate()) {
            ++c;
        }
        *to++ = '?';
        ++missing;
    }
    out.truncate(to - out.constData());
    if (unmapped != nullptr) {
        *unmapped = missing;
    }
    return out;
}

namespace {

void decode(const QByteArray& bytes, QChar* into) {
    const Table& t = table();
    char16_t* to = reinterpret_cast<char16_t*>(into);
    for (const char b : bytes) {
        *to++ = t.toUnicode[static_cast<unsigned char>(b)];
    }
}

} // namespace

QString fromWindows1251(const QByteArray& bytes) {
    QString out(bytes.size(), Qt::Uninitialized);
    decode(bytes, out.data());
    return out;
}

void fromWindows1251(const QByteArray& bytes, QString& out) {
    out.resize(bytes.size());
    decode(bytes, out.data());
}

namespace {

bool asciiLetter(unsigned char b) {
    return (b | 0x20) >= 'a' && (b | 0x20) <= 'z';
}

// A character of the Latin script past ASCII: the signs and letters of the Latin-1 half, the
// letters with accents of the extended blocks.
bool latin(char32_t c) {
    return (c >= 0xA0 && c <= 0x24F) || (c >= 0x1E00 && c <= 0x1EFF);
}

// An accent written apart from its letter (as some systems store "é": "e" and U+0301).
bool combiningAccent(char32_t c) {
    return c >= 0x300 && c <= 0x36F;
}

} // namespace

void Utf8Check::take(char32_t c) {
    const bool letter = QChar::isLetter(c);
    const bool accent = combiningAccent(c);
    if (m_waits && (letter || accent)) {
        decide(Utf8Reading::Text);
    }
    if (c <= 0x9F) {
        decide(Utf8Reading::Control);
    } else if ((letter && c >= 0x400 && c <= 0x4FF) || c >= 0x2000) {
        decide(Utf8Reading::Text);
    } else if ((latin(c) || accent) && m_afterLetter) {
        decide(Utf8Reading::Text);
    }
    m_waits = latin(c) && !m_afterLetter;
    if (!accent) {
        m_afterLetter = letter;
    }
}

bool Utf8Check::feed(const char* data, qsizetype size) {
    for (qsizetype i = 0; i < size && m_valid; ++i) {
        const auto b = static_cast<unsigned char>(data[i]);
        if (m_need > 0) {
            if (b < m_low || b > m_high) {
                m_valid = false;
                break;
            }
            m_code = (m_code << 6) | (b & 0x3F);
            m_low = 0x80;
            m_high = 0xBF;
            if (--m_need == 0) {
                take(m_code);
            }
            continue;
        }
        if (b < 0x80) {
            if (m_waits) {
                m_waits = false;
                if (asciiLetter(b)) {
                    decide(Utf8Reading::Text);
                }
            }
            continue;
        }
        m_charStart = m_fed + i;
        // Past ASCII the character before is known from its last byte: an ASCII one is itself,
        // one of several bytes was judged when it was read.
        const auto before = static_cast<unsigned char>(i > 0 ? data[i - 1] : m_lastByte);
        if (before < 0x80) {
            m_afterLetter = asciiLetter(before);
        }
        if (b >= 0xC2 && b <= 0xDF) {
            m_need = 1;
            m_code = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            m_need = 2;
            m_code = b & 0x0F;
            m_low = b == 0xE0 ? 0xA0 : 0x80;  // no overlong form
            m_high = b == 0xED ? 0x9F : 0xBF; // no surrogate
        } else if (b >= 0xF0 && b <= 0xF4) {
            m_need = 3;
            m_code = b & 0x07;
            m_low = b == 0xF0 ? 0x90 : 0x80;
            m_high = b == 0xF4 ? 0x8F : 0xBF; // nothing past U+10FFFF
        } else {
            m_valid = false;
        }
    }
    if (m_valid && size > 0) {
        m_fed += size;
        m_lastByte = data[size - 1];
    }
    return m_valid;
}

} // namespace tandril::codec
