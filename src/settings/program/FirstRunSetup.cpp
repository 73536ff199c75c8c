#include "settings/program/FirstRunSetup.h"

#include <array>
#include <string_view>

#include "base/FileFunctions.h"
#include "base/Trace.h"
#include "settings/motif/EffectParameters.h"
#include "settings/store/PendingRegistryValues.h"
#include "settings/store/RegistryFunctions.h"
#include "settings/motif/SettingsMotive.h"
#include "settings/program/ProgramSettingsTable.h"
#include "settings/program/UserLanguage.h"
#include "base/SpecialFolders.h"

namespace tidepane {
namespace {

constexpr std::string_view kUpdatePanelKey = "HKEY_CURRENT_USER\\Software\\korvani\\tidepane\\UpdatePanel";
constexpr std::string_view kMachineProductKey = "HKEY_LOCAL_MACHINE\\Software\\korvani\\tidepane";
constexpr std::string_view kMachineSettingsKey = "HKEY_LOCAL_MACHINE\\Software\\korvani\\tidepane\\settings";

constexpr std::string_view kSampleFolderName = "Themes";

constexpr std::array<std::string_view, 6> kStandardWaveValues = {
    "WaveAmp", "WaveCount", "WaveDirection", "WaveFreq", "WaveAsc", "Framerate"};

std::string SubKey(std::string_view key, std::string_view name) {
    std::string path(key);
    path += '\\';
    path += name;
    return path;
}

std::string WithTrailingSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

// Copies one value from the machine-wide key to the same name in the user's key, also when
// it is missing there (it is then written empty). Returns the copied text.
std::string CopyValue(std::string_view machineKey, std::string_view userKey, std::string_view name,
                      PendingRegistryValues& pending) {
    std::string text = ReadRegistryValue(machineKey, name);
    pending.Add(userKey, std::string(name), text);
    return text;
}

std::string_view NameOf(std::string_view name) { return name; }
template <typename Record>
std::string_view NameOf(const SettingField<Record>& field) {
    return field.key;
}

// Copies the named values, or the values of a parameter table's rows.
template <typename Names>
void CopyValues(std::string_view machineKey, std::string_view userKey, const Names& names,
                PendingRegistryValues& pending) {
    for (const auto& name : names) CopyValue(machineKey, userKey, NameOf(name), pending);
}

std::string PathPointsName(int pathNumber) {
    return pathNumber == 1 ? "PathPoints" : "PathPoints" + std::to_string(pathNumber);
}

// The installation's sample folder: InstallDir with "Themes/" added; "" without InstallDir,
// so that a missing machine-wide key never points the copy at the file-system root.
std::string SampleFolder() {
    const std::string installDir = ReadRegistryValue(kMachineProductKey, "InstallDir");
    if (installDir.empty()) return {};
    return WithTrailingSlash(installDir) + std::string(kSampleFolderName) + "/";
}

// Seeds the user's current-motif record and a few program values from the machine-wide
// defaults; values missing there are written empty and read back as defaults. Deletes the
// user's record and gathers the values that replace it. The plain deletion leaves a record
// with subkeys in place; what it cannot remove is overwritten value by value by the copied
// defaults.
void CopyInstalledDefaults(PendingRegistryValues& pending) {
    DeleteRegistryKey(kSettingsKeyPath);
    pending.Add(kUpdatePanelKey, "LastUpdate", "");
    pending.Add(kSettingsKeyPath, "BackgroundImage",
                MotifFolder() + ReadRegistryValue(kMachineSettingsKey, "BackgroundImage"));

    for (int n = 1; n <= kAreaCount; ++n) {
        CopyValue(kMachineSettingsKey, kSettingsKeyPath, PathPointsName(n), pending);
    }
    CopyValues(kMachineSettingsKey, kSettingsKeyPath, kStandardWaveValues, pending);

    for (int n = 1; n <= kAreaCount; ++n) {
        const std::string pathKey = "Path" + std::to_string(n);
        const std::string machinePath = SubKey(kMachineSettingsKey, pathKey);
        const std::string userPath = SubKey(kSettingsKeyPath, pathKey);
        const std::string effect = CopyValue(machinePath, userPath, "Effect", pending);
        if (effect == AreaEffect::Ripple) CopyValues(machinePath, userPath, kRippleParameters, pending);
        else if (effect == AreaEffect::Bubble) CopyValues(machinePath, userPath, kBubbleParameters, pending);
        else if (effect == AreaEffect::Smoke) CopyValues(machinePath, userPath, kSmokeParameters, pending);
    }

    CopyValues(SubKey(kMachineSettingsKey, "Snow"), SubKey(kSettingsKeyPath, "Snow"), kSnowParameters, pending);
    CopyValue(kMachineSettingsKey, kSettingsKeyPath, "Language", pending);
    for (const ProgramSettingField& row : kProgramSettings) {
        if (row.fromMachineDefaults) CopyValue(kMachineSettingsKey, kSettingsKeyPath, row.key, pending);
    }
}

}  // namespace

void FirstRunSetup(const CopyProfileWindow& window) {
    const std::string installedVersion = ReadRegistryValue(kMachineProductKey, "VersionThemes");
    const bool newSampleSet = installedVersion != ReadRegistryValue(kProductKeyPath, "VersionThemes");
    // The sample set counts as copied once the copy is done: the version is stored together
    // with the defaults, so a start that breaks off in between copies again next time.
    PendingRegistryValues pending;
    if (newSampleSet) pending.Add(kProductKeyPath, "VersionThemes", installedVersion);

    std::string failures;  // one reason a line
    const auto fail = [&failures](const std::string& reason) {
        Trace("FirstRunSetup: " + reason);
        failures += (failures.empty() ? "" : "\n") + reason;
    };
    bool shown = false;
    const std::string motifFolder = MotifFolder();
    if (!motifFolder.empty() && (newSampleSet || !FolderExists(motifFolder))) {
        const std::string sampleFolder = SampleFolder();
        if (!sampleFolder.empty() && FolderExists(sampleFolder)) {
            // The waiting window comes up only when there is something to copy.
            shown = static_cast<bool>(window.show);
            if (shown) window.show();
            CreateFolderPath(motifFolder);
            if (FolderExists(motifFolder)) {
                CopyFolderFiles(sampleFolder, motifFolder);
                CopyInstalledDefaults(pending);
            } else {
                fail("the motif folder " + motifFolder + " could not be created");
            }
        }
    }
    if (const Status written = pending.Write(); !written) fail(written.reason());
    if (const Status stored = StoreLanguageIfMissing(); !stored) fail(stored.reason());
    if (shown && !failures.empty() && window.failed) window.failed(failures);
    if (window.close) window.close();
}

}  // namespace tidepane
