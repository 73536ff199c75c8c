/*
 * Clamps effect records into the editor ranges. The Limited getters clamp a copy of one scene
 * entry, and LimitSceneParameters clamps the whole scene in place, frame rate included.
 */
#include "effects/ParameterLimits.h"

#include <algorithm>
#include <cstddef>

namespace tidepane {

namespace {

// An index outside the table reads the nearest entry, so -1 reads entry 0.
std::size_t At(int index) { return static_cast<std::size_t>(std::clamp(index, 0, AreaTableSize - 1)); }

template <typename Record, std::size_t N>
Record Limited(Record record, const std::array<SettingField<Record>, N>& parameters) {
    ClampToEditorRanges(parameters, record);
    return record;
}

template <typename Record, std::size_t N>
void LimitTable(AreaTable<Record>& table, const std::array<SettingField<Record>, N>& parameters) {
    for (Record& entry : table) ClampToEditorRanges(parameters, entry);
}

}  // namespace

clsRippleSetting LimitedWave(const Scene& scene, int index) {
    return Limited(scene.Waves[At(index)], kRippleParameters);
}

SnowSetting LimitedSnow(const Scene& scene) { return Limited(scene.Snow, kSnowParameters); }

clsBubbleSetting LimitedBubble(const Scene& scene, int index) {
    return Limited(scene.Bubbles[At(index)], kBubbleParameters);
}

clsSmokeSetting LimitedPuff(const Scene& scene, int index) {
    return Limited(scene.Puffs[At(index)], kSmokeParameters);
}

void LimitSceneParameters(Scene& scene) {
    scene.FrameRate = FrameRateToRun(scene.FrameRate);
    ClampToEditorRanges(kSnowParameters, scene.Snow);
    LimitTable(scene.Waves, kRippleParameters);
    LimitTable(scene.Bubbles, kBubbleParameters);
    LimitTable(scene.Puffs, kSmokeParameters);
}

}  // namespace tidepane
