#pragma once
// "tidepane news-service": runs the reference news service until the process is ended.

#include <span>
#include <string_view>

namespace tidepane {

inline constexpr std::string_view kNewsServiceUsage =
    "  tidepane news-service --root FOLDER [--port N] [--bind ADDRESS]\n"
    "                                 (serves FOLDER/slots.ini and its pictures to the news\n"
    "                                  panel; port 8080 and address 127.0.0.1 unless given)\n";

int RunNewsServiceCommand(std::span<const std::string_view> arguments);

}  // namespace tidepane
