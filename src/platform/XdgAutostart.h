#pragma once
// Entries in the user's XDG autostart folder ($XDG_CONFIG_HOME/autostart, ~/.config/autostart
// when unset): a desktop entry there starts a command when the user's session starts. The
// live wallpaper and the idle watch install one each when the user asks for it.

#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"

namespace tidepane {

struct AutostartEntry {
    std::string name;                  // file name without ".desktop": a plain name, no "/"
    std::string title;                 // what session settings show ("Name=")
    std::string comment;               // one line saying what it does ("Comment=")
    std::vector<std::string> command;  // the program and its arguments, unquoted
};

// The path of the entry of that name; "" when the name is not a plain file name or the
// configuration folder is unknown.
std::string AutostartEntryPath(std::string_view name);

// Writes the entry (creating the autostart folder when missing), replacing one of the same
// name whole. The failure names the file and why.
Status InstallAutostartEntry(const AutostartEntry& entry);

// Removes the entry of that name; an entry that is not there is no failure.
Status RemoveAutostartEntry(std::string_view name);

bool HasAutostartEntry(std::string_view name);

// The "Exec=" value that runs exactly this command: arguments quoted and escaped as desktop
// entries require, so spaces, quotes, "$", "%" and backslashes reach the program unchanged.
std::string DesktopEntryExec(const std::vector<std::string>& command);

}  // namespace tidepane
