/*
 * Writes, removes and checks desktop entries in the user's autostart folder. Each entry's path is
 * built from a plain name under the generic config location. The command becomes an Exec value in
 * two steps: each argument is quoted by the Exec rules, then the whole line is escaped as a
 * desktop-entry string with "%" doubled.
 */
#include "platform/XdgAutostart.h"

#include <QStandardPaths>
#include <filesystem>
#include <system_error>

#include "base/AtomicFileWrite.h"

namespace tidepane {
namespace {

bool IsPlainName(std::string_view name) {
    // Rejects names that would leave the folder or break the file: empty, ".", "..", or any name
    // holding a slash or line break.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\n\r") == std::string_view::npos;
}

std::string AutostartFolder() {
    const auto config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // An empty config location gives no folder, which AutostartEntryPath turns into an empty path.
    return config.isEmpty() ? std::string() : config.toStdString() + "/autostart";
}

// One argument as the Exec key's own syntax wants it: in double quotes when it holds a
// reserved character, with '"', '`', '$' and '\' escaped inside them.
std::string QuotedArgument(std::string_view argument) {
    constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
    std::string quoted;
    const bool needsQuotes =
        argument.empty() || argument.find_first_of(kReserved) != std::string_view::npos;
    if (needsQuotes) quoted += '"';
    for (const char c : argument) {
        // Example: the argument `a $b` becomes `"a \$b"`, while a plain word such as `--after`
        // stays bare.
        if (needsQuotes && (c == '"' || c == '`' || c == '$' || c == '\\')) quoted += '\\';
        quoted += c;
    }
    if (needsQuotes) quoted += '"';
    return quoted;
}

// A desktop entry's string values escape backslashes and line breaks once more; "%" starts a
// field code in Exec, so a literal one is doubled.
std::string EscapedValue(std::string_view value, bool isExec) {
    std::string escaped;
    for (const char c : value) {
        // Applied after quoting, so the quoting backslash is doubled: `"a \$b"` is stored as `"a
        // \\$b"`.
        if (c == '\\') escaped += "\\\\";
        else if (c == '\n') escaped += "\\n";
        else if (c == '\r') escaped += "\\r";
        else if (c == '%' && isExec) escaped += "%%";
        else escaped += c;
    }
    return escaped;
}

}  // namespace

std::string AutostartEntryPath(std::string_view name) {
    const auto folder = AutostartFolder();
    if (folder.empty() || !IsPlainName(name)) return {};
    // For example, with a config location of ~/.config the name "tidepane-idle-start" gives
    // ~/.config/autostart/tidepane-idle-start.desktop.
    return folder + "/" + std::string(name) + ".desktop";
}

std::string DesktopEntryExec(const std::vector<std::string>& command) {
    std::string exec;
    for (const auto& argument : command) {
        if (!exec.empty()) exec += ' ';
        exec += QuotedArgument(argument);
    }
    return EscapedValue(exec, true);
}

Status InstallAutostartEntry(const AutostartEntry& entry) {
    const auto path = AutostartEntryPath(entry.name);
    if (path.empty()) return Failure{"\"" + entry.name + "\" is not a name for an autostart entry"};
    if (entry.command.empty()) return Failure{"the autostart entry " + path + " has no command"};
    std::error_code error;
    // Creates the autostart folder when it is absent; a folder that already exists is no error.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    if (error) return Failure{"cannot create the folder of " + path + ": " + error.message()};
    const std::string contents = "[Desktop Entry]\nType=Application\nName=" +
                                 EscapedValue(entry.title, false) +
                                 "\nComment=" + EscapedValue(entry.comment, false) +
                                 "\nExec=" + DesktopEntryExec(entry.command) +
                                 "\nTerminal=false\nNoDisplay=true\nX-GNOME-Autostart-enabled=true\n";
    // The status of writing the full text is returned as it is.
    return ReplaceFileContents(path, contents);
}

Status RemoveAutostartEntry(std::string_view name) {
    const auto path = AutostartEntryPath(name);
    if (path.empty()) return Failure{"\"" + std::string(name) + "\" is not a name for an autostart entry"};
    std::error_code error;
    // std::filesystem::remove reports no error when the file is absent, so removing a missing
    // entry succeeds.
    std::filesystem::remove(path, error);
    if (error) return Failure{"cannot remove " + path + ": " + error.message()};
    return {};
}

bool HasAutostartEntry(std::string_view name) {
    const auto path = AutostartEntryPath(name);
    std::error_code error;
    // Any error, such as an unreadable folder, counts as no entry; a symlink to a regular file
    // counts as an entry.
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

}  // namespace tidepane
