#pragma once
// Timing and path of one text line: fade from StartTransparency to EndTransparency while
// gliding from (StartX, StartY) to (endX, EndY), in percent of the picture.

#include <cstdint>

namespace tidepane {

struct clsTextSetting {
    std::int16_t StartTransparency = 0;
    std::int16_t EndTransparency = 255;
    std::int16_t StartDelay = 0;
    std::int16_t Duration = 10;
    bool AA = true;  // anti-aliased text
    std::int32_t StartX = 20;
    std::int32_t StartY = 52;
    std::int32_t endX = 84;
    std::int32_t EndY = 28;

    // Restores the defaults of a line; StartTransparency and StartDelay stay as they are.
    void Reset() {
        Duration = 10;
        EndTransparency = 255;
        StartX = 20;
        StartY = 52;
        endX = 84;
        EndY = 28;
        AA = true;
    }
    bool operator==(const clsTextSetting&) const = default;
};

}  // namespace tidepane
