#pragma once
// The animation engine's state for the current motif, as far as the effects read it: canvas
// size, picture placement, area geometry and boxes, one row of effect parameters per area,
// the shared-setting flags and the motif-wide snow values. Scene setup fills it once per motif;
// the live preview toolbox writes into the tables while an animation runs.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "effects/Geometry.h"
#include "settings/motif/AreaEffects.h"
#include "settings/motif/BubbleSetting.h"
#include "settings/motif/DeleteSetting.h"
#include "settings/motif/RippleSetting.h"
#include "settings/motif/SmokeSetting.h"
#include "settings/motif/SnowSetting.h"

namespace tidepane {

// The per-area tables have an entry more than a motif has areas: entry i for area i + 1.
inline constexpr int AreaTableSize = kAreaCount + 1;

template <typename T>
using AreaTable = std::array<T, AreaTableSize>;

// Sets one field in every entry of a per-area table.
template <typename Record, typename Field, typename Value>
void FillField(AreaTable<Record>& table, Field Record::*field, Value value) {
    for (Record& entry : table) entry.*field = static_cast<Field>(value);
}

struct Scene {
    // Canvas: the display window's client area in pixels (W x H).
    int CanvasWidth = 0;
    int CanvasHeight = 0;

    // Motif-wide values.
    int FrameRate = 25;
    SnowSetting Snow;  // SnowCount, SnowSpeed, ... of the motif

    // Where the picture is drawn on the canvas and the area-point scale factors.
    int PictureWidth = 0;
    int PictureHeight = 0;
    int PictureLeft = 0;
    int PictureTop = 0;
    float FactorX = 0.0F;
    float FactorY = 0.0F;

    // Area geometry. AreaEffects(i) is the effect of area i + 1 ("" for none).
    AreaTable<std::string> AreaEffects{};
    // Canvas points of every area, in area order (index = area number - 1).
    std::vector<PathPoints> AreaPoints;
    // The same points relative to the all-areas box, keyed by area number (1 ... 15).
    std::map<int, PathPoints> AreaBoxPoints;
    // Bounding box of every area with more than one point, keyed by area number.
    std::map<int, cPathSize> AreaBoxes;
    // Bounding box of all areas with more than one point.
    int AreasLeft = 0;
    int AreasTop = 0;
    int AreasRight = 0;
    int AreasBottom = 0;
    // Bounding box of the wave areas only.
    int WaveAreasLeft = 0;
    int WaveAreasTop = 0;
    int WaveAreasRight = 0;
    int WaveAreasBottom = 0;

    // Per-area parameter tables, one settings record per entry: the table WaveCount(i) is
    // Waves[i].WaveCount, and so on. In shared mode (Std...ForAll) entry 0 serves every area.
    AreaTable<clsRippleSetting> Waves{};
    AreaTable<std::int32_t> WaveFrame{};       // the wave's frame counter t
    AreaTable<std::int32_t> WaveFrameStart{};  // its value at the start of the motif
    AreaTable<clsBubbleSetting> Bubbles{};
    AreaTable<clsSmokeSetting> Puffs{};
    AreaTable<clsDeleteSetting> Barriers{};

    // True when the motif has no per-area settings of that kind: entry 0 then holds the
    // standard setting, used by all areas of the kind.
    bool StdWaveForAll = true;
    bool StdBubbleForAll = true;
    bool StdSmokeForAll = true;
    bool StdDeleteForAll = true;

    // The effect of area number n (1 ... 15).
    std::string_view EffectOf(int area) const { return AreaEffects[static_cast<std::size_t>(area - 1)]; }
    // Width and height of the all-areas box.
    int AreasWidth() const { return AreasRight - AreasLeft; }
    int AreasHeight() const { return AreasBottom - AreasTop; }
};

}  // namespace tidepane
