#include "app/CommandLine.h"

#include "base/NumberConventions.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

namespace tidepane {

namespace {

std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::string Lower(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

// The whole text is one decimal number: blanks around it, an optional sign, digits with at
// most one decimal point and at least one digit.
std::optional<double> WholeNumber(std::string_view text) {
    const std::string_view number = TrimBlanks(text);
    if (number.empty()) return std::nullopt;
    std::size_t i = (number[0] == '+' || number[0] == '-') ? 1 : 0;
    bool digit = false;
    bool point = false;
    for (; i < number.size(); ++i) {
        const char c = number[i];
        if (c >= '0' && c <= '9') digit = true;
        else if (c == '.' && !point) point = true;
        else return std::nullopt;
    }
    if (!digit) return std::nullopt;
    return NumberOf(number);
}

}  // namespace

std::string JoinCommandLine(const std::vector<std::string>& arguments) {
    std::string line;
    for (const std::string& argument : arguments) {
        if (!line.empty()) line += ' ';
        line += argument;
    }
    return line;
}

std::string CommandWord(std::string_view commandLine) {
    return Lower(TrimBlanks(commandLine.substr(0, 2)));
}

std::int32_t GetHandleFromCommandLine(std::string_view commandLine) {
    const std::string_view trimmed = TrimBlanks(commandLine);
    for (std::size_t n = trimmed.size(); n > 0; --n) {
        if (const auto value = WholeNumber(trimmed.substr(trimmed.size() - n))) {
            // A tail too large for a window handle names no window.
            return ToInt32(*value).value_or(0);
        }
    }
    return 0;
}

StartPath ChooseStartPath(std::string_view commandLine) {
    const std::string word = CommandWord(commandLine);
    if (word.empty() || word == "/s") return StartPath::RunScreenSaver;
    if (word == "/m") {
        return Lower(commandLine).find("manual") != std::string::npos ? StartPath::RunScreenSaver
                                                                       : StartPath::End;
    }
    if (word == "/c") return StartPath::Configuration;
    if (word == "/a") return StartPath::PasswordChange;
    if (word == "/p") return StartPath::Preview;
    return StartPath::End;
}

std::optional<std::uint32_t> ParseWindowId(std::string_view text) {
    text = TrimBlanks(text);
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    std::uint32_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id, base);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || id == 0) {
        return std::nullopt;
    }
    return id;
}

HostingRequest ReadHostingRequest(const std::vector<std::string>& arguments,
                                  std::string_view environmentWindow) {
    using Kind = HostingRequest::Kind;
    const auto fromId = [](std::string_view text) {
        const auto id = ParseWindowId(text);
        return id ? HostingRequest{Kind::Window, *id} : HostingRequest{Kind::Malformed, 0};
    };
    const auto windowId = std::find(arguments.begin(), arguments.end(), "-window-id");
    if (windowId != arguments.end()) {
        return std::next(windowId) == arguments.end() ? HostingRequest{Kind::Malformed, 0}
                                                      : fromId(*std::next(windowId));
    }
    const bool root = std::find(arguments.begin(), arguments.end(), "-root") != arguments.end();
    if (!root && !arguments.empty()) return {};
    if (!environmentWindow.empty()) return fromId(environmentWindow);
    return root ? HostingRequest{Kind::RootWindow, 0} : HostingRequest{};
}

std::string UsageText() {
    return "Usage: TidepaneSaver [command]\n"
           "  (none), /s        run the screen saver full screen (or as a window when\n"
           "                    the setting ModeApplication is not 0)\n"
           "  /m manual         the same, started by hand\n"
           "  /c[:ID]           the settings window and motif editor (kept above window ID)\n"
           "  /a                password change (nothing to do on this system)\n"
           "  /p ID             still preview inside the X11 window ID (decimal)\n"
           "  -window-id ID     XScreenSaver: run the animation inside window ID (hex or decimal)\n"
           "  -root             XScreenSaver: run inside $XSCREENSAVER_WINDOW, else full screen\n"
           "  --help            this text\n"
           "Any other command ends the program without doing anything.\n";
}

}  // namespace tidepane
