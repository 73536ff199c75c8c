/*
 * Loads a clsSettingsMotive from a MotifStore and answers which record each area uses. The
 * standard settings live twice, in the m_Wave*, m_Bubble*, m_Puff*, m_Delete* and m_Hide* members
 * and in the m_StdSetting* records. PairStandardMembersWithRecords is the single list that links
 * them, and the two copy functions built on it keep both in step. LoadFrom copies members into
 * records, reads the stored sections into the records, then copies back, so callers may use either
 * form afterwards.
 */
#include "settings/SettingsMotive.h"

#include "settings/MotifLoading.h"
#include "settings/SettingFields.h"
#include "settings/StoredValues.h"

namespace tidepane {

namespace {

// Reads an area's own record when its marker key holds a value; without one the area uses
// the standard settings of its effect.
template <typename Record, std::size_t N>
void ReadOwnSetting(const MotifStore& store, const std::string& section, std::string_view markerKey,
                    const std::array<SettingField<Record>, N>& fields, const std::string& areaKey,
                    PathesSettings& settings) {
    // A missing marker key falls back to "default"; that text or an empty value means no own
    // record is created.
    const std::string marker = store.Read(section, markerKey, "default");
    if (marker.empty() || marker == "default") return;
    // Starts value-initialized, then every key is read with Own fallbacks, replacing any record
    // already under this area key.
    Record record{};
    ReadFields(store, section, fields, FieldDefaults::Own, record);
    settings[areaKey] = record;
}

// Barriers stored before hiding existed hide what they do not delete.
void ApplyOldBarrierRule(const MotifStore& store, const std::string& section, clsDeleteSetting& barrier) {
    // True when the delete key reads exactly "0" and the matching hide key is missing or empty; a
    // hide key set to "0" keeps hiding off.
    const auto hidesUndeleted = [&](std::string_view deleteKey, std::string_view hideKey) {
        return store.Read(section, deleteKey, "") == "0" && store.Read(section, hideKey, "").empty();
    };
    if (hidesUndeleted("DeleteBubble", "HideBubble")) barrier.HideBubble = true;
    if (hidesUndeleted("DeleteSnow", "HideSnow")) barrier.HideSnow = true;
    if (hidesUndeleted("DeleteSmoke", "HideSmoke")) barrier.HideSmoke = true;
}

}  // namespace

// Path 3 gives "2".
std::string AreaKey(int pathNumber) { return std::to_string(pathNumber - 1); }

std::string PathSection(int pathNumber) { return "Path" + std::to_string(pathNumber); }

std::string PathPointsKey(int pathNumber) {
    // Path 1 has no digit: 1 gives "Points", 2 gives "Points2".
    return pathNumber == 1 ? std::string("Points") : "Points" + std::to_string(pathNumber);
}

// The store exists only for this call and is destroyed when it returns.
void clsSettingsMotive::LoadSettings(const std::string& a_IniFile) { LoadFrom(*OpenMotifStore(a_IniFile)); }

void clsSettingsMotive::LoadFrom(const MotifStore& store) {
    // Frame rate and logo duration change only when a non-empty value is stored; the record store
    // has no [Logo], so there the duration keeps its value.
    if (const std::string text = store.Read("Animation", "Framerate", ""); !text.empty()) {
        ReadInteger(text, m_Framerate);
    }
    if (const std::string text = store.Read("Logo", "Duration", ""); !text.empty()) {
        ReadInteger(text, m_LogoDuration);
    }
    for (int n = 1; n <= kPathCount; ++n) {
        // Each path is reset first, so points and effects from an earlier load do not carry over.
        m_PathPoints[n - 1] = cPathpoints{};
        m_PathPoints[n - 1].SetPathPointString(store.Read("Path", PathPointsKey(n), ""));
    }

    // Start from the current members, so a value that cannot be converted keeps its member.
    CopyStandardMembersToRecords();
    ReadFields(store, "Wave", kRippleFields, FieldDefaults::Standard, m_StdSettingRipple);
    ReadFields(store, "Bubble", kBubbleFields, FieldDefaults::Standard, m_StdSettingBubble);
    ReadFields(store, "Smoke", kSmokeFields, FieldDefaults::Standard, m_StdSettingSmoke);
    ReadFields(store, "Delete", kDeleteFields, FieldDefaults::Standard, m_StdSettingDelete);
    // Snow has no standard record; it is read into a temporary built from the current members and
    // copied back member by member.
    SnowSetting snow = SnowValues();
    ReadFields(store, "Snow", kSnowFields, FieldDefaults::Standard, snow);
    m_SnowDirection = snow.Direction;
    m_SnowCount = snow.Count;
    m_SnowSpeed = snow.Speed;
    m_SnowTurbulence = snow.Turbulence;
    m_SnowTransparency = snow.Transparency;
    m_SnowAmount = snow.Amount;
    // Brings the members in line with the records that were just read.
    CopyStandardRecordsToMembers();

    // Own records of an earlier load are discarded before the paths are read again.
    m_PathesSettings.clear();
    for (int n = 1; n <= kPathCount; ++n) {
        cPathpoints& path = m_PathPoints[n - 1];
        const std::string section = PathSection(n);
        path.Effect = store.Read(section, "Effect", "");
        // A path with more than one point and no Effect key is treated as a ripple area.
        if (path.Effect.empty() && path.PathPointCount() > 1) path.Effect = "Ripple";
        const std::string key = AreaKey(n);
        if (path.Effect == "Ripple") {
            // Count is the marker key for ripple, bubble and smoke areas.
            ReadOwnSetting(store, section, "Count", kRippleFields, key, m_PathesSettings);
        } else if (path.Effect == "Bubble") {
            ReadOwnSetting(store, section, "Count", kBubbleFields, key, m_PathesSettings);
        } else if (path.Effect == "Smoke") {
            ReadOwnSetting(store, section, "Count", kSmokeFields, key, m_PathesSettings);
        } else if (path.Effect == "Delete") {
            ReadOwnSetting(store, section, "DeleteBubble", kDeleteFields, key, m_PathesSettings);
            // The old barrier rule runs only on an own record that was just created.
            if (const auto own = m_PathesSettings.find(key); own != m_PathesSettings.end()) {
                ApplyOldBarrierRule(store, section, std::get<clsDeleteSetting>(own->second));
            }
        }
    }
}

// Counts by the path's effect name and the presence of any entry under its area key; the entry's
// kind is not checked. Example: paths 2 and 5 set to "Bubble" with entries "1" and "4" give 2.
std::int32_t clsSettingsMotive::CountOwnSettings(const char* effect) const {
    std::int32_t count = 0;
    for (int n = 1; n <= kPathCount; ++n) {
        if (m_PathPoints[n - 1].Effect == effect && m_PathesSettings.contains(AreaKey(n))) ++count;
    }
    return count;
}

std::int32_t clsSettingsMotive::GetRippleSettingsCount() const { return CountOwnSettings("Ripple"); }
std::int32_t clsSettingsMotive::GetBubbleSettingsCount() const { return CountOwnSettings("Bubble"); }
std::int32_t clsSettingsMotive::GetSmokeSettingsCount() const { return CountOwnSettings("Smoke"); }
std::int32_t clsSettingsMotive::GetDeleteSettingsCount() const { return CountOwnSettings("Delete"); }

template <typename Setting>
Setting clsSettingsMotive::SettingOf(int pathNumber, const Setting& standard) const {
    // An entry of another kind yields null here, so such an area gets the standard record; either
    // way a copy is returned.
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

SnowSetting clsSettingsMotive::SnowValues() const {
    return {m_SnowDirection, m_SnowCount, m_SnowSpeed, m_SnowTurbulence, m_SnowTransparency, m_SnowAmount};
}

// Each pair names a member and its field once, and both copy directions run through this list, so
// a new standard value needs only one line here. The snow members are not in it.
template <typename Pair>
void clsSettingsMotive::PairStandardMembersWithRecords(Pair pair) {
    clsRippleSetting& wave = m_StdSettingRipple;
    pair(m_WaveFreq, wave.WaveFreq);
    pair(m_WavePhase, wave.WavePhase);
    pair(m_WaveDirection, wave.WaveDirection);
    pair(m_WaveCount, wave.WaveCount);
    pair(m_WaveAmp, wave.WaveAmp);
    pair(m_WaveAsc, wave.WaveAsc);
    clsBubbleSetting& bubble = m_StdSettingBubble;
    pair(m_BubbleSpeed, bubble.BubbleSpeed);
    pair(m_BubbleLifetime, bubble.BubbleLifetime);
    pair(m_BubbleDirection, bubble.BubbleDirection);
    pair(m_BubbleCount, bubble.BubbleCount);
    pair(m_BubbleTurbulence, bubble.BubbleTurbulence);
    pair(m_BubbleTransparency, bubble.BubbleTransparency);
    pair(m_BubbleGravity, bubble.BubbleGravity);
    clsSmokeSetting& smoke = m_StdSettingSmoke;
    pair(m_PuffSpeed, smoke.PuffSpeed);
    pair(m_PuffLifetime, smoke.PuffLifetime);
    pair(m_PuffDirection, smoke.PuffDirection);
    pair(m_PuffCount, smoke.PuffCount);
    pair(m_PuffTransparency, smoke.PuffTransparency);
    pair(m_PuffType, smoke.PuffType);
    pair(m_PuffGravity, smoke.PuffGravity);
    clsDeleteSetting& barrier = m_StdSettingDelete;
    pair(m_DeleteSnow, barrier.DeleteSnow);
    pair(m_DeleteBubble, barrier.DeleteBubble);
    pair(m_DeleteSmoke, barrier.DeleteSmoke);
    pair(m_HideSnow, barrier.HideSnow);
    pair(m_HideBubble, barrier.HideBubble);
    pair(m_HideSmoke, barrier.HideSmoke);
}

void clsSettingsMotive::CopyStandardMembersToRecords() {
    // The lambda copies member into field; CopyStandardRecordsToMembers runs the same pairing in
    // the other direction.
    PairStandardMembersWithRecords([](const auto& member, auto& field) { field = member; });
}

void clsSettingsMotive::CopyStandardRecordsToMembers() {
    PairStandardMembersWithRecords([](auto& member, const auto& field) { member = field; });
}

}  // namespace tidepane
