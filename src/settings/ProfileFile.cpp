#include "settings/ProfileFile.h"

#include "settings/Ini.h"
#include "settings/MotifWriter.h"

namespace tidepane {

std::string ProfileStore::Read(std::string_view section, std::string_view key,
                               std::string_view defaultText) const {
    return document_.Read(section, key, defaultText);
}

bool ProfileStore::Write(std::string_view section, std::string_view key, std::string_view text) {
    try {
        document_.Write(section, key, text);
        return true;
    } catch (const IniWriteError&) {
        return false;
    }
}

bool ProfileStore::RemoveSection(std::string_view section) {
    try {
        document_.DeleteSection(section);
        return true;
    } catch (const IniWriteError&) {
        return false;
    }
}

bool ProfileStore::Save() {
    try {
        document_.Save();
        return true;
    } catch (const IniWriteError&) {
        return false;
    }
}

bool SaveProfileFile(const MotifDocument& document, const std::string& fileName) {
    ProfileStore store(fileName);
    return WriteMotif(document, store) && store.Save();
}

}  // namespace tidepane
