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
    struct Root {
        std::string_view name;
        std::filesystem::path (*file)();
    };
    static constexpr Root kRoots[] = {
        {"HKEY_CURRENT_USER", [] { return UserFolder() / kStoreFile; }},
        {"HKEY_LOCAL_MACHINE", [] { return std::filesystem::path(MachineFolder()) / kStoreFile; }},
        {"HKEY_CLASSES_ROOT", [] { return UserFolder() / kClassesFile; }},
    };
    for (const auto& root : kRoots) {
        if (SameIgnoringCase(root.name, name)) return RegistryKeyPath{root.name, root.file(), {}};
    }
    return std::nullopt;
}

}  // namespace

std::string MachineFolder() {
    const char* configured = std::getenv("TIDEPANE_MACHINE_DIR");
    if (configured && *configured) return configured;
    // An installation under another prefix than the configured one keeps its machine folder
    // at the same place relative to the programs.
    const std::filesystem::path programFolder = ProgramFolder();
    if (!programFolder.empty()) {
        const auto beside = (programFolder / TIDEPANE_MACHINE_DIR_FROM_PROGRAM).lexically_normal();
        std::error_code error;
        if (std::filesystem::is_directory(beside, error)) return beside.string();
    }
    return TIDEPANE_MACHINE_DATA_DIR;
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
