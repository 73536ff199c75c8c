/*
 * Chooses the motif store from the file name and feeds one store to both the motif and its texts,
 * so both come from the same source.
 */
#include "settings/MotifLoading.h"

#include "settings/CurrentMotifRecord.h"
#include "settings/ProfileFile.h"
#include "settings/SettingsMotive.h"
#include "settings/SettingsMotiveText.h"

namespace tidepane {

std::unique_ptr<MotifStore> OpenMotifStore(const std::string& a_IniFile) {
    // An empty name means the current-motif record.
    if (a_IniFile.empty()) return std::make_unique<CurrentMotifRecordStore>();
    return std::make_unique<ProfileStore>(a_IniFile);
}

void LoadMotif(const std::string& a_IniFile, clsSettingsMotive& motive, clssettingsMotiveText& texts) {
    const std::unique_ptr<MotifStore> store = OpenMotifStore(a_IniFile);
    motive.LoadFrom(*store);
    texts.LoadFrom(*store);
}

}  // namespace tidepane
