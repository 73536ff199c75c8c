#pragma once
// The screen saver's command line: the command word that picks the start path, the window
// handle at its end, and XScreenSaver's options: where to draw (--root, --window-id ID and
// the variable XSCREENSAVER_WINDOW), the ones every program it runs is given, and a few
// settings for one run.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/program/RunOverrides.h"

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

// The motif package the settings window is to open: the first argument whose name ends in
// ".tidepane" (in any case), as a file manager passes it; "" for none.
std::string MotifPackageArgument(const std::vector<std::string>& arguments);

// An X11 window id written in hex ("0x1a00003") or decimal; nothing for anything else,
// including 0 and ids beyond 32 bits.
std::optional<std::uint32_t> ParseWindowId(std::string_view text);

// What the XScreenSaver hosting words ask for.
struct HostingRequest {
    enum class Kind {
        None,        // no hosting word: the ordinary command line applies
        Window,      // draw into the window `windowId`
        RootWindow,  // --root without XSCREENSAVER_WINDOW: draw over the whole screen
    };
    Kind kind = Kind::None;
    std::uint32_t windowId = 0;
};

// What --wallpaper and the words that go with it ask for.
struct WallpaperRequest {
    bool run = false;             // --wallpaper: the motif as the desktop background
    bool belowDesktop = false;    // --wallpaper-below-desktop: below another program's desktop window
    bool pauseOnBattery = false;  // --pause-on-battery: no frames while the computer runs on battery
};

// The command line with XScreenSaver's options taken out. They are written with one or two
// dashes, as XScreenSaver passes them to every program it runs:
//   --root, --window-id ID    where to draw (hosting)
//   --mono, --install, --noinstall, --visual X, --fps, --no-fps, --pair
//                             accepted and ignored
//   --slide-show, --no-slide-show, --seconds-per-motif N, --music, --no-music,
//   --frame-rate N, --window  settings for this run (0 for N: the stored one)
//   --wallpaper, --wallpaper-below-desktop, --pause-on-battery
//                             the desktop background
// `environmentWindow` is the value of XSCREENSAVER_WINDOW (empty when unset); it names the
// window for --root and for a command line that is otherwise empty.
struct XScreenSaverOptions {
    HostingRequest hosting;
    RunOverrides overrides;
    WallpaperRequest wallpaper;
    std::vector<std::string> otherArguments;  // the program's own command line, in order
    std::string error;                        // an option with a missing or unreadable value
};

XScreenSaverOptions ReadXScreenSaverOptions(const std::vector<std::string>& arguments,
                                            std::string_view environmentWindow);

// Whether the start path opens windows of the program's own on the desktop (the screen saver
// full screen or as an application window, the settings window): only then may the first
// start show its waiting window. Hosted runs, previews and words that end the program do not.
bool OpensWindowsOfItsOwn(const XScreenSaverOptions& options);

// The words the program accepts, for --help.
std::string UsageText();

}  // namespace tidepane
