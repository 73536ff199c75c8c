/*
 * Writes a MotifDocument into any MotifStore in a fixed order: the point strings under [Path], the
 * two text lines, [Snow], the standard effect sections, each [Path]n section, then the frame rate
 * under [Animation]. Every step returns false on the first failed store write and stops there, and
 * values written before it stay in the store. Store-specific behaviour comes only from the store,
 * through StoresSnowPathAmount and the way it maps sections.
 */
#include "settings/MotifWriter.h"

#include <string>

#include "base/Lists.h"
#include "settings/MotifDocument.h"
#include "settings/MotifStore.h"
#include "settings/EffectParameters.h"
#include "settings/StoredValues.h"

namespace tidepane {

namespace {

// Profiles hand back at most 16382 characters of a value; a longer outline loses whole
// trailing points instead of ending in half a pair.
constexpr std::size_t kLongestStoredValue = 16382;

// A point string counts as an outline only when it holds at least two semicolons.
bool HasOutline(const std::string& pointString) { return SemicolonCount(pointString) > 1; }

bool WritePointStrings(const MotifDocument& document, MotifStore& store) {
    for (int n = 1; n <= kPathCount; ++n) {
        const std::string& points = document.PointStrings[n - 1];
        // Strings without an outline are written as empty text rather than skipped, so every
        // Points key of paths 1 to 15 is rewritten on each save.
        const std::string stored = HasOutline(points) ? CutAtWholePair(points, kLongestStoredValue) : "";
        if (!store.Write("Path", PathPointsKey(n), stored)) return false;
    }
    return true;
}

bool WriteTextLine(MotifStore& store, std::string_view section, const clsTextSetting& timing,
                   const TextBox& box) {
    // Timing keys go first in table order, then the text box keys; switches are stored through
    // SwitchText and the colour as decimal text.
    if (!WriteFields(store, section, kTextTimingFields, timing)) return false;
    const std::pair<std::string_view, std::string> values[] = {
        {"Text", box.Text},
        {"FontFace", box.FontFace},
        {"FontSize", FontSizeText(box.FontSize)},
        {"FontUnderline", SwitchText(box.FontUnderline)},
        {"FontStrikeOut", SwitchText(box.FontStrikeOut)},
        {"FontBold", SwitchText(box.FontBold)},
        {"FontItalic", SwitchText(box.FontItalic)},
        {"FontColor", std::to_string(box.FontColor)},
    };
    for (const auto& [key, text] : values) {
        if (!store.Write(section, key, text)) return false;
    }
    return true;
}

// An effect's standard settings come from its standard record while some area of it has an
// own record, else from its page, which then edits the standard settings directly.
bool WriteStandardSettings(const MotifDocument& document, MotifStore& store) {
    const clsSettingsMotive& motive = document.Motive;
    // Each ternary picks the standard record when at least one area of that effect has its own
    // record, else the page; the && chain writes Wave, Bubble, Smoke and Delete in that order and
    // skips the rest after a failure.
    return WriteFields(store, "Wave", kRippleParameters,
                       motive.GetRippleSettingsCount() > 0 ? motive.m_StdSettingRipple : document.RipplePage) &&
           WriteFields(store, "Bubble", kBubbleParameters,
                       motive.GetBubbleSettingsCount() > 0 ? motive.m_StdSettingBubble : document.BubblePage) &&
           WriteFields(store, "Smoke", kSmokeParameters,
                       motive.GetSmokeSettingsCount() > 0 ? motive.m_StdSettingSmoke : document.SmokePage) &&
           WriteFields(store, "Delete", kBarrierParameters,
                       motive.GetDeleteSettingsCount() > 0 ? motive.m_StdSettingDelete : document.DeletePage);
}

// Own settings of the area, when it has a record of its effect's kind that is not empty.
template <typename Record, std::size_t N>
bool WriteOwnSetting(MotifStore& store, const std::string& section, const PathesSettings& settings,
                     int pathNumber, const std::array<SettingField<Record>, N>& fields) {
    // Null when the area has no own record or one of another kind; then nothing is written and the
    // section keeps only its Effect key.
    const Record* own = OwnSettingOf<Record>(settings, pathNumber);
    if (own == nullptr) return true;
    // Only record types that provide IsEmpty() get the emptiness check; the others are written
    // whenever present.
    if constexpr (requires { own->IsEmpty(); }) {
        if (own->IsEmpty()) return true;
    }
    return WriteFields(store, section, fields, *own);
}

bool WritePathSection(const MotifDocument& document, MotifStore& store, int pathNumber) {
    const std::string& effect = document.Motive.m_PathPoints[pathNumber - 1].Effect;
    const std::string section = PathSection(pathNumber);
    // The section is removed first so keys of an earlier effect cannot survive; a failed removal
    // aborts the whole write.
    if (!store.RemoveSection(section)) return false;
    if (effect.empty()) return true;

    const PathesSettings& settings = document.Motive.m_PathesSettings;
    if (effect == "Snow") {
        // A snow area without an outline leaves its section removed altogether, without even an
        // Effect key.
        if (!HasOutline(document.PointStrings[pathNumber - 1])) return true;
        if (!store.Write(section, "Effect", effect)) return false;
        for (const char* key : {"Direction", "Count", "Freq", "Amp", "Asc"}) {
            if (!store.Write(section, key, "")) return false;
        }
        // A profile gets the five empty keys only; the record store also gets an empty Amount.
        return !store.StoresSnowPathAmount() || store.Write(section, "Amount", "");
    }
    if (!store.Write(section, "Effect", effect)) return false;
    if (effect == "Ripple") return WriteOwnSetting(store, section, settings, pathNumber, kRippleParameters);
    if (effect == "Bubble") return WriteOwnSetting(store, section, settings, pathNumber, kBubbleParameters);
    if (effect == "Smoke") return WriteOwnSetting(store, section, settings, pathNumber, kSmokeParameters);
    if (effect == "Delete") return WriteOwnSetting(store, section, settings, pathNumber, kBarrierParameters);
    // An unrecognised effect name is kept as the Effect key alone.
    return true;
}

}  // namespace

bool WriteMotif(const MotifDocument& document, MotifStore& store) {
    if (!WritePointStrings(document, store)) return false;
    if (!WriteTextLine(store, "Text1", document.TextSettings[0], document.TextBoxes[0])) return false;
    if (!WriteTextLine(store, "Text2", document.TextSettings[1], document.TextBoxes[1])) return false;
    if (!WriteFields(store, "Snow", kSnowParameters, document.Snow)) return false;
    if (!WriteStandardSettings(document, store)) return false;
    for (int n = 1; n <= kPathCount; ++n) {
        if (!WritePathSection(document, store, n)) return false;
    }
    // The frame rate is written last, and its result is the result of the whole write.
    return store.Write("Animation", "Framerate", std::to_string(document.Framerate));
}

}  // namespace tidepane
