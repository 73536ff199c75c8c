#pragma once
// The autostart entry that runs "tidepane idle-start" with every session; the tool's --install
// and the settings window's "Screen saver" page write and remove the same entry.

#include "base/Result.h"

#include <optional>
#include <string>

namespace tidepane::idle {

inline constexpr double kDefaultIdleMinutes = 5;
// A day; more would never start the screen saver in a working session.
inline constexpr double kMaxIdleMinutes = 24 * 60;

// The minutes a text gives, when it is a number above 0 and at most kMaxIdleMinutes.
std::optional<double> ParseIdleMinutes(std::string_view text);

// Writes the entry: the tidepane tool beside this program, "idle-start --after MINUTES".
Status InstallIdleStart(double minutes);
Status UninstallIdleStart();
bool IdleStartInstalled();
// The minutes of the installed entry; nothing when there is none (or it was edited beyond reading).
std::optional<double> InstalledIdleStartMinutes();
// Where the entry lives, for messages.
std::string IdleStartEntryPath();

}  // namespace tidepane::idle
