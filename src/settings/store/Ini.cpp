/*
 * One-call profile helpers. Each opens a new IniDocument on the file, so every call reads the file
 * again, and a writer saves only after the change in memory has succeeded.
 */
#include "settings/store/Ini.h"

#include "settings/store/IniDocument.h"

namespace tidepane {

std::string ReadProfileString(std::string_view section, std::string_view key,
                              std::string_view defaultText, const std::string& fileName) {
    return IniDocument(fileName).Read(section, key, defaultText);
}

Status WriteProfileString(std::string_view section, std::string_view key, std::string_view text,
                          const std::string& fileName) {
    IniDocument document(fileName);
    if (Status written = document.Write(section, key, text); !written) return written;
    return document.Save();
}

Status DeleteProfileSection(std::string_view section, const std::string& fileName) {
    IniDocument document(fileName);
    const Result<bool> deleted = document.DeleteSection(section);
    if (!deleted) return Failure{deleted.reason()};
    // When no section was removed nothing is saved, so deleting a missing section never rewrites
    // or creates the file.
    return deleted.value() ? document.Save() : Status{};
}

}  // namespace tidepane
