// Colours as the forms stored them: &H00BBGGRR, blue in the high byte, red in the low one.
#pragma once

#include <QColor>
#include <cstdint>

namespace tandril::ui {

constexpr QRgb vbRgb(std::uint32_t bgr) {
    return qRgb(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

inline QColor vbColor(std::uint32_t bgr) {
    return QColor(vbRgb(bgr));
}

} // namespace tandril::ui
