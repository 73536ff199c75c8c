#pragma once
// Mystic smoke settings of one area, or the motif's standard smoke settings.

#include <cstdint>

namespace tidepane {

struct clsSmokeSetting {
    std::int16_t PuffSpeed = 0;
    std::int16_t PuffLifetime = 0;
    std::int16_t PuffDirection = 0;
    std::int16_t PuffCount = 0;
    std::int16_t PuffTransparency = 0;
    std::int16_t PuffType = 0;  // 0 wide puff, 1 tall puff, 2 either at random
    bool PuffGravity = false;   // puffs rise accelerated

    bool IsEmpty() const {
        return PuffSpeed == 0 && PuffLifetime == 0 && PuffDirection == 0 && PuffCount == 0 &&
               PuffTransparency == 0 && PuffType == 0 && !PuffGravity;
    }
    void Reset() {}
    bool operator==(const clsSmokeSetting&) const = default;
};

}  // namespace tidepane
