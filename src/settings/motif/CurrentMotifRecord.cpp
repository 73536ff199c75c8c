#include "settings/motif/CurrentMotifRecord.h"

#include <optional>
#include <utility>

#include "settings/motif/MotifDocument.h"
#include "settings/motif/MotifWriter.h"
#include "settings/program/SettingsProg.h"
#include "settings/store/StoredValues.h"

namespace tidepane {

namespace {

struct RecordLocation {
    std::string keyPath;
    std::string_view valuePrefix;
};

// Where a profile section lives in the record; nothing for [Logo].
std::optional<RecordLocation> LocationOf(std::string_view section) {
    const std::string settings(kSettingsKeyPath);
    if (section == "Logo") return std::nullopt;
    if (section == "Wave") return RecordLocation{settings, "Wave"};
    if (section == "Bubble") return RecordLocation{settings, "Bubble"};
    if (section == "Smoke") return RecordLocation{settings, "Puff"};
    if (section == "Path") return RecordLocation{settings, "Path"};
    if (section == "Delete" || section == "Animation") return RecordLocation{settings, ""};
    return RecordLocation{settings + "\\" + std::string(section), ""};
}

std::string ValueName(const RecordLocation& location, std::string_view key) {
    return std::string(location.valuePrefix) + std::string(key);
}

std::string Number(long long value) { return std::to_string(value); }

// Language and handle size, as the menus show them.
void WriteLeadingProgramValues(const ProgramValues& program, CurrentMotifRecordStore& store) {
    const std::int32_t language = program.Language == 2 || program.Language == 3 ? program.Language : 1;
    store.WriteProgramValue("Language", Number(language));
    store.WriteProgramValue("PathPointSize", program.Settings.m_PathPointSize == 1 ? "1" : "0");
}

void WriteTrailingProgramValues(const ProgramValues& program, CurrentMotifRecordStore& store) {
    const clsSettingsProg& settings = program.Settings;
    const bool slideShow = settings.m_ChangeBackground;
    const std::pair<std::string_view, std::string> values[] = {
        {"ShowFPS", SwitchText(settings.m_ShowFPS)},
        {"BackgroundImage", settings.m_BackgroundImage},
        {"Skin", Number(settings.m_Skin)},
        {"SortBackground", SwitchText(slideShow && settings.m_SortBackground)},
        {"RandomizeBackground", SwitchText(slideShow && settings.m_RandomizeBackground)},
        {"ModeApplication", Number(settings.m_ModeApplication)},
        {"PosX", Number(settings.m_PosX)},
        {"PosY", Number(settings.m_PosY)},
        {"PosW", Number(settings.m_PosW)},
        {"PosH", Number(settings.m_PosH)},
        {"Resizable", SwitchText(settings.m_Resizable)},
        {"MaximizeBackground", SwitchText(settings.m_MaximizeBackground)},
        {"ColorBackground", Number(settings.m_ColorBackground)},
        {"SizeBackground", Number(settings.m_SizeBackground)},
        {"RestartSec", Number(settings.m_RestartSec)},
        {"BackgroundSound", settings.m_BackgroundSound},
        {"LoopSound", SwitchText(settings.m_LoopSound)},
        {"ColorTransition", settings.m_UseTransitionColor ? Number(settings.m_ColorTransition) : ""},
    };
    for (const auto& [name, text] : values) store.WriteProgramValue(name, text);
}

}  // namespace

std::string CurrentMotifRecordStore::Read(std::string_view section, std::string_view key,
                                          std::string_view defaultText) const {
    const auto location = LocationOf(section);
    if (!location) return std::string(defaultText);
    std::string text = ReadRegistryValue(location->keyPath, ValueName(*location, key));
    return text.empty() ? std::string(defaultText) : text;
}

Status CurrentMotifRecordStore::Write(std::string_view section, std::string_view key, std::string_view text) {
    const auto location = LocationOf(section);
    if (!location) return Failure{"the settings store keeps no [" + std::string(section) + "]"};
    pending_.Add(location->keyPath, ValueName(*location, key), std::string(text));
    return {};
}

Status CurrentMotifRecordStore::RemoveSection(std::string_view section) {
    if (const auto location = LocationOf(section)) removedKeys_.push_back(location->keyPath);
    return {};
}

void CurrentMotifRecordStore::WriteProgramValue(std::string_view name, std::string_view text) {
    pending_.Add(kSettingsKeyPath, std::string(name), std::string(text));
}

Status CurrentMotifRecordStore::Commit() {
    const Status written = ReplaceRegistryKeys(removedKeys_, pending_.Keys());
    removedKeys_.clear();
    pending_.Clear();
    return written;
}

Status WriteCurrentMotifRecord(const MotifDocument& document) {
    CurrentMotifRecordStore store;
    if (document.Program) WriteLeadingProgramValues(*document.Program, store);
    if (Status written = WriteMotif(document, store); !written) return written;
    if (document.Program) WriteTrailingProgramValues(*document.Program, store);
    return store.Commit();
}

}  // namespace tidepane
