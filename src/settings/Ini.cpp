/*
 * One-shot helpers that each open the named INI file as an IniDocument, do one operation and drop
 * it: reads never save, writes always save, and a section deletion saves only when DeleteSection's
 * result tests true.
 */
#include "settings/Ini.h"

#include "settings/IniDocument.h"

namespace tidepane {

std::string ReadProfileString(std::string_view section, std::string_view key,
                              std::string_view defaultText, const std::string& fileName) {
    return IniDocument(fileName).Read(section, key, defaultText);
}

void WriteProfileString(std::string_view section, std::string_view key, std::string_view text,
                        const std::string& fileName) {
    IniDocument document(fileName);
    document.Write(section, key, text);
    document.Save();
}

void DeleteProfileSection(std::string_view section, const std::string& fileName) {
    IniDocument document(fileName);
    if (document.DeleteSection(section)) document.Save();
}

}  // namespace tidepane
