#pragma once
// Opening the store a motif loads from, and loading a motif with its texts from one reading
// of it: a profile file is then parsed once for both.

#include <memory>
#include <string>

#include "settings/motif/MotifStore.h"

namespace tidepane {

class clsSettingsMotive;
class clssettingsMotiveText;

// The profile file a non-empty path names (read when opened), else the current-motif record.
std::unique_ptr<MotifStore> OpenMotifStore(const std::string& a_IniFile);

// What motive.LoadSettings(a_IniFile) and texts.LoadSettings(a_IniFile) load, from one store.
void LoadMotif(const std::string& a_IniFile, clsSettingsMotive& motive, clssettingsMotiveText& texts);

}  // namespace tidepane
