#include "settings/store/RegistryKeyPath.h"

#include "base/ProgramFolder.h"
#include "settings/store/RegistryFunctions.h"

#include <QStandardPaths>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>

namespace tidepane {
namespace {

constexpr std::string_view kStoreFile = "registry.sqlite3";
constexpr std::string_view kClassesFile = "classes.sqlite3";

std::filesystem::path UserFolder() {
    const auto config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return std::filesystem::path(config.toStdString()) / "korvani" / "tidepane";
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) {
        return std::toupper(x) == std::toupper(y);
    });
}

std::optional<RegistryKeyPath> RootNamed(std::string_view name) {
    using Path = std::filesystem::path;
    struct Root {
        std::string_view name;
        Path (*file)();
        Path (*defaults)();
    };
    static constexpr Root kRoots[] = {
        {"HKEY_CURRENT_USER", [] { return UserFolder() / kStoreFile; }, [] { return Path{}; }},
        {"HKEY_LOCAL_MACHINE", [] { return Path(MachineConfigFolder()) / kStoreFile; },
         [] { return Path(MachineFolder()) / kStoreFile; }},
        {"HKEY_CLASSES_ROOT", [] { return UserFolder() / kClassesFile; }, [] { return Path{}; }},
    };
    for (const auto& root : kRoots) {
        if (!SameIgnoringCase(root.name, name)) continue;
        RegistryKeyPath path{root.name, root.file(), root.defaults(), {}};
        if (path.defaultsFile == path.databaseFile) path.defaultsFile.clear();
        return path;
    }
    return std::nullopt;
}

const char* MachineFolderNamed() {
    const char* named = std::getenv("TIDEPANE_MACHINE_DIR");
    return named && *named ? named : nullptr;
}

// The installation's data folder beside the running program; empty when the program does not
// run from an installation (a build tree) or its folder is unknown.
std::filesystem::path InstalledDataFolder() {
    const std::filesystem::path programFolder = ProgramFolder();
    if (programFolder.empty()) return {};
    auto beside = (programFolder / TIDEPANE_MACHINE_DIR_FROM_PROGRAM).lexically_normal();
    std::error_code error;
    return std::filesystem::is_directory(beside, error) ? beside : std::filesystem::path{};
}

}  // namespace

std::string MachineFolder() {
    if (const char* named = MachineFolderNamed()) return named;
    // An installation under another prefix than the configured one keeps its machine folder
    // at the same place relative to the programs.
    if (auto installed = InstalledDataFolder(); !installed.empty()) return installed.string();
    return TIDEPANE_MACHINE_DATA_DIR;
}

std::string MachineConfigFolder() {
    if (const char* named = MachineFolderNamed()) return named;
    // An installation keeps the administrator's values in its prefix's configuration folder,
    // "/etc" for the prefix "/usr" (as the file-system layout wants) and "etc/" beside "share/"
    // for any other, so a package unpacked into another root finds that root's "/etc".
    if (const auto installed = InstalledDataFolder(); !installed.empty()) {
        const auto prefix = installed.parent_path().parent_path();
        const auto etc = prefix.filename() == "usr" ? prefix.parent_path() / "etc" : prefix / "etc";
        return (etc / "korvani" / "tidepane").string();
    }
    return TIDEPANE_MACHINE_CONFIG_DIR;
}

std::optional<RegistryKeyPath> ParseRegistryKeyPath(std::string_view keyPath) {
    const auto firstSeparator = keyPath.find('\\');
    if (firstSeparator == std::string_view::npos) return std::nullopt;
    auto parsed = RootNamed(keyPath.substr(0, firstSeparator));
    if (!parsed) return std::nullopt;
    auto rest = keyPath.substr(firstSeparator + 1);
    while (!rest.empty()) {
        const auto separator = rest.find('\\');
        const auto name = rest.substr(0, separator);
        if (!name.empty()) parsed->keyNames.push_back(name);
        rest = separator == std::string_view::npos ? std::string_view{} : rest.substr(separator + 1);
    }
    return parsed;
}

std::string RegistryDatabasePath(std::string_view keyPath) {
    const auto parsed = ParseRegistryKeyPath(keyPath);
    return parsed ? parsed->databaseFile.string() : std::string{};
}

}  // namespace tidepane
