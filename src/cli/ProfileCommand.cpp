#include "cli/ProfileCommand.h"

#include <iostream>
#include <string>

#include "cli/Subcommand.h"
#include "settings/motif/CurrentMotifRecord.h"
#include "settings/motif/MotifDocument.h"
#include "settings/motif/MotifLoading.h"
#include "settings/motif/ProfileFile.h"
#include "settings/motif/SettingsMotive.h"
#include "settings/motif/SettingsMotiveText.h"

namespace tidepane {

namespace {

int Fail(std::string_view message) {
    std::cerr << "tidepane profile: " << message << "\n";
    return 1;
}

// The current motif as the settings window shows it right after opening.
MotifDocument CurrentMotif() {
    clsSettingsMotive motive;
    clssettingsMotiveText texts;
    LoadMotif("", motive, texts);
    return MotifDocumentOf(motive, texts);
}

int Export(const std::string& fileName) {
    if (const Status saved = ExportProfileFile(CurrentMotif(), fileName); !saved) return Fail(saved.reason());
    std::cout << "Exported the current motif to \"" << fileName << "\".\n";
    return 0;
}

// Loads the profile over the current motif, as the settings window does, and stores it as
// the current motif; the program values stay as they are. A file that is no profile changes
// nothing.
int Import(const std::string& fileName) {
    const Result<bool> profile = IsMotifProfile(fileName);
    if (!profile) return Fail(profile.reason());
    if (!profile.value()) return Fail("no motif profile in " + fileName);
    clsSettingsMotive motive;
    motive.LoadSettings("");
    clssettingsMotiveText texts;
    LoadMotif(fileName, motive, texts);
    if (const Status written = WriteCurrentMotifRecord(MotifDocumentOf(motive, texts)); !written) {
        return Fail(written.reason() + "; the current motif is unchanged");
    }
    std::cout << "Imported \"" << fileName << "\" as the current motif.\n";
    return 0;
}

}  // namespace

int RunProfileCommand(std::span<const std::string_view> arguments) {
    if (arguments.size() != 2 || arguments[1].empty()) return kExitUsage;
    const std::string fileName(arguments[1]);
    if (arguments[0] == "export") return Export(fileName);
    if (arguments[0] == "import") return Import(fileName);
    return kExitUsage;
}

}  // namespace tidepane
