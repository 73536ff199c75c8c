#pragma once
// Bubble settings of one area, or the motif's standard bubble settings.

#include <cstdint>

namespace tidepane {

struct clsBubbleSetting {
    std::int16_t BubbleSpeed = 0;
    std::int16_t BubbleLifetime = 0;
    std::int16_t BubbleDirection = 0;
    std::int16_t BubbleCount = 0;
    std::int16_t BubbleTurbulence = 0;
    std::int16_t BubbleTransparency = 0;
    bool BubbleGravity = false;  // bubbles rise accelerated

    bool IsEmpty() const {
        return BubbleSpeed == 0 && BubbleLifetime == 0 && BubbleDirection == 0 && BubbleCount == 0 &&
               BubbleTurbulence == 0 && BubbleTransparency == 0 && !BubbleGravity;
    }
    void Reset() {}
    bool operator==(const clsBubbleSetting&) const = default;
};

}  // namespace tidepane
