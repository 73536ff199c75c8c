#pragma once
// The motif except its texts: 15 paths, the standard settings of every effect, the own
// settings of single areas, the snow settings and the frame rate. Loaded from a profile or
// from the current-motif record; written by the profile and record writers.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "settings/BubbleSetting.h"
#include "settings/DeleteSetting.h"
#include "settings/Pathpoints.h"
#include "settings/RippleSetting.h"
#include "settings/SmokeSetting.h"
#include "settings/SnowSetting.h"

namespace tidepane {

class MotifStore;

inline constexpr int kPathCount = 15;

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
    std::array<cPathpoints, kPathCount> m_PathPoints;  // index n - 1 is path n
    PathesSettings m_PathesSettings;

    std::int16_t m_WaveFreq = 30, m_WavePhase = 0, m_WaveDirection = 0, m_WaveCount = 6,
                 m_WaveAmp = 2, m_WaveAsc = 1;
    std::int16_t m_BubbleCount = 50, m_BubbleSpeed = 2, m_BubbleTurbulence = 0,
                 m_BubbleDirection = 0, m_BubbleLifetime = 20, m_BubbleTransparency = 192;
    bool m_BubbleGravity = true;
    std::int16_t m_PuffCount = 10, m_PuffSpeed = 4, m_PuffDirection = 0, m_PuffLifetime = 20,
                 m_PuffTransparency = 192;
    bool m_PuffGravity = true;
    std::int16_t m_PuffType = 0;
    bool m_DeleteBubble = true, m_DeleteSnow = true, m_DeleteSmoke = true;
    bool m_HideBubble = false, m_HideSnow = false, m_HideSmoke = false;
    std::int16_t m_SnowDirection = 0, m_SnowCount = 1000, m_SnowSpeed = 2, m_SnowTurbulence = 4,
                 m_SnowTransparency = 192, m_SnowAmount = 500;

    clsRippleSetting m_StdSettingRipple;
    clsBubbleSetting m_StdSettingBubble;
    clsSmokeSetting m_StdSettingSmoke;
    clsDeleteSetting m_StdSettingDelete;

    clsSettingsMotive() { CopyStandardMembersToRecords(); }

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

    // The six snow members as one record.
    SnowSetting SnowValues() const;

    void CopyStandardMembersToRecords();

private:
    void CopyStandardRecordsToMembers();
    // Calls pair(member, field) for every standard member with its field in m_StdSetting*.
    template <typename Pair>
    void PairStandardMembersWithRecords(Pair pair);
    std::int32_t CountOwnSettings(const char* effect) const;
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
