/*
 * Maps the profile view of a motif onto the current-motif record. LocationOf turns a section into
 * a key path and a value-name prefix, and Read goes straight to the store with them. Write,
 * RemoveSection and WriteProgramValue only gather changes in pending_ and removedKeys_, and Commit
 * hands these over together and then empties both. WriteCurrentMotifRecord writes the language,
 * then the motif, then the program settings, and commits only if the motif write succeeded.
 */
#include "settings/motif/CurrentMotifRecord.h"

#include <optional>
#include <utility>

#include "settings/motif/MotifDocument.h"
#include "settings/motif/MotifWriter.h"
#include "settings/program/ProgramSettingsTable.h"
#include "settings/store/StoredValues.h"

namespace tidepane {

namespace {

struct RecordLocation {
    std::string keyPath;
    std::string_view valuePrefix;
};

// Where a profile section lives in the record; nothing for [Logo].
std::optional<RecordLocation> LocationOf(std::string_view section) {
    const std::string settings(kSettingsKeyPath);
    if (section == "Logo") return std::nullopt;
    if (section == "Wave") return RecordLocation{settings, "Wave"};
    if (section == "Bubble") return RecordLocation{settings, "Bubble"};
    if (section == "Smoke") return RecordLocation{settings, "Puff"};
    if (section == "Path") return RecordLocation{settings, "Path"};
    // [Delete] and [Animation] values sit directly under "Settings" with no prefix, so [Animation]
    // "Framerate" is the value "Settings" "Framerate".
    if (section == "Delete" || section == "Animation") return RecordLocation{settings, ""};
    // Every other section becomes a subkey: [Snow] is the key "Settings\Snow", and [Path3] is
    // "Settings\Path3".
    return RecordLocation{settings + "\\" + std::string(section), ""};
}

// For example, [Wave] "Freq" gives "Wave" + "Freq" = "WaveFreq", and [Smoke] "Type" gives
// "PuffType".
std::string ValueName(const RecordLocation& location, std::string_view key) {
    return std::string(location.valuePrefix) + std::string(key);
}

// The language as the menus show it; the program settings are written after the motif.
void WriteLanguage(const ProgramValues& program, CurrentMotifRecordStore& store) {
    // Any stored language other than 2 or 3 is written as 1; for example, 0 or 7 both become 1.
    const std::int32_t language = program.Language == 2 || program.Language == 3 ? program.Language : 1;
    store.WriteProgramValue("Language", std::to_string(language));
}

void WriteProgramSettings(const clsSettingsProg& settings, CurrentMotifRecordStore& store) {
    for (const ProgramSettingField& row : kProgramSettings) {
        store.WriteProgramValue(row.key, ProgramSettingText(row, settings));
    }
}

}  // namespace

std::string CurrentMotifRecordStore::Read(std::string_view section, std::string_view key,
                                          std::string_view defaultText) const {
    const auto location = LocationOf(section);
    if (!location) return std::string(defaultText);
    std::string text = ReadRegistryValue(location->keyPath, ValueName(*location, key));
    return text.empty() ? std::string(defaultText) : text;
}

Status CurrentMotifRecordStore::Write(std::string_view section, std::string_view key, std::string_view text) {
    const auto location = LocationOf(section);
    // Unlike Read, which answers with the default, a write to [Logo] fails with a reason that
    // names the section.
    if (!location) return Failure{"the settings store keeps no [" + std::string(section) + "]"};
    pending_.Add(location->keyPath, ValueName(*location, key), std::string(text));
    return {};
}

Status CurrentMotifRecordStore::RemoveSection(std::string_view section) {
    // A section with no location ([Logo]) queues nothing and still reports success.
    if (const auto location = LocationOf(section)) removedKeys_.push_back(location->keyPath);
    return {};
}

void CurrentMotifRecordStore::WriteProgramValue(std::string_view name, std::string_view text) {
    pending_.Add(kSettingsKeyPath, std::string(name), std::string(text));
}

Status CurrentMotifRecordStore::Commit() {
    const Status written = ReplaceRegistryKeys(removedKeys_, pending_.Keys());
    // Both lists are emptied whether or not the write succeeded, so changes refused by the store
    // are dropped and the next round of writes starts from nothing.
    removedKeys_.clear();
    pending_.Clear();
    return written;
}

Status WriteCurrentMotifRecord(const MotifDocument& document) {
    CurrentMotifRecordStore store;
    if (document.Program) WriteLanguage(*document.Program, store);
    // A failed motif write returns before Commit, so none of the gathered values, the language
    // included, reaches the store.
    if (Status written = WriteMotif(document, store); !written) return written;
    if (document.Program) WriteProgramSettings(document.Program->Settings, store);
    return store.Commit();
}

}  // namespace tidepane
