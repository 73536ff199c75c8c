/*
 * Runs the reg subcommand. RunRegCommand looks up the first argument in a table of actions, checks
 * how many arguments follow against that action's bounds, and passes only those arguments to the
 * action's routine. Each routine prints its result to standard output or a message to standard
 * error, and returns 0 or 1. An unknown action or a wrong argument count returns kExitUsage.
 * Import reads and parses the whole file before writing anything, so a file with any parse error
 * leaves the store untouched.
 */
#include "cli/RegCommand.h"

#include "base/RegularFile.h"
#include "cli/Subcommand.h"
#include "settings/store/RegFile.h"
#include "settings/store/RegistryFunctions.h"
#include "settings/program/SettingsProg.h"

#include <iostream>
#include <string>

namespace tidepane {
namespace {

using Arguments = std::span<const std::string_view>;

int Get(Arguments arguments) {
    std::cout << ReadRegistryValue(arguments[0], arguments[1]) << '\n';
    return 0;
}

int Set(Arguments arguments) {
    const Status written = WriteRegistryValue(arguments[0], arguments[1], arguments[2]);
    if (written) return 0;
    std::cerr << "tidepane reg set: cannot write \"" << arguments[1] << "\" in " << arguments[0] << ": "
              << written.reason() << '\n';
    return 1;
}

int DeleteKey(Arguments arguments) {
    const auto keyPath = arguments[0];
    if (DeleteRegistryKey(keyPath)) return 0;
    // When deletion fails, the reason is found by probing. A key that cannot be opened is reported
    // as missing. A tree listing longer than one entry (the key itself plus more) is taken to mean
    // subkeys. Otherwise the store is blamed.
    const char* reason = !OpenRegistryKeyPath(keyPath, false) ? "no such key"
                         : ListRegistryTree(keyPath).size() > 1 ? "the key has subkeys"
                                                                  : "the store cannot be written";
    std::cerr << "tidepane reg delete-key: cannot delete " << keyPath << ": " << reason << '\n';
    return 1;
}

int Export(Arguments arguments) {
    // Without an argument the whole product key is exported; an empty listing is reported as a key
    // that does not exist.
    const auto keyPath = arguments.empty() ? kProductKeyPath : arguments[0];
    const auto keys = ListRegistryTree(keyPath);
    if (keys.empty()) {
        std::cerr << "tidepane reg export: no such key: " << keyPath << '\n';
        return 1;
    }
    std::cout << FormatRegFile(keys);
    return 0;
}

int Import(Arguments arguments) {
    const std::string fileName(arguments[0]);
    const FileBytes file = ReadRegularFile(fileName, kMaxRegFileBytes);
    if (!file.ok()) {
        std::cerr << "tidepane reg import: " << file.reason << '\n';
        return 1;
    }
    const auto parsed = ParseRegFile(file.bytes);
    for (const auto& error : parsed.errors) {
        std::cerr << fileName << ':' << error.line << ": " << error.message << '\n';
    }
    // Every parse error has already been printed with its line number, so the user sees all of
    // them before the import is refused.
    if (!parsed.errors.empty()) {
        std::cerr << "tidepane reg import: nothing imported\n";
        return 1;
    }
    if (const Status written = WriteRegistryTree(parsed.keys); !written) {
        std::cerr << "tidepane reg import: " << written.reason() << "; nothing imported\n";
        return 1;
    }
    return 0;
}

struct Action {
    std::string_view name;
    std::size_t minArguments;
    std::size_t maxArguments;
    int (*run)(Arguments);
};

// The bounds count only the arguments after the action name; export accepts none or one.
constexpr Action kActions[] = {
    {"get", 2, 2, Get},
    {"set", 3, 3, Set},
    {"delete-key", 1, 1, DeleteKey},
    {"export", 0, 1, Export},
    {"import", 1, 1, Import},
};

}  // namespace

int RunRegCommand(Arguments arguments) {
    if (arguments.empty()) return kExitUsage;
    for (const auto& action : kActions) {
        if (arguments.front() != action.name) continue;
        const auto rest = arguments.subspan(1);
        if (rest.size() < action.minArguments || rest.size() > action.maxArguments) return kExitUsage;
        return action.run(rest);
    }
    return kExitUsage;
}

}  // namespace tidepane
