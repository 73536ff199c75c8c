// The tidepane tool: settings-store maintenance from the command line, one subcommand per file.

#include "cli/ExportVideoCommand.h"
#include "cli/IdleStartCommand.h"
#include "cli/NewsServiceCommand.h"
#include "cli/PackageCommand.h"
#include "cli/ProfileCommand.h"
#include "cli/RegCommand.h"
#include "cli/SnapshotCommand.h"
#include "cli/Subcommand.h"
#include "cli/XScreenSaverCommand.h"

#include <iostream>
#include <vector>

namespace tidepane {
namespace {

// Main searches this table in order, and PrintUsage prints each entry's usage text one after
// another, so the help lists subcommands in this order.
constexpr Subcommand kSubcommands[] = {
    {"reg", kRegUsage, RunRegCommand},
    {"profile", kProfileUsage, RunProfileCommand},
    {"snapshot", kSnapshotUsage, RunSnapshotCommand},
    {"export-video", kExportVideoUsage, RunExportVideoCommand},
    {"package", kPackageUsage, RunPackageCommand},
    {"news-service", kNewsServiceUsage, RunNewsServiceCommand},
    {"xscreensaver", kXScreenSaverUsage, RunXScreenSaverCommand},
    {"idle-start", kIdleStartUsage, RunIdleStartCommand},
};

void PrintUsage(std::ostream& out) {
    out << "usage:\n";
    for (const auto& subcommand : kSubcommands) out << subcommand.usage;
    out << "  tidepane help | --help | SUBCOMMAND --help\n";
}

bool AsksForHelp(std::string_view word) { return word == "--help" || word == "help"; }

// arguments excludes the program name; an unknown or missing subcommand, or one that returns
// kExitUsage, ends with the full usage on standard error and kExitUsage.
int Main(std::span<const std::string_view> arguments) {
    if (arguments.size() == 1 && AsksForHelp(arguments.front())) {
        PrintUsage(std::cout);
        return 0;
    }
    for (const auto& subcommand : kSubcommands) {
        // The empty check must come first, since front() needs at least one word.
        if (arguments.empty() || arguments.front() != subcommand.name) continue;
        // Only the exact form "SUBCOMMAND --help" is caught here; --help among other words goes to
        // the subcommand itself.
        if (arguments.size() == 2 && arguments[1] == "--help") {
            std::cout << "usage:\n" << subcommand.usage;
            return 0;
        }
        const int status = subcommand.run(arguments.subspan(1));
        // Any status other than kExitUsage is returned as is, 0 included; kExitUsage stops the
        // search and falls through to the general usage.
        if (status != kExitUsage) return status;
        break;
    }
    PrintUsage(std::cerr);
    return kExitUsage;
}

}  // namespace
}  // namespace tidepane

int main(int argc, char** argv) {
    // Skips argv[0]; the views point into argv, which stays valid for the whole run.
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return tidepane::Main(arguments);
}
