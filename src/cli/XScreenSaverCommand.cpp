/*
 * Runs xscreensaver enable and disable. It reads ~/.xscreensaver (./.xscreensaver when HOME is
 * unset or empty), lets XScreenSaverPreferences compute the edited text, and replaces the file
 * only when the edit changed something. Enabling requires the TidepaneSaver program beside this
 * tool. When the file does not exist yet, enabling seeds its list of modes from XScreenSaver's
 * app-defaults file.
 */
#include "cli/XScreenSaverCommand.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "base/AtomicFileWrite.h"
#include "base/ProgramFolder.h"
#include "base/RegularFile.h"
#include "cli/Subcommand.h"
#include "cli/XScreenSaverPreferences.h"

namespace tidepane {

namespace {

// XScreenSaver's own defaults, which it reads for whatever ~/.xscreensaver does not say.
constexpr const char* kAppDefaults = "/etc/X11/app-defaults/XScreenSaver";
constexpr std::size_t kMaxPreferencesBytes = kMegabyte;

int Fail(std::string_view message) {
    std::cerr << "tidepane xscreensaver: " << message << "\n";
    return 1;
}

std::filesystem::path PreferencesFile() {
    const char* home = std::getenv("HOME");
    // An unset or empty HOME falls back to the working directory.
    return std::filesystem::path(home && *home ? home : ".") / ".xscreensaver";
}

}  // namespace

int RunXScreenSaverCommand(std::span<const std::string_view> arguments) {
    if (arguments.size() != 1 || (arguments[0] != "enable" && arguments[0] != "disable")) return kExitUsage;
    const bool enable = arguments[0] == "enable";
    const std::string file = PreferencesFile().string();

    FileBytes current = ReadRegularFile(file, kMaxPreferencesBytes);
    // A missing file is no error: enable creates it and disable reports that there is nothing to
    // do. Any other read problem stops here.
    const bool created = current.problem == FileProblem::Missing;
    if (!current.ok() && !created) return Fail(current.reason);
    if (created && !enable) {
        std::cout << file << " does not exist: XScreenSaver does not run Tidepane. Nothing changed.\n";
        return 0;
    }

    PreferencesEdit edit;
    std::string program;
    if (enable) {
        program = (ProgramFolder() / "TidepaneSaver").string();
        // The screen saver must exist as a regular file in the program's folder before anything is
        // edited.
        if (!std::filesystem::is_regular_file(program)) {
            return Fail("the screen saver " + program + " is missing beside this tool; reinstall Tidepane");
        }
        const FileBytes defaults = ReadRegularFile(kAppDefaults, kMaxPreferencesBytes);
        // An unreadable or absent app-defaults file gives empty defaults, so a new file then lists
        // only Tidepane.
        edit = AddTidepaneMode(current.bytes, program, defaults.ok() ? defaults.bytes : std::string{});
    } else {
        edit = RemoveTidepaneMode(current.bytes);
    }
    // An unchanged edit skips writing, so the file stays exactly as it was.
    if (!edit.changed) {
        std::cout << (enable ? "Tidepane is already one of XScreenSaver's modes in "
                             : "Tidepane is not one of XScreenSaver's modes in ")
                  << file << ". Nothing changed.\n";
        return 0;
    }
    if (const Status written = ReplaceFileContents(file, edit.text); !written) return Fail(written.reason());

    if (!enable) {
        std::cout << "Took Tidepane out of XScreenSaver's modes in " << file << ".\n";
    } else {
        std::cout << (created ? "Wrote " + file + " with XScreenSaver's default modes and" : "Added to " + file + ":")
                  << " Tidepane (" << program << " --root) as the first mode.\n"
                  << "Pick \"Tidepane\" in xscreensaver-settings, or choose \"Only One Screen Saver\" there to show "
                     "nothing else.\n";
    }
    return 0;
}

}  // namespace tidepane
