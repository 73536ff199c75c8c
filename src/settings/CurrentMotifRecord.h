#pragma once
// The current motif in the settings store, under
// "HKEY_CURRENT_USER\Software\korvani\tidepane\Settings": what the screen saver shows when
// the slide show is off and what the settings window opens on.

#include <optional>
#include <string>

#include "settings/MotifStore.h"

namespace tidepane {

struct MotifDocument;

// The record as a motif store. Profile sections map onto its keys: [Wave] "Freq" is
// "Settings" "WaveFreq", [Smoke] "Type" is "Settings" "PuffType", [Path] "Points2" is
// "Settings" "PathPoints2", [Snow], [Text1], [Path3] ... are the keys "Settings\Snow" ...
// The record has no [Logo]. An empty value reads as missing.
class CurrentMotifRecordStore : public MotifStore {
public:
    std::string Read(std::string_view section, std::string_view key,
                     std::string_view defaultText) const override;
    bool Write(std::string_view section, std::string_view key, std::string_view text) override;
    // Deletes the key "Settings\Path" n when it has no subkeys; a missing key is fine.
    bool RemoveSection(std::string_view section) override;
    std::string_view OwnGravityDefault() const override { return "0"; }
    bool StoresSnowPathAmount() const override { return true; }
};

// Writes the motif part of the record. Program values are left as they are. Stops at the
// first failing write and returns false.
bool WriteCurrentMotifRecord(const MotifDocument& document);

}  // namespace tidepane
