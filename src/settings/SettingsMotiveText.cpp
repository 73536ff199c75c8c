/*
 * Loads a motif's two text lines from a motif store: for each of the sections [Text1] and [Text2]
 * it reads the line's timing into m_TextSettings and its text and font into m_Textline1 or
 * m_Textline2. LoadSettings opens the store that the path names and hands it to LoadFrom.
 * ReadTextline resets the line first and then overwrites only those members whose stored text is
 * not empty.
 */
#include "settings/SettingsMotiveText.h"

#include "settings/MotifLoading.h"
#include "settings/SettingFields.h"
#include "settings/StoredValues.h"

namespace tidepane {

namespace {

void ReadTextline(const MotifStore& store, std::string_view section, clsTextline& line) {
    line.Reset();
    // An empty or missing value leaves the member at the value Reset gave it, so a profile with no
    // "Text" keeps the reset text.
    if (std::string text = store.Read(section, "Text", ""); !text.empty()) line.Text = std::move(text);
    if (std::string face = store.Read(section, "FontFace", ""); !face.empty()) line.FontFace = std::move(face);
    if (const std::string size = store.Read(section, "FontSize", ""); !size.empty()) {
        ReadInteger(size, line.FontSize);
    }
    const auto readSwitch = [&](std::string_view key, bool& member) {
        if (const std::string text = store.Read(section, key, ""); !text.empty()) ReadSwitch(text, member);
    };
    readSwitch("FontUnderline", line.FontUnderline);
    readSwitch("FontStrikeOut", line.FontStrikeOut);
    readSwitch("FontBold", line.FontBold);
    readSwitch("FontItalic", line.FontItalic);
    if (const std::string color = store.Read(section, "FontColor", ""); !color.empty()) {
        ReadInteger(color, line.FontColor);
    }
}

}  // namespace

void clssettingsMotiveText::LoadSettings(const std::string& a_IniFile) { LoadFrom(*OpenMotifStore(a_IniFile)); }

void clssettingsMotiveText::LoadFrom(const MotifStore& store) {
    // Clearing first keeps timings from an earlier load from staying under a key that this store
    // leaves unset.
    m_TextSettings.clear();
    const struct {
        const char* section;
        const char* key;
        clsTextline& line;
    } lines[] = {{"Text1", "0", m_Textline1}, {"Text2", "1", m_Textline2}};
    for (const auto& [section, key, line] : lines) {
        clsTextSetting timing;
        timing.Reset();
        ReadFields(store, section, kTextTimingFields, FieldDefaults::Present, timing);
        m_TextSettings[key] = timing;
        ReadTextline(store, section, line);
    }
}

}  // namespace tidepane
