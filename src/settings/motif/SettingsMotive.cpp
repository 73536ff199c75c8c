/*
 * Loads a motif's settings from a MotifStore and answers which effect record each path's area
 * uses. LoadSettings opens the store and hands it to LoadFrom, which reads the frame rate, the
 * logo duration, every path's point string, the standard record of each effect and the snow
 * values, and then each path's effect and any own record. Own records go into m_PathesSettings
 * under the area key. The points must be read before the effect loop, because an empty effect
 * becomes ripple only for a path with more than one point. The query methods later pick the own
 * record when one of the right kind exists, or else the standard one.
 */
#include "settings/motif/SettingsMotive.h"

#include "settings/motif/MotifLoading.h"
#include "settings/motif/EffectParameters.h"
#include "settings/store/StoredValues.h"

namespace tidepane {

namespace {

// Reads an area's own record when its marker key holds a value; without one the area uses
// the standard settings of its effect.
template <typename Record, std::size_t N>
void ReadOwnSetting(const MotifStore& store, const std::string& section, std::string_view markerKey,
                    const std::array<SettingField<Record>, N>& fields, const std::string& areaKey,
                    PathesSettings& settings) {
    // A missing key reads as "default", so only a marker holding some other text gives the area
    // its own record.
    const std::string marker = store.Read(section, markerKey, "default");
    if (marker.empty() || marker == "default") return;
    Record record{};
    ReadFields(store, section, fields, FieldDefaults::Own, record);
    // LoadFrom clears the map first, so this entry never mixes with a record from an earlier load.
    settings[areaKey] = record;
}

// Barriers stored before hiding existed hide what they do not delete.
void ApplyOldBarrierRule(const MotifStore& store, const std::string& section, clsDeleteSetting& barrier) {
    // True when the delete key holds exactly "0" and the hide key is missing or empty; for
    // example, DeleteSnow=0 with no HideSnow sets HideSnow.
    const auto hidesUndeleted = [&](std::string_view deleteKey, std::string_view hideKey) {
        return store.Read(section, deleteKey, "") == "0" && store.Read(section, hideKey, "").empty();
    };
    if (hidesUndeleted("DeleteBubble", "HideBubble")) barrier.HideBubble = true;
    if (hidesUndeleted("DeleteSnow", "HideSnow")) barrier.HideSnow = true;
    if (hidesUndeleted("DeleteSmoke", "HideSmoke")) barrier.HideSmoke = true;
}

}  // namespace

// Path 1 gives "0" and path 15 gives "14", so a path's area key is always one less than its
// number.
std::string AreaKey(int pathNumber) { return std::to_string(pathNumber - 1); }

std::string PathSection(int pathNumber) { return "Path" + std::to_string(pathNumber); }

std::string PathPointsKey(int pathNumber) {
    // Path 1 has no number in its key; path 3 gives "Points3".
    return pathNumber == 1 ? std::string("Points") : "Points" + std::to_string(pathNumber);
}

// Each standard record starts at its parameter table's defaults; m_Framerate and m_LogoDuration
// start at 0.
clsSettingsMotive::clsSettingsMotive()
    : m_StdSettingRipple(DefaultValues(kRippleParameters)),
      m_StdSettingBubble(DefaultValues(kBubbleParameters)),
      m_StdSettingSmoke(DefaultValues(kSmokeParameters)),
      m_StdSettingDelete(DefaultValues(kBarrierParameters)),
      m_Snow(DefaultValues(kSnowParameters)) {}

void clsSettingsMotive::LoadSettings(const std::string& a_IniFile) { LoadFrom(*OpenMotifStore(a_IniFile)); }

void clsSettingsMotive::LoadFrom(const MotifStore& store) {
    // A missing or empty key leaves the current value as it is.
    if (const std::string text = store.Read("Animation", "Framerate", ""); !text.empty()) {
        ReadInteger(text, m_Framerate);
    }
    if (const std::string text = store.Read("Logo", "Duration", ""); !text.empty()) {
        ReadInteger(text, m_LogoDuration);
    }
    for (int n = 1; n <= kAreaCount; ++n) {
        // Each path is reset before parsing, so points from an earlier load cannot survive an
        // empty string.
        m_PathPoints[n - 1] = cPathpoints{};
        m_PathPoints[n - 1].SetPathPointString(store.Read("Path", PathPointsKey(n), ""));
    }

    // A value that cannot be converted keeps what the record held.
    ReadFields(store, "Wave", kRippleParameters, FieldDefaults::Standard, m_StdSettingRipple);
    ReadFields(store, "Bubble", kBubbleParameters, FieldDefaults::Standard, m_StdSettingBubble);
    ReadFields(store, "Smoke", kSmokeParameters, FieldDefaults::Standard, m_StdSettingSmoke);
    ReadFields(store, "Delete", kBarrierParameters, FieldDefaults::Standard, m_StdSettingDelete);
    ReadFields(store, "Snow", kSnowParameters, FieldDefaults::Standard, m_Snow);

    // Own records from an earlier load are dropped, so an area whose marker is gone now falls back
    // to its standard record.
    m_PathesSettings.clear();
    for (int n = 1; n <= kAreaCount; ++n) {
        cPathpoints& path = m_PathPoints[n - 1];
        const std::string section = PathSection(n);
        path.Effect = store.Read(section, "Effect", "");
        // A path with two or more points and no stored effect counts as ripple; a path with one
        // point and no effect keeps an empty effect and gets no own record.
        if (path.Effect.empty() && path.PathPointCount() > 1) path.Effect = std::string(AreaEffect::Ripple);
        const std::string key = AreaKey(n);
        if (path.Effect == AreaEffect::Ripple) {
            ReadOwnSetting(store, section, "Count", kRippleParameters, key, m_PathesSettings);
        } else if (path.Effect == AreaEffect::Bubble) {
            ReadOwnSetting(store, section, "Count", kBubbleParameters, key, m_PathesSettings);
        } else if (path.Effect == AreaEffect::Smoke) {
            ReadOwnSetting(store, section, "Count", kSmokeParameters, key, m_PathesSettings);
        } else if (path.Effect == AreaEffect::Delete) {
            // Barrier areas use "DeleteBubble" as the marker, not "Count".
            ReadOwnSetting(store, section, "DeleteBubble", kBarrierParameters, key, m_PathesSettings);
            if (const auto own = m_PathesSettings.find(key); own != m_PathesSettings.end()) {
                // The entry under this key can only be the barrier record stored just above, so
                // std::get finds a clsDeleteSetting.
                ApplyOldBarrierRule(store, section, std::get<clsDeleteSetting>(own->second));
            }
        }
    }
}

std::int32_t clsSettingsMotive::CountOwnSettings(std::string_view effect) const {
    std::int32_t count = 0;
    for (int n = 1; n <= kAreaCount; ++n) {
        // Only areas whose effect matches and that have an own record are counted; standard-record
        // areas add nothing.
        if (m_PathPoints[n - 1].Effect == effect && m_PathesSettings.contains(AreaKey(n))) ++count;
    }
    return count;
}

std::int32_t clsSettingsMotive::GetRippleSettingsCount() const { return CountOwnSettings(AreaEffect::Ripple); }
std::int32_t clsSettingsMotive::GetBubbleSettingsCount() const { return CountOwnSettings(AreaEffect::Bubble); }
std::int32_t clsSettingsMotive::GetSmokeSettingsCount() const { return CountOwnSettings(AreaEffect::Smoke); }
std::int32_t clsSettingsMotive::GetDeleteSettingsCount() const { return CountOwnSettings(AreaEffect::Delete); }

template <typename Setting>
Setting clsSettingsMotive::SettingOf(int pathNumber, const Setting& standard) const {
    // OwnSettingOf returns null when the area has no entry or its entry is of another kind, so
    // asking for a ripple record on a bubble area returns the standard ripple.
    const Setting* own = OwnSettingOf<Setting>(m_PathesSettings, pathNumber);
    return own ? *own : standard;
}

clsRippleSetting clsSettingsMotive::RippleSettingOf(int pathNumber) const {
    return SettingOf(pathNumber, m_StdSettingRipple);
}
clsBubbleSetting clsSettingsMotive::BubbleSettingOf(int pathNumber) const {
    return SettingOf(pathNumber, m_StdSettingBubble);
}
clsSmokeSetting clsSettingsMotive::SmokeSettingOf(int pathNumber) const {
    return SettingOf(pathNumber, m_StdSettingSmoke);
}
clsDeleteSetting clsSettingsMotive::DeleteSettingOf(int pathNumber) const {
    return SettingOf(pathNumber, m_StdSettingDelete);
}

}  // namespace tidepane
