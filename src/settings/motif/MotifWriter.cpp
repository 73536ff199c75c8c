/*
 * Turns a motif document into store writes, section by section, through one MotifStore, so the
 * same code fills a profile file or the current-motif record. WriteMotif runs the helpers in a
 * fixed order and returns the first failing Status; the helpers write keys through the
 * SettingField tables with WriteFields. Which standard settings are written depends on whether the
 * motive holds own records of that effect, and each path's section is removed before it is written
 * again, so keys of an earlier effect do not survive.
 */
#include "settings/motif/MotifWriter.h"

#include <string>

#include "base/Lists.h"
#include "settings/motif/MotifDocument.h"
#include "settings/motif/MotifStore.h"
#include "settings/motif/AreaEffects.h"
#include "settings/motif/EffectParameters.h"
#include "settings/store/StoredValues.h"

namespace tidepane {

namespace {

// Profiles hand back at most 16382 characters of a value; a longer outline loses whole
// trailing points instead of ending in half a pair.
constexpr std::size_t kLongestStoredValue = 16382;

// A point string counts as an outline only when SemicolonCount gives more than one; anything less
// is stored as no outline, and a snow path without one gets no section.
bool HasOutline(const std::string& pointString) { return SemicolonCount(pointString) > 1; }

Status WritePointStrings(const MotifDocument& document, MotifStore& store) {
    for (int n = 1; n <= kAreaCount; ++n) {
        const std::string& points = document.PointStrings[n - 1];
        // Strings without an outline are written as empty values rather than skipped, so every one
        // of the kAreaCount keys is overwritten and an old outline cannot stay behind in the
        // store.
        const std::string stored = HasOutline(points) ? CutAtWholePair(points, kLongestStoredValue) : "";
        if (Status s = store.Write("Path", PathPointsKey(n), stored); !s) return s;
    }
    return {};
}

Status WriteTextLine(MotifStore& store, std::string_view section, const clsTextSetting& timing,
                     const TextBox& box) {
    // The timing values go first, through the shared table, then the box's text and font keys in
    // the order listed below; the first failing write ends the line.
    if (Status s = WriteFields(store, section, kTextTimingFields, timing); !s) return s;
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
        if (Status s = store.Write(section, key, text); !s) return s;
    }
    return {};
}

// An effect's standard settings come from its standard record while some area of it has an
// own record, else from its page, which then edits the standard settings directly.
Status WriteStandardSettings(const MotifDocument& document, MotifStore& store) {
    const clsSettingsMotive& motive = document.Motive;
    // All four sections are written before any status is checked, so a failure in one does not
    // keep the later ones from being written; the loop below then returns the first failure in
    // table order.
    const Status written[] = {
        WriteFields(store, "Wave", kRippleParameters,
                    motive.GetRippleSettingsCount() > 0 ? motive.m_StdSettingRipple : document.RipplePage),
        WriteFields(store, "Bubble", kBubbleParameters,
                    motive.GetBubbleSettingsCount() > 0 ? motive.m_StdSettingBubble : document.BubblePage),
        WriteFields(store, "Smoke", kSmokeParameters,
                    motive.GetSmokeSettingsCount() > 0 ? motive.m_StdSettingSmoke : document.SmokePage),
        WriteFields(store, "Delete", kBarrierParameters,
                    motive.GetDeleteSettingsCount() > 0 ? motive.m_StdSettingDelete : document.DeletePage)};
    for (const Status& status : written) {
        if (!status) return status;
    }
    return {};
}

// Own settings of the area, when it has a record of its effect's kind that is not empty.
template <typename Record, std::size_t N>
Status WriteOwnSetting(MotifStore& store, const std::string& section, const PathesSettings& settings,
                     int pathNumber, const std::array<SettingField<Record>, N>& fields) {
    // A path without an own record of this kind has nothing to write, which is success, not a
    // failure.
    const Record* own = OwnSettingOf<Record>(settings, pathNumber);
    if (own == nullptr) return {};
    // Only records that offer IsEmpty, such as clsRippleSetting, are tested; an all-zero record of
    // that kind writes no keys, leaving only Effect in the section.
    if constexpr (requires { own->IsEmpty(); }) {
        if (own->IsEmpty()) return {};
    }
    return WriteFields(store, section, fields, *own);
}

Status WritePathSection(const MotifDocument& document, MotifStore& store, int pathNumber) {
    const std::string& effect = document.Motive.m_PathPoints[pathNumber - 1].Effect;
    const std::string section = PathSection(pathNumber);
    // The section is removed before the effect is looked at, so a path whose effect is empty, or a
    // snow path without an outline, ends up with no section at all.
    if (Status s = store.RemoveSection(section); !s) return s;
    if (effect.empty()) return {};

    const PathesSettings& settings = document.Motive.m_PathesSettings;
    if (effect == AreaEffect::Snow) {
        if (!HasOutline(document.PointStrings[pathNumber - 1])) return {};
        if (Status s = store.Write(section, "Effect", effect); !s) return s;
        for (const char* key : {"Direction", "Count", "Freq", "Amp", "Asc"}) {
            if (Status s = store.Write(section, key, ""); !s) return s;
        }
        // Snow paths get their Effect and empty placeholder keys only; whether an empty Amount is
        // added is left to the store, which the record answers with yes and a profile with no.
        return store.StoresSnowPathAmount() ? store.Write(section, "Amount", "") : Status{};
    }
    if (Status s = store.Write(section, "Effect", effect); !s) return s;
    if (effect == AreaEffect::Ripple) return WriteOwnSetting(store, section, settings, pathNumber, kRippleParameters);
    if (effect == AreaEffect::Bubble) return WriteOwnSetting(store, section, settings, pathNumber, kBubbleParameters);
    if (effect == AreaEffect::Smoke) return WriteOwnSetting(store, section, settings, pathNumber, kSmokeParameters);
    if (effect == AreaEffect::Delete) return WriteOwnSetting(store, section, settings, pathNumber, kBarrierParameters);
    // An effect name outside the five handled above keeps its Effect key and gets no own settings.
    return {};
}

}  // namespace

// The path sections look at PointStrings again for snow paths, so the outlines written first and
// the path sections agree on which paths have an outline.
Status WriteMotif(const MotifDocument& document, MotifStore& store) {
    if (Status s = WritePointStrings(document, store); !s) return s;
    if (Status s = WriteTextLine(store, "Text1", document.TextSettings[0], document.TextBoxes[0]); !s) return s;
    if (Status s = WriteTextLine(store, "Text2", document.TextSettings[1], document.TextBoxes[1]); !s) return s;
    if (Status s = WriteFields(store, "Snow", kSnowParameters, document.Snow); !s) return s;
    if (Status s = WriteStandardSettings(document, store); !s) return s;
    for (int n = 1; n <= kAreaCount; ++n) {
        if (Status s = WritePathSection(document, store, n); !s) return s;
    }
    return store.Write("Animation", "Framerate", std::to_string(document.Framerate));
}

}  // namespace tidepane
