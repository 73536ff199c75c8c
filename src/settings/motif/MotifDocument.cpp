/*
 * Builds the settings window's document from a loaded motif and its texts. It copies the motif
 * model and its standard settings, renders each area's points to a string, and turns the two text
 * lines into their timing records and text boxes.
 */
#include "settings/motif/MotifDocument.h"

namespace tidepane {

namespace {

// The line's integer font size widens to the box's double, so 12 becomes 12.0.
TextBox TextBoxOf(const clsTextline& line) {
    return {line.Text,     line.FontFace,   static_cast<double>(line.FontSize), line.FontUnderline,
            line.FontStrikeOut, line.FontBold, line.FontItalic,                  line.FontColor};
}

// A line with no stored timing gets a freshly reset setting instead of failing.
clsTextSetting TextSettingOf(const clssettingsMotiveText& texts, const char* key) {
    const auto found = texts.m_TextSettings.find(key);
    if (found != texts.m_TextSettings.end()) return found->second;
    clsTextSetting fresh;
    fresh.Reset();
    return fresh;
}

}  // namespace

MotifDocument MotifDocumentOf(const clsSettingsMotive& motive, const clssettingsMotiveText& texts) {
    MotifDocument document;
    document.Motive = motive;
    for (int n = 1; n <= kAreaCount; ++n) {
        // Area n is stored at index n - 1, so areas 1 to 15 fill indexes 0 to 14.
        document.PointStrings[n - 1] = motive.m_PathPoints[n - 1].PathPointString();
    }
    document.RipplePage = motive.m_StdSettingRipple;
    document.BubblePage = motive.m_StdSettingBubble;
    document.SmokePage = motive.m_StdSettingSmoke;
    document.DeletePage = motive.m_StdSettingDelete;
    document.Snow = motive.m_Snow;
    document.Framerate = motive.m_Framerate;
    document.TextSettings = {TextSettingOf(texts, "0"), TextSettingOf(texts, "1")};
    document.TextBoxes = {TextBoxOf(texts.m_Textline1), TextBoxOf(texts.m_Textline2)};
    return document;
}

}  // namespace tidepane
