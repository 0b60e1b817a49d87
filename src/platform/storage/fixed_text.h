// Fixed-width text field of a record: always n characters, padded with blanks or cut.
// A field that was never assigned reads as n NUL characters, so that the program's tests of
// "first character below the blank" see it as empty; it is stored as an empty string.
#pragma once

#include "platform/character_boundary.h"

#include <QString>

namespace tandril::storage {

template <int N> class FixedText {
    static_assert(N > 0);

public:
    static constexpr int width = N;

    FixedText() = default;
    FixedText(const QString& s) { assign(s); }
    FixedText(const char16_t* s) { assign(QString::fromUtf16(s)); }

    FixedText& operator=(const QString& s) {
        assign(s);
        return *this;
    }

    // Left-aligned, padded with blanks to the width or cut to it. A cut never splits a
    // character: one that straddles the width (an emoji's two halves, a letter and its accent)
    // is left out whole and its place filled with blanks.
    void assign(const QString& s) {
        if (s.size() == N) {
            m_text = s;
            return;
        }
        m_text = s.left(s.size() > N ? lastCharacterBoundary(s, N) : N);
        m_text.resize(N, QChar(u' '));
    }
    // Back to the never-assigned state.
    void clear() { m_text.clear(); }

    // An empty m_text is the never-assigned state, so that a fresh record costs no allocation.
    bool isAssigned() const { return !m_text.isEmpty(); }
    // True when the first character is below the blank: never filled.
    bool startsBelowBlank() const { return m_text.isEmpty() || m_text.at(0).unicode() < 32; }

    // The full-width text, trailing blanks included (NULs when never assigned).
    const QString& full() const {
        if (m_text.isEmpty()) {
            static const QString nuls(N, QChar(u'\0'));
            return nuls;
        }
        return m_text;
    }
    // The text without trailing blanks; empty when never assigned.
    QString trimmedRight() const {
        qsizetype end = m_text.size();
        while (end > 0 &&
               (m_text.at(end - 1) == QChar(u' ') || m_text.at(end - 1).unicode() == 0)) {
            --end;
        }
        return m_text.left(end);
    }
    // The text without leading and trailing blanks; empty when never assigned.
    QString trimmed() const { return m_text.trimmed(); }

    // What the database holds: the full-width text, or "" for a never-assigned field.
    const QString& stored() const { return m_text; }
    // Reads a stored value back: "" (or a Null column) is the never-assigned state.
    void load(const QString& s) {
        if (s.isEmpty()) {
            clear();
        } else {
            assign(s);
        }
    }

    friend bool operator==(const FixedText& a, const FixedText& b) { return a.m_text == b.m_text; }

private:
    QString m_text;
};

} // namespace tandril::storage
