#pragma once
// Splitting a full key path ("HKEY_CURRENT_USER\Software\korvani\tidepane\Settings") into
// the root, which names the database file, and the key names below it.

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace tidepane {

struct RegistryKeyPath {
    std::string_view rootName;             // the root's own spelling, upper case
    std::filesystem::path databaseFile;    // written, and read first
    std::filesystem::path defaultsFile;    // read where databaseFile lacks a value; empty for none
    std::vector<std::string_view> keyNames;  // views into the parsed text; no empty names
};

// The root is the text before the first "\" and must name one of the three roots (case
// ignored); a path without "\" is invalid. An empty name between two "\" (or after the
// last one) stands for the current key again and is left out.
std::optional<RegistryKeyPath> ParseRegistryKeyPath(std::string_view keyPath);

}  // namespace tidepane
