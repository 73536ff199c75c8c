// The tidepane tool: settings-store maintenance from the command line, one subcommand per file.

#include "cli/NewsServiceCommand.h"
#include "cli/ProfileCommand.h"
#include "cli/RegCommand.h"
#include "cli/SnapshotCommand.h"
#include "cli/Subcommand.h"

#include <iostream>
#include <vector>

namespace tidepane {
namespace {

constexpr Subcommand kSubcommands[] = {
    {"reg", kRegUsage, RunRegCommand},
    {"profile", kProfileUsage, RunProfileCommand},
    {"snapshot", kSnapshotUsage, RunSnapshotCommand},
    {"news-service", kNewsServiceUsage, RunNewsServiceCommand},
};

int Main(std::span<const std::string_view> arguments) {
    for (const auto& subcommand : kSubcommands) {
        if (arguments.empty() || arguments.front() != subcommand.name) continue;
        const int status = subcommand.run(arguments.subspan(1));
        if (status != kExitUsage) return status;
        break;
    }
    std::cerr << "usage:\n";
    for (const auto& subcommand : kSubcommands) std::cerr << subcommand.usage;
    return kExitUsage;
}

}  // namespace
}  // namespace tidepane

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return tidepane::Main(arguments);
}
