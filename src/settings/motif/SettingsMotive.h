#pragma once
// The motif except its texts: 15 paths, the standard settings of every effect, the own
// settings of single areas, the snow settings and the frame rate. Loaded from a profile or
// from the current-motif record; written by the profile and record writers.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "settings/motif/BubbleSetting.h"
#include "settings/motif/DeleteSetting.h"
#include "settings/motif/Pathpoints.h"
#include "settings/motif/AreaEffects.h"
#include "settings/motif/RippleSetting.h"
#include "settings/motif/SmokeSetting.h"
#include "settings/motif/SnowSetting.h"

namespace tidepane {

class MotifStore;

// The own settings of one area; the alternative matches the area's effect.
using AreaSetting = std::variant<clsRippleSetting, clsBubbleSetting, clsSmokeSetting, clsDeleteSetting>;
// Own area settings by area key: the decimal text of path number - 1 ("0" ... "14").
using PathesSettings = std::map<std::string, AreaSetting>;

// "0" for path 1 ... "14" for path 15.
std::string AreaKey(int pathNumber);
// The section of path n's effect and own settings: "Path1" ... "Path15".
std::string PathSection(int pathNumber);
// The key of path n's point string in the section "Path": "Points", "Points2" ... "Points15".
std::string PathPointsKey(int pathNumber);

class clsSettingsMotive {
public:
    std::int16_t m_Framerate = 0;
    std::int16_t m_LogoDuration = 0;
    std::array<cPathpoints, kAreaCount> m_PathPoints;  // index n - 1 is path n
    PathesSettings m_PathesSettings;

    // The standard setting of each effect, used by every area of it without its own record.
    // They start at the default values of the effect parameters.
    clsRippleSetting m_StdSettingRipple;
    clsBubbleSetting m_StdSettingBubble;
    clsSmokeSetting m_StdSettingSmoke;
    clsDeleteSetting m_StdSettingDelete;
    // The snow values; specified as the members m_SnowDirection, m_SnowCount, m_SnowSpeed,
    // m_SnowTurbulence, m_SnowTransparency and m_SnowAmount.
    SnowSetting m_Snow;

    clsSettingsMotive();
    bool operator==(const clsSettingsMotive&) const = default;

    // A non-empty path loads that profile file, an empty one the current-motif record.
    // LoadMotif (MotifLoading.h) loads the texts from the same reading.
    void LoadSettings(const std::string& a_IniFile);
    // Loads from either store; LoadSettings picks the store.
    void LoadFrom(const MotifStore& store);

    // Areas of the effect that carry their own record in m_PathesSettings.
    std::int32_t GetRippleSettingsCount() const;
    std::int32_t GetBubbleSettingsCount() const;
    std::int32_t GetSmokeSettingsCount() const;
    std::int32_t GetDeleteSettingsCount() const;

    // The record an area of path n uses: its own one when present, else the standard one.
    clsRippleSetting RippleSettingOf(int pathNumber) const;
    clsBubbleSetting BubbleSettingOf(int pathNumber) const;
    clsSmokeSetting SmokeSettingOf(int pathNumber) const;
    clsDeleteSetting DeleteSettingOf(int pathNumber) const;

private:
    std::int32_t CountOwnSettings(std::string_view effect) const;
    template <typename Setting>
    Setting SettingOf(int pathNumber, const Setting& standard) const;
};

// Own record of the path's area when it exists and is of the given kind.
template <typename Setting>
const Setting* OwnSettingOf(const PathesSettings& settings, int pathNumber) {
    const auto found = settings.find(AreaKey(pathNumber));
    return found == settings.end() ? nullptr : std::get_if<Setting>(&found->second);
}

}  // namespace tidepane
