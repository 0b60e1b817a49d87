// Colours as the forms' tables write them: 0x00BBGGRR, blue in the high byte and red in the
// low one, so that a value reads the same as the number the form was designed with.
#pragma once

#include <QColor>
#include <cstdint>

namespace tandril::ui {

constexpr QRgb bgrRgb(std::uint32_t bgr) {
    return qRgb(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

inline QColor bgrColor(std::uint32_t bgr) {
    return QColor(bgrRgb(bgr));
}

} // namespace tandril::ui
