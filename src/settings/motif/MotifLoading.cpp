/*
 * Chooses the store a motif loads from by its path, and loads a motif and its texts from one store
 * so that a profile is opened only once.
 */
#include "settings/motif/MotifLoading.h"

#include "settings/motif/CurrentMotifRecord.h"
#include "settings/motif/ProfileFile.h"
#include "settings/motif/SettingsMotive.h"
#include "settings/motif/SettingsMotiveText.h"

namespace tidepane {

std::unique_ptr<MotifStore> OpenMotifStore(const std::string& a_IniFile) {
    // An empty path means the current-motif record, not a file.
    if (a_IniFile.empty()) return std::make_unique<CurrentMotifRecordStore>();
    return std::make_unique<ProfileStore>(a_IniFile);
}

void LoadMotif(const std::string& a_IniFile, clsSettingsMotive& motive, clssettingsMotiveText& texts) {
    const std::unique_ptr<MotifStore> store = OpenMotifStore(a_IniFile);
    motive.LoadFrom(*store);
    texts.LoadFrom(*store);
}

}  // namespace tidepane
