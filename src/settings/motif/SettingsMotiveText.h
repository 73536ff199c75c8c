#pragma once
// The two text lines of a motif: text and font of each line, and its timing and path.

#include <map>
#include <string>

#include "settings/motif/TextSetting.h"
#include "settings/motif/Textline.h"

namespace tidepane {

class MotifStore;

class clssettingsMotiveText {
public:
    clsTextline m_Textline1;
    clsTextline m_Textline2;
    std::map<std::string, clsTextSetting> m_TextSettings;  // "0" line 1, "1" line 2

    // A non-empty path loads that profile file, an empty one the current-motif record.
    // LoadMotif (MotifLoading.h) loads the motif from the same reading.
    void LoadSettings(const std::string& a_IniFile);
    void LoadFrom(const MotifStore& store);
};

}  // namespace tidepane
