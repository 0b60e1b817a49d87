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

// What a byte past ASCII begins in the strict form: how many bytes follow, the bits it gives
// and the range of the next byte. `need` 0: it begins no character.
struct Lead {
    int need = 0;
    char32_t code = 0;
    unsigned char low = 0x80, high = 0xBF;
};
Lead leadOf(unsigned char b) {
    if (b >= 0xC2 && b <= 0xDF) {
        return {1, char32_t(b & 0x1F)};
    }
    if (b >= 0xE0 && b <= 0xEF) {
        // No overlong form, no surrogate.
        return {2, char32_t(b & 0x0F), static_cast<unsigned char>(b == 0xE0 ? 0xA0 : 0x80),
                static_cast<unsigned char>(b == 0xED ? 0x9F : 0xBF)};
    }
    if (b >= 0xF0 && b <= 0xF4) {
        // Nothing past U+10FFFF.
        return {3, char32_t(b & 0x07), static_cast<unsigned char>(b == 0xF0 ? 0x90 : 0x80),
                static_cast<unsigned char>(b == 0xF4 ? 0x8F : 0xBF)};
    }
    return {};
}

} // namespace

QString fromUtf8Marked(QByteArrayView bytes, std::vector<qsizetype>* replaced) {
    // Never more characters than bytes: each takes at least one byte, and one of two halves
    // takes four.
    QString out(bytes.size(), Qt::Uninitialized);
    char16_t* const begin = reinterpret_cast<char16_t*>(out.data());
    char16_t* to = begin;
    const auto mark = [&] {
        if (replaced != nullptr) {
            replaced->push_back(to - begin);
        }
        *to++ = u'?';
    };
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        const unsigned char b = data[i++];
        if (b < 0x80) {
            *to++ = char16_t(b);
            continue;
        }
        Lead lead = leadOf(b);
        if (lead.need == 0) {
            mark();
            continue;
        }
        // The bytes that continue the character, as far as they do: a byte that cannot ends
        // the stretch and begins what comes next.
        char32_t code = lead.code;
        while (lead.need > 0 && i < size && data[i] >= lead.low && data[i] <= lead.high) {
            code = (code << 6) | (data[i++] & 0x3F);
            lead.low = 0x80;
            lead.high = 0xBF;
            --lead.need;
        }
        if (lead.need > 0) {
            mark();
        } else if (code > 0xFFFF) {
            *to++ = QChar::highSurrogate(code);
            *to++ = QChar::lowSurrogate(code);
        } else {
            *to++ = char16_t(code);
        }
    }
    out.truncate(to - begin);
    return out;
}

namespace {

bool asciiLetter(unsigned char b) {
    return (b | 0x20) >= 'a' && (b | 0x20) <= 'z';
}

// A letter past ASCII is of the Latin script: those of the Latin-1 half and the letters with
// accents of the extended blocks.
bool latin(char32_t c) {
    return (c >= 0xC0 && c <= 0x24F) || (c >= 0x1E00 && c <= 0x1EFF);
}

// An accent written apart from its letter (as some systems store "é": "e" and U+0301).
bool combiningAccent(char32_t c) {
    return c >= 0x300 && c <= 0x36F;
}

} // namespace

void Utf8Check::take(char32_t c, qint64 at) {
    if (c <= 0x9F) {
        m_control = m_control || m_valid;
        m_before = Before::Other;
        return;
    }
    const bool letter = QChar::isLetter(c);
    const bool accent = combiningAccent(c);
    if (m_textAt < 0 && m_valid) {
        m_textAt = at;
    }
    if (m_evidenceAt < 0 && (c >= 0x800 || m_before == Before::LatinLetter ||
                             (m_before == Before::Letter && (letter || accent)))) {
        m_evidenceAt = at;
    }
    // An accent belongs to the letter before it: the next character stands after that letter.
    if (!accent) {
        m_before = !letter ? Before::Other : latin(c) ? Before::LatinLetter : Before::Letter;
    }
}

void Utf8Check::breakForm() {
    if (m_valid) {
        m_valid = false;
        m_brokenAt = m_charStart;
    }
    m_need = 0;
    m_before = Before::Other;
}

bool Utf8Check::feed(const char* data, qsizetype size) {
    for (qsizetype i = 0; i < size; ++i) {
        const auto b = static_cast<unsigned char>(data[i]);
        if (m_need > 0) {
            if (b >= m_low && b <= m_high) {
                m_code = (m_code << 6) | (b & 0x3F);
                m_low = 0x80;
                m_high = 0xBF;
                if (--m_need == 0) {
                    take(m_code, m_charStart);
                }
                continue;
            }
            // The byte that broke the character may begin the next one.
            breakForm();
        }
        if (b < 0x80) {
            continue;
        }
        m_charStart = m_fed + i;
        // Past ASCII the character before is known from its last byte: an ASCII one is itself,
        // one of several bytes was judged when it was read, and a broken one was none.
        const auto before = static_cast<unsigned char>(i > 0 ? data[i - 1] : m_lastByte);
        if (before < 0x80) {
            m_before = asciiLetter(before) ? Before::LatinLetter : Before::Other;
        }
        const Lead lead = leadOf(b);
        if (lead.need == 0) {
            breakForm();
            continue;
        }
        m_need = lead.need;
        m_code = lead.code;
        m_low = lead.low;
        m_high = lead.high;
    }
    if (size > 0) {
        m_fed += size;
        m_lastByte = data[size - 1];
    }
    return m_valid;
}

} // namespace tandril::codec
