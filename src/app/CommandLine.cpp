/*
 * Reads the command line in two layers. ReadXScreenSaverOptions walks the argument list once and
 * takes the dash options out into hosting, run overrides and wallpaper requests. It keeps every
 * other word, in order, as otherArguments. Joined by JoinCommandLine, those words become the
 * old-style command, such as "/p 1234", that CommandWord, ChooseStartPath and
 * GetHandleFromCommandLine read. OpensWindowsOfItsOwn uses both layers: a wallpaper or hosting
 * request decides first, and the start path decides only when there is none.
 */
#include "app/CommandLine.h"

#include "base/FileFunctions.h"

#include "base/NumberConventions.h"
#include "settings/motif/EffectParameters.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <limits>

namespace tidepane {

namespace {

// Strips spaces only, not tabs; an empty or all-blank text gives an empty view, which callers
// treat as no value.
std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// The whole text is one decimal number: blanks around it, an optional sign, digits with at
// most one decimal point and at least one digit.
std::optional<double> WholeNumber(std::string_view text) {
    const std::string_view number = TrimBlanks(text);
    if (number.empty()) return std::nullopt;
    // A lone sign such as "-" gets through the loop with digit still false and is refused below;
    // "1." and ".5" are accepted.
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

// The name of an option written with one or two dashes ("--root" and "-root" give "root");
// "" for a word that is no option.
std::string_view OptionName(std::string_view word) {
    // Two dashes need at least one more character, so "--" and "-" give "", as does any word not
    // starting with a dash; such words end up in otherArguments.
    if (word.size() > 2 && word.substr(0, 2) == "--") return word.substr(2);
    if (word.size() > 1 && word[0] == '-' && word[1] != '-') return word.substr(1);
    return {};
}

// The options XScreenSaver gives every program it runs that mean nothing here.
bool IsIgnoredOption(std::string_view name) {
    // "visual" is not listed because it takes a value; ReadXScreenSaverOptions skips that value
    // itself.
    static constexpr std::array<std::string_view, 6> kIgnored = {"mono", "install", "noinstall",
                                                                  "fps",  "no-fps",  "pair"};
    return std::find(kIgnored.begin(), kIgnored.end(), name) != kIgnored.end();
}

}  // namespace

std::string JoinCommandLine(const std::vector<std::string>& arguments) {
    std::string line;
    for (const std::string& argument : arguments) {
        // A blank goes only between arguments, so {"/p", "1234"} gives "/p 1234" and an empty list
        // gives "".
        if (!line.empty()) line += ' ';
        line += argument;
    }
    return line;
}

std::string CommandWord(std::string_view commandLine) {
    // substr takes fewer characters when the line is shorter, so "" gives "", "/S 99" gives "/s"
    // and "/c:1234" gives "/c".
    return AsciiLower(TrimBlanks(commandLine.substr(0, 2)));
}

std::int32_t GetHandleFromCommandLine(std::string_view commandLine) {
    const std::string_view trimmed = TrimBlanks(commandLine);
    // Tries the longest tail first and shortens it one character at a time. For "/p 1234", the
    // tails "/p 1234" and "p 1234" fail, and " 1234" trims to 1234 and is returned; "/c:5678"
    // gives 5678 once the tail is "5678".
    for (std::size_t n = trimmed.size(); n > 0; --n) {
        if (const auto value = WholeNumber(trimmed.substr(trimmed.size() - n))) {
            // A tail too large for a window handle names no window.
            return ToInt32(*value).value_or(0);
        }
    }
    return 0;
}

std::string MotifPackageArgument(const std::vector<std::string>& arguments) {
    static constexpr std::string_view kExtension = ".tidepane";
    const auto found = std::ranges::find_if(arguments, [](const std::string& argument) {
        // The length check refuses a name that is only ".tidepane"; the first match in argument
        // order wins.
        return argument.size() > kExtension.size() && AsciiLower(argument).ends_with(kExtension);
    });
    return found == arguments.end() ? std::string{} : *found;
}

StartPath ChooseStartPath(std::string_view commandLine) {
    const std::string word = CommandWord(commandLine);
    // An empty line counts as /s, so starting the program with no words runs the screen saver.
    if (word.empty() || word == "/s") return StartPath::RunScreenSaver;
    if (word == "/m") {
        // "/m" alone ends the program; the saver runs only when "manual" appears somewhere in the
        // line, in any case.
        return AsciiLower(commandLine).find("manual") != std::string::npos ? StartPath::RunScreenSaver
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
    // The prefix is taken off only when something follows it, so "0x" alone stays and then fails
    // as decimal.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    std::uint32_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id, base);
    // from_chars reports ids beyond 32 bits as out of range and stops at the first foreign
    // character, so "0x1a00003" gives 0x1a00003, while "12ab", "-5" and "0" give nothing.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || id == 0) {
        return std::nullopt;
    }
    return id;
}

XScreenSaverOptions ReadXScreenSaverOptions(const std::vector<std::string>& arguments,
                                            std::string_view environmentWindow) {
    XScreenSaverOptions result;
    std::optional<std::uint32_t> windowId;
    bool root = false;
    // Used for --window-id and for XSCREENSAVER_WINDOW; a set error stops the argument loop, and
    // after the loop it leaves hosting at None.
    const auto badWindowId = [&result](std::string_view where, std::string_view text) {
        result.error = std::string(where) + ": \"" + std::string(text) +
                       "\" is no X11 window id (hex such as 0x1a00003, or decimal)";
    };
    // A setting's number: 0 keeps the stored value, a number in range replaces it.
    const auto readSetting = [&result](const std::string& option, const std::string& text,
                                       ParameterRange range, std::optional<int>& setting) {
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // A value is out of range when range.Clamp would change it; 0 is exempt because it keeps
        // the stored setting. "12x" fails the end check, "" the empty check.
        if (text.empty() || error != std::errc{} || end != text.data() + text.size() ||
            (value != 0 && range.Clamp(value) != value)) {
            result.error = option + ": \"" + text + "\" is not a whole number from " +
                           std::to_string(range.Min) + " to " + std::to_string(range.Max) + ", or 0";
        } else if (value == 0) {
            setting.reset();
        } else {
            setting = value;
        }
    };

    // Stops at the first error, so later words are neither read nor collected; a repeated option
    // overwrites its earlier value.
    for (std::size_t i = 0; i < arguments.size() && result.error.empty(); ++i) {
        const std::string& word = arguments[i];
        const std::string_view name = OptionName(word);
        const bool takesValue = name == "window-id" || name == "visual" || name == "seconds-per-motif" ||
                                name == "frame-rate";
        // Checked before any branch reads arguments[++i], so that index never passes the end.
        if (takesValue && i + 1 == arguments.size()) {
            result.error = word + " needs a value";
            break;
        }
        RunOverrides& overrides = result.overrides;
        if (name == "root") {
            root = true;
        } else if (name == "window-id") {
            windowId = ParseWindowId(arguments[++i]);
            if (!windowId) badWindowId(word, arguments[i]);
        } else if (name == "visual") {
            // The visual's value is skipped so that it does not land in otherArguments.
            ++i;
        } else if (name == "slide-show" || name == "no-slide-show") {
            overrides.slideShow = name == "slide-show";
        } else if (name == "seconds-per-motif") {
            readSetting(word, arguments[++i], kSecondsPerMotifRange, overrides.secondsPerMotif);
        } else if (name == "frame-rate") {
            readSetting(word, arguments[++i], kFrameRateRange, overrides.frameRate);
        } else if (name == "music" || name == "no-music") {
            overrides.music = name == "music";
        } else if (name == "window") {
            overrides.movableWindow = true;
        } else if (name == "wallpaper") {
            result.wallpaper.run = true;
        } else if (name == "wallpaper-below-desktop") {
            result.wallpaper.belowDesktop = true;
        } else if (name == "pause-on-battery") {
            result.wallpaper.pauseOnBattery = true;
        } else if (!IsIgnoredOption(name)) {
            result.otherArguments.push_back(word);
        }
    }
    if (!result.error.empty()) return result;

    using Kind = HostingRequest::Kind;
    // --window-id wins over --root and the environment. No arguments with
    // XSCREENSAVER_WINDOW="0x400007" give Window 0x400007; {"/s"} with the same variable gives
    // None, because other words remain.
    if (windowId) {
        result.hosting = {Kind::Window, *windowId};
    } else if (root || (result.otherArguments.empty() && !environmentWindow.empty())) {
        if (environmentWindow.empty()) {
            // --root with the variable unset or empty draws over the whole screen.
            result.hosting = {Kind::RootWindow, 0};
        } else if (const auto id = ParseWindowId(environmentWindow)) {
            result.hosting = {Kind::Window, *id};
        } else {
            badWindowId("XSCREENSAVER_WINDOW", environmentWindow);
        }
    }
    return result;
}

bool OpensWindowsOfItsOwn(const XScreenSaverOptions& options) {
    // The wallpaper request decides before hosting, so --wallpaper together with --window-id still
    // counts as opening windows.
    if (options.wallpaper.run) return true;
    switch (options.hosting.kind) {
    case HostingRequest::Kind::Window: return false;
    case HostingRequest::Kind::RootWindow: return true;
    case HostingRequest::Kind::None: break;
    }
    // With no hosting word, the old-style command decides: no words or "/s" give true, while "/p
    // 1234" (Preview) and "/m" without "manual" (End) give false.
    const StartPath path = ChooseStartPath(JoinCommandLine(options.otherArguments));
    return path == StartPath::RunScreenSaver || path == StartPath::Configuration;
}

std::string UsageText() {
    return "Usage: TidepaneSaver [command] [XScreenSaver options]\n"
           "  (none), /s        run the screen saver full screen on every screen (or as a\n"
           "                    window when the setting ModeApplication is not 0)\n"
           "  /m manual         the same, started by hand\n"
           "  /c[:ID]           the settings window and motif editor (kept above window ID)\n"
           "  /c FILE.tidepane  the same, importing the motif package and showing it unsaved\n"
           "  /a                password change (nothing to do on this system)\n"
           "  /p ID             still preview inside the X11 window ID (decimal)\n"
           "  --help            this text\n"
           "Any other command ends the program without doing anything.\n"
           "\n"
           "XScreenSaver options (with one dash or two):\n"
           "  --root            run inside $XSCREENSAVER_WINDOW, else full screen\n"
           "  --window-id ID    run inside the X11 window ID (hex such as 0x1a00003, or decimal)\n"
           "  --slide-show, --no-slide-show\n"
           "                    switch the slide show on or off for this run\n"
           "  --seconds-per-motif N\n"
           "                    show each motif of the slide show N seconds (1 to 999)\n"
           "  --music, --no-music\n"
           "                    play the chosen music, or none, in this run\n"
           "  --frame-rate N    draw N frames per second (1 to 100) instead of the motif's own\n"
           "                    0 for N keeps the stored setting\n"
           "  --window          run as the movable window, whatever mode is stored\n"
           "  --fps, --no-fps, --install, --noinstall, --visual X, --mono, --pair\n"
           "                    accepted and ignored\n"
           "\n"
           "Live wallpaper:\n"
           "  --wallpaper       run the motif (or the slide show) as the desktop background on\n"
           "                    every monitor until SIGTERM, SIGINT or the end of the session;\n"
           "                    music only with --music\n"
           "  --wallpaper-below-desktop\n"
           "                    stay below another program's desktop window (file manager icons)\n"
           "  --pause-on-battery\n"
           "                    draw no frames while the computer runs on battery (UPower)\n";
}

}  // namespace tidepane
