/*
 * Maps profile-style section and key pairs onto registry values of the current-motif record, so
 * the shared motif writer and the readers can use the record like a profile. LocationOf turns a
 * section into a registry key plus a value-name prefix, and Read, Write and RemoveSection each
 * resolve through it before they touch the registry.
 */
#include "settings/CurrentMotifRecord.h"

#include "settings/MotifWriter.h"
#include "settings/RegistryFunctions.h"

namespace tidepane {

namespace {

// Root key of the record; every section resolves to this key or to a subkey named after the
// section.
constexpr std::string_view kSettingsKey = "HKEY_CURRENT_USER\\Software\\korvani\\tidepane\\Settings";

struct RecordLocation {
    std::string keyPath;
    std::string_view valuePrefix;
};

// Where a profile section lives in the record; nothing for [Logo].
std::optional<RecordLocation> LocationOf(std::string_view section) {
    const std::string settings(kSettingsKey);
    // [Logo] has no place in the record, so Read falls back to its default and Write returns
    // false.
    if (section == "Logo") return std::nullopt;
    if (section == "Wave") return RecordLocation{settings, "Wave"};
    if (section == "Bubble") return RecordLocation{settings, "Bubble"};
    if (section == "Smoke") return RecordLocation{settings, "Puff"};
    if (section == "Path") return RecordLocation{settings, "Path"};
    // These sections share the root key with no prefix: [Delete] HideSnow is the value "HideSnow"
    // and [Animation] Framerate is "Framerate".
    if (section == "Delete" || section == "Animation") return RecordLocation{settings, ""};
    // Any other section gets its own subkey, e.g. [Text1] Text is the value "Text" under
    // "...\Settings\Text1".
    return RecordLocation{settings + "\\" + std::string(section), ""};
}

std::string ValueName(const RecordLocation& location, std::string_view key) {
    return std::string(location.valuePrefix) + std::string(key);
}

}  // namespace

std::string CurrentMotifRecordStore::Read(std::string_view section, std::string_view key,
                                          std::string_view defaultText) const {
    const auto location = LocationOf(section);
    if (!location) return std::string(defaultText);
    std::string text = ReadRegistryValue(location->keyPath, ValueName(*location, key));
    return text.empty() ? std::string(defaultText) : text;
}

bool CurrentMotifRecordStore::Write(std::string_view section, std::string_view key, std::string_view text) {
    const auto location = LocationOf(section);
    return location && WriteRegistryValue(location->keyPath, ValueName(*location, key), text);
}

bool CurrentMotifRecordStore::RemoveSection(std::string_view section) {
    // The plain deletion fails on a missing key, which is what a first write finds.
    if (const auto location = LocationOf(section)) DeleteRegistryKey(location->keyPath);
    return true;
}

bool WriteCurrentMotifRecord(const MotifDocument& document) {
    CurrentMotifRecordStore store;
    return WriteMotif(document, store);
}

}  // namespace tidepane
