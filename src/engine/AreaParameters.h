#pragma once
// The per-area parameter tables of a scene and its motif-wide snow values, taken from the
// motif settings: each wave, bubble, smoke and barrier area gets its own settings or the
// motif's standard ones, and a kind without any own settings is marked as shared (entry 0
// serves all its areas). Every value is clamped to the range the effect pages offer.

#include "effects/Scene.h"
#include "settings/motif/SettingsMotive.h"

namespace tidepane {

// Fills AreaEffects, the per-area tables, the shared-setting flags, the frame rate and the
// snow values, clamps them all, and sets the waves' frame counters to their start values.
void FillAreaParameters(Scene& scene, const clsSettingsMotive& motive);

}  // namespace tidepane
