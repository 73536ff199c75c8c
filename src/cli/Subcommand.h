#pragma once
// A subcommand of the tidepane tool: its name, its usage lines and the routine that runs it.

#include <span>
#include <string_view>

namespace tidepane {

// Exit status of a subcommand given the wrong arguments; the tool then prints its usage.
inline constexpr int kExitUsage = 2;

struct Subcommand {
    std::string_view name;
    std::string_view usage;  // one line per form, each ending in a line break
    int (*run)(std::span<const std::string_view> arguments);  // arguments after the name
};

}  // namespace tidepane
