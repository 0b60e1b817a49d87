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
    QByteArray out;
    out.reserve(text.size());
    int missing = 0;
    for (const QChar c : text) {
        const auto it = t.fromUnicode.constFind(c.unicode());
        if (it == t.fromUnicode.constEnd()) {
            out.append('?');
            ++missing;
        } else {
            out.append(char(*it));
        }
    }
    if (unmapped != nullptr) {
        *unmapped = missing;
    }
    return out;
}

QString fromWindows1251(const QByteArray& bytes) {
    const Table& t = table();
    QString out;
    out.reserve(bytes.size());
    for (const char b : bytes) {
        out.append(QChar(t.toUnicode[static_cast<unsigned char>(b)]));
    }
    return out;
}

} // namespace tandril::codec
