#pragma once
// The current motif in the settings store, under
// "HKEY_CURRENT_USER\Software\korvani\tidepane\Settings": what the screen saver shows when
// the slide show is off and what the settings window opens on.

#include <string>
#include <vector>

#include "settings/motif/MotifStore.h"
#include "settings/store/PendingRegistryValues.h"

namespace tidepane {

struct MotifDocument;

// The record as a motif store. Profile sections map onto its keys: [Wave] "Freq" is
// "Settings" "WaveFreq", [Smoke] "Type" is "Settings" "PuffType", [Path] "Points2" is
// "Settings" "PathPoints2", [Snow], [Text1], [Path3] ... are the keys "Settings\Snow" ...
// The record has no [Logo]. An empty value reads as missing.
//
// Writes are gathered and reach the store together with Commit, so a record is never left
// half written.
class CurrentMotifRecordStore : public MotifStore {
public:
    std::string Read(std::string_view section, std::string_view key,
                     std::string_view defaultText) const override;
    Status Write(std::string_view section, std::string_view key, std::string_view text) override;
    // The key "Settings\Path" n is deleted at Commit when it has no subkeys.
    Status RemoveSection(std::string_view section) override;
    std::string_view OwnGravityDefault() const override { return "0"; }
    bool StoresSnowPathAmount() const override { return true; }

    // A program value of the key "Settings".
    void WriteProgramValue(std::string_view name, std::string_view text);
    // Deletes the removed keys and writes every gathered value in one store transaction, so
    // the record is wholly old or wholly new whatever happens meanwhile. Fails, with the
    // record as it was, when the store refuses.
    Status Commit();

private:
    std::vector<std::string> removedKeys_;
    PendingRegistryValues pending_;
};

// Writes the record: the motif, and the program values when the document has them. Fails,
// with the record as it was and the reason, when the store could not be written.
Status WriteCurrentMotifRecord(const MotifDocument& document);

}  // namespace tidepane
