// Money as the engine kept it: a signed 64-bit count of ten-thousandths. Never a double on the
// way, so that sums and comparisons are exact.
#pragma once

#include <QString>
#include <compare>
#include <cstdint>

namespace tandril::storage {

class Currency {
public:
    static constexpr std::int64_t scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromRaw(std::int64_t tenThousandths) {
        Currency c;
        c.m_raw = tenThousandths;
        return c;
    }
    static constexpr Currency fromUnits(std::int64_t units, std::int64_t tenThousandths = 0) {
        return fromRaw(units * scale + tenThousandths);
    }

    constexpr std::int64_t raw() const { return m_raw; }
    constexpr bool isZero() const { return m_raw == 0; }
    constexpr bool isNegative() const { return m_raw < 0; }

    constexpr Currency operator+(Currency o) const { return fromRaw(m_raw + o.m_raw); }
    constexpr Currency operator-(Currency o) const { return fromRaw(m_raw - o.m_raw); }
    constexpr Currency operator-() const { return fromRaw(-m_raw); }
    Currency& operator+=(Currency o) {
        m_raw += o.m_raw;
        return *this;
    }
    Currency& operator-=(Currency o) {
        m_raw -= o.m_raw;
        return *this;
    }
    constexpr auto operator<=>(const Currency&) const = default;

    // Fixed-point text with the given number of decimals (0 to 4) and decimal separator;
    // rounds half away from zero when decimals are dropped.
    QString toString(int decimals = 2, QChar separator = QChar(u'.')) const;

private:
    std::int64_t m_raw = 0;
};

} // namespace tandril::storage
