#pragma once
// Text and font of one of the two text lines.

#include <cstdint>
#include <string>

namespace tidepane {

struct clsTextline {
    std::string Text;
    std::string FontFace = "Arial";
    std::int16_t FontSize = 24;  // points
    bool FontUnderline = false;
    bool FontStrikeOut = false;
    bool FontBold = false;
    bool FontItalic = false;
    std::int32_t FontColor = 0;  // 0x00BBGGRR

    void Reset() { *this = clsTextline{}; }
    bool operator==(const clsTextline&) const = default;
};

}  // namespace tidepane
