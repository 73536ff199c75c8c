/*
 * Loads the two text lines of a motif. For each of the sections Text1 and Text2, it resets, reads
 * and stores a timing record under "0" or "1", then reads that line's text and font.
 */
#include "settings/motif/SettingsMotiveText.h"

#include <array>

#include "settings/motif/MotifLoading.h"
#include "settings/motif/SettingFields.h"

namespace tidepane {

namespace {

// The font keys of [Text1] and [Text2] after "Text" and "FontFace".
constexpr std::array<SettingField<clsTextline>, 6> kFontFields{{
    {"FontSize", &clsTextline::FontSize},
    {"FontUnderline", &clsTextline::FontUnderline},
    {"FontStrikeOut", &clsTextline::FontStrikeOut},
    {"FontBold", &clsTextline::FontBold},
    {"FontItalic", &clsTextline::FontItalic},
    {"FontColor", &clsTextline::FontColor},
}};

// Values that are missing keep the line's defaults.
void ReadTextline(const MotifStore& store, std::string_view section, clsTextline& line) {
    // Resetting first means that a missing Text, FontFace or font key gives the line's default,
    // such as "Arial" with size 24, rather than a value from an earlier load.
    line.Reset();
    if (std::string text = store.Read(section, "Text", ""); !text.empty()) line.Text = std::move(text);
    if (std::string face = store.Read(section, "FontFace", ""); !face.empty()) line.FontFace = std::move(face);
    ReadFields(store, section, kFontFields, FieldDefaults::Present, line);
}

}  // namespace

void clssettingsMotiveText::LoadSettings(const std::string& a_IniFile) { LoadFrom(*OpenMotifStore(a_IniFile)); }

void clssettingsMotiveText::LoadFrom(const MotifStore& store) {
    // Both entries are written again in the loop below, so the map always ends with exactly the
    // keys "0" and "1".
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
