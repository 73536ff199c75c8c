#include "settings/ProfileFile.h"

#include "settings/Ini.h"
#include "settings/MotifWriter.h"

namespace tidepane {

std::string ProfileStore::Read(std::string_view section, std::string_view key,
                               std::string_view defaultText) const {
    return ReadProfileString(section, key, defaultText, fileName_);
}

bool ProfileStore::Write(std::string_view section, std::string_view key, std::string_view text) {
    try {
        WriteProfileString(section, key, text, fileName_);
        return true;
    } catch (const IniWriteError&) {
        return false;
    }
}

bool ProfileStore::RemoveSection(std::string_view section) {
    try {
        DeleteProfileSection(section, fileName_);
        return true;
    } catch (const IniWriteError&) {
        return false;
    }
}

bool SaveProfileFile(const MotifDocument& document, const std::string& fileName) {
    ProfileStore store(fileName);
    return WriteMotif(document, store);
}

}  // namespace tidepane
