#pragma once
// Colours as the settings keep them (0x00BBGGRR, red in the lowest byte) and as Qt paints them.

#include <QColor>

#include <cstdint>

namespace tidepane {

inline QColor QColorOf(std::int32_t stored) {
    return QColor(stored & 0xFF, (stored >> 8) & 0xFF, (stored >> 16) & 0xFF);
}

inline std::int32_t StoredColorOf(const QColor& color) {
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

}  // namespace tidepane
