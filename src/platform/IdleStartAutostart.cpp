/*
 * Manages the autostart entry for idle-start. Its command is the tidepane tool beside this program
 * followed by "idle-start --after MINUTES". The entry is written, removed and checked through the
 * generic autostart helpers under one fixed name, and the minutes are read back from its Exec line
 * with the same parser that checks typed text.
 */
#include "platform/IdleStartAutostart.h"

#include "base/ProgramFolder.h"
#include "platform/XdgAutostart.h"

#include <QString>

#include <charconv>
#include <fstream>
#include <sstream>

namespace tidepane::idle {
namespace {

constexpr std::string_view kEntryName = "tidepane-idle-start";

// QString::number gives short text that does not depend on the locale, such as "2.5" or "1440",
// which ParseIdleMinutes reads back whole.
std::string MinutesText(double minutes) { return QString::number(minutes).toStdString(); }

}  // namespace

std::optional<double> ParseIdleMinutes(std::string_view text) {
    double minutes = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), minutes);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // Written as a negation so that NaN (from the text "nan") also fails; "0", "-3" and "1441" are
    // refused as well.
    if (!(minutes > 0 && minutes <= kMaxIdleMinutes)) return std::nullopt;
    return minutes;
}

std::string IdleStartEntryPath() { return AutostartEntryPath(kEntryName); }

Status InstallIdleStart(double minutes) {
    return InstallAutostartEntry({std::string(kEntryName), "Tidepane screen saver",
                                  "Starts the Tidepane screen saver when the session is idle",
                                  {(ProgramFolder() / "tidepane").string(), "idle-start", "--after",
                                   MinutesText(minutes)}});
}

Status UninstallIdleStart() { return RemoveAutostartEntry(kEntryName); }

bool IdleStartInstalled() { return HasAutostartEntry(kEntryName); }

std::optional<double> InstalledIdleStartMinutes() {
    std::ifstream entry(IdleStartEntryPath());
    for (std::string line; std::getline(entry, line);) {
        if (!line.starts_with("Exec=")) continue;
        std::istringstream words(line);
        for (std::string word; words >> word;) {
            // Only the word right after "--after" counts. A number has no reserved character, so
            // it is written unquoted and splits out as one word.
            if (word == "--after" && words >> word) return ParseIdleMinutes(word);
        }
    }
    return std::nullopt;
}

}  // namespace tidepane::idle
