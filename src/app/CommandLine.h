#pragma once
// The screen saver's command line: the command word that picks the start path, the window
// handle at its end, and the XScreenSaver hosting words (-root, -window-id ID and the
// variable XSCREENSAVER_WINDOW) that let the program draw into a window given by its host.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tidepane {

// The raw argument text: the arguments without the program path, joined by one blank.
std::string JoinCommandLine(const std::vector<std::string>& arguments);

// The first two characters of the command line, lower-cased and trimmed of blanks.
std::string CommandWord(std::string_view commandLine);

// The value of the longest tail of the trimmed command line that reads as a number (blanks,
// a sign and a decimal point allowed), rounded to a 32-bit integer; 0 when there is none.
std::int32_t GetHandleFromCommandLine(std::string_view commandLine);

enum class StartPath { RunScreenSaver, Configuration, PasswordChange, Preview, End };

// Which of the five start paths the command line asks for.
StartPath ChooseStartPath(std::string_view commandLine);

// An X11 window id written in hex ("0x1a00003") or decimal; nothing for anything else,
// including 0 and ids beyond 32 bits.
std::optional<std::uint32_t> ParseWindowId(std::string_view text);

// What the XScreenSaver hosting words ask for.
struct HostingRequest {
    enum class Kind {
        None,       // no hosting word: the ordinary command line applies
        Window,     // draw into the window `windowId`
        RootWindow, // -root without XSCREENSAVER_WINDOW: draw over the whole screen
        Malformed,  // a hosting word with a missing or unreadable window id
    };
    Kind kind = Kind::None;
    std::uint32_t windowId = 0;
};

// Reads the hosting words. `environmentWindow` is the value of XSCREENSAVER_WINDOW (empty
// when unset); it names the window for -root and for an empty command line, as XScreenSaver
// sets it for the programs it starts.
HostingRequest ReadHostingRequest(const std::vector<std::string>& arguments,
                                  std::string_view environmentWindow);

// The words the program accepts, for --help.
std::string UsageText();

}  // namespace tidepane
