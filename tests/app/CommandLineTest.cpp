/*
 * Checks how the command line is read: the start path its command word picks, the motif package a
 * file manager passes to the settings window, the window handle at its end, X11 window ids, and
 * the XScreenSaver and wallpaper words with the settings they override for one run. Most tests are
 * case tables run in a loop, and each failure message names the input. Together the cases fix the
 * edge rules: letter case, rounding, ranges, which word or the XSCREENSAVER_WINDOW value wins, and
 * the exact error texts.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace tidepane {
namespace {

// An empty line runs the saver. A /m line runs it when "manual" appears in any case, even glued to
// other letters as in "/mxmanualx"; otherwise it ends. A dash form, a bare letter or a lone "/"
// also ends.
TEST(CommandLineTest, CommandWordPicksTheStartPath) {
    const struct {
        const char* commandLine;
        StartPath path;
    } cases[] = {
        {"", StartPath::RunScreenSaver},
        {"/s", StartPath::RunScreenSaver},
        {"/S 0", StartPath::RunScreenSaver},
        {"/s:123", StartPath::RunScreenSaver},
        {"/m", StartPath::End},
        {"/m auto", StartPath::End},
        {"/m manual", StartPath::RunScreenSaver},
        {"/M MANUAL", StartPath::RunScreenSaver},
        {"/mxmanualx", StartPath::RunScreenSaver},
        {"/c", StartPath::Configuration},
        {"/c:1234", StartPath::Configuration},
        {"/a 77", StartPath::PasswordChange},
        {"/p 5000", StartPath::Preview},
        {"/P", StartPath::Preview},
        {"/x", StartPath::End},
        {"-s", StartPath::End},
        {"s", StartPath::End},
        {"--help", StartPath::End},
        {"/", StartPath::End},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChooseStartPath(c.commandLine), c.path) << '"' << c.commandLine << '"';
    }
}

// A name counts only when it ends in ".tidepane" in any case and has something before that ending.
// The package argument never changes the start path from Configuration.
TEST(CommandLineTest, TheSettingsWindowOpensTheMotifPackageAFileManagerPasses) {
    const struct {
        std::vector<std::string> arguments;
        std::string package;
    } cases[] = {
        {{"/c"}, ""},
        {{"/c", "/home/ann/lake.tidepane"}, "/home/ann/lake.tidepane"},
        {{"/c", "/home/ann/My Lake.TIDEPANE"}, "/home/ann/My Lake.TIDEPANE"},
        {{"/c", "notes.mtp", "b.tidepane"}, "b.tidepane"},
        {{"/c", "lake.tidepane.zip"}, ""},
        {{"/c", ".tidepane"}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MotifPackageArgument(c.arguments), c.package) << c.arguments.back();
        EXPECT_EQ(ChooseStartPath(JoinCommandLine(c.arguments)), StartPath::Configuration) << c.arguments.back();
    }
}

// "/ s" gives "/", so a blank in second place is not part of the word.
TEST(CommandLineTest, CommandWordIsTheFirstTwoCharactersLowerCased) {
    EXPECT_EQ(CommandWord(""), "");
    EXPECT_EQ(CommandWord("/S 0"), "/s");
    EXPECT_EQ(CommandWord("/P:99"), "/p");
    EXPECT_EQ(CommandWord("x"), "x");
    EXPECT_EQ(CommandWord("/ s"), "/");
}

// "/p 2.5" gives 2 and "/p 3.5" gives 4, so a tail number is rounded half to even. "/p12ab" has no
// numeric tail and gives 0. A value beyond 32 bits also gives 0 and does not wrap.
TEST(CommandLineTest, HandleIsTheLongestNumericTail) {
    const struct {
        const char* commandLine;
        std::int32_t handle;
    } cases[] = {
        {"/p 1234", 1234},
        {"/c:5678", 5678},
        {"/s", 0},
        {"", 0},
        {"   ", 0},
        {"/p 12 ", 12},
        {"/p -42", -42},
        {"/p 2.5", 2},   // halves to the even neighbour
        {"/p 3.5", 4},
        {"/p 1.2.3", 2},  // ".3" is not a number, "2.3" is
        {"/p12ab", 0},
        {"/p 99999999999", 0},  // no 32-bit window handle
        {"42", 42},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetHandleFromCommandLine(c.commandLine), c.handle) << '"' << c.commandLine << '"';
    }
}

// 4294967296 is 2^32, one past the largest 32-bit id. Zero, a sign and trailing letters are
// refused too, while blanks around the number are allowed.
TEST(CommandLineTest, WindowIdsInHexOrDecimal) {
    EXPECT_EQ(ParseWindowId("0x1a00003"), 0x1a00003U);
    EXPECT_EQ(ParseWindowId("0X1A00003"), 0x1a00003U);
    EXPECT_EQ(ParseWindowId("27262979"), 27262979U);
    EXPECT_EQ(ParseWindowId(" 12 "), 12U);
    for (const char* bad : {"", "0", "0x", "0x0", "abc", "12abc", "-5", "0x1g", "4294967296"}) {
        EXPECT_FALSE(ParseWindowId(bad).has_value()) << bad;
    }
}

// A command word of the program's own, such as "/s", makes the environment value count for
// nothing. Without one, that value beats --root, and an explicit --window-id beats both. One or
// two dashes are accepted alike.
TEST(CommandLineTest, XScreenSaverHosting) {
    using Kind = HostingRequest::Kind;
    const struct {
        std::vector<std::string> arguments;
        const char* environment;
        Kind kind;
        std::uint32_t windowId;
    } cases[] = {
        {{}, "", Kind::None, 0},
        {{"/s"}, "0x400001", Kind::None, 0},  // an own command keeps its meaning
        {{}, "0x400001", Kind::Window, 0x400001},
        {{"--fps"}, "0x400001", Kind::Window, 0x400001},  // nothing left of the command line
        {{"-root"}, "", Kind::RootWindow, 0},
        {{"--root"}, "", Kind::RootWindow, 0},
        {{"--root"}, "4194305", Kind::Window, 4194305},
        {{"-window-id", "0x1a00003"}, "", Kind::Window, 0x1a00003},
        {{"--window-id", "27262979"}, "0x400001", Kind::Window, 27262979},
        {{"--root", "--window-id", "0X1A00003"}, "0x400001", Kind::Window, 0x1a00003},
    };
    for (const auto& c : cases) {
        const XScreenSaverOptions options = ReadXScreenSaverOptions(c.arguments, c.environment);
        EXPECT_EQ(options.error, "") << JoinCommandLine(c.arguments);
        EXPECT_EQ(options.hosting.kind, c.kind) << JoinCommandLine(c.arguments) << " / " << c.environment;
        EXPECT_EQ(options.hosting.windowId, c.windowId) << JoinCommandLine(c.arguments);
    }
}

// The XScreenSaver words are removed, and so is the value after --visual or -visual. The remaining
// words keep their order.
TEST(CommandLineTest, XScreenSaverOptionsAreTakenOutOfTheCommandLine) {
    const XScreenSaverOptions options = ReadXScreenSaverOptions(
        {"--fps", "-install", "--visual", "TrueColor", "/s", "--no-fps", "--noinstall", "-visual", "0x21",
         "--mono", "--pair", "-s", "--unknown"},
        "");
    EXPECT_EQ(options.error, "");
    EXPECT_EQ(options.hosting.kind, HostingRequest::Kind::None);
    EXPECT_EQ(options.otherArguments, (std::vector<std::string>{"/s", "-s", "--unknown"}))
        << "words XScreenSaver does not pass stay the program's own";
}

// Each override is empty unless a word sets it. "--frame-rate 0" clears an earlier frame rate, and
// 999 is still a valid number of seconds.
TEST(CommandLineTest, SettingsForTheRun) {
    const XScreenSaverOptions none = ReadXScreenSaverOptions({"--root"}, "");
    EXPECT_FALSE(none.overrides.slideShow || none.overrides.secondsPerMotif || none.overrides.frameRate ||
                 none.overrides.music || none.overrides.movableWindow);

    const XScreenSaverOptions all = ReadXScreenSaverOptions(
        {"--root", "--slide-show", "--seconds-per-motif", "45", "-no-music", "--frame-rate", "30", "-window"}, "");
    EXPECT_EQ(all.error, "");
    EXPECT_TRUE(all.overrides.movableWindow);
    EXPECT_TRUE(all.otherArguments.empty());
    EXPECT_EQ(all.overrides.slideShow, true);
    EXPECT_EQ(all.overrides.secondsPerMotif, 45);
    EXPECT_EQ(all.overrides.music, false);
    EXPECT_EQ(all.overrides.frameRate, 30);

    // Later words win; 0 keeps the stored setting.
    const XScreenSaverOptions later = ReadXScreenSaverOptions(
        {"--slide-show", "--no-slide-show", "--no-music", "--music", "--frame-rate", "30", "--frame-rate", "0",
         "--seconds-per-motif", "999"},
        "");
    EXPECT_EQ(later.overrides.slideShow, false);
    EXPECT_EQ(later.overrides.music, true);
    EXPECT_FALSE(later.overrides.frameRate.has_value());
    EXPECT_EQ(later.overrides.secondsPerMotif, 999);
}

// A plain --wallpaper leaves music and the other wallpaper switches unset; each extra word turns
// on only its own switch.
TEST(CommandLineTest, WallpaperWords) {
    const XScreenSaverOptions plain = ReadXScreenSaverOptions({"--wallpaper"}, "");
    EXPECT_TRUE(plain.wallpaper.run);
    EXPECT_FALSE(plain.wallpaper.belowDesktop || plain.wallpaper.pauseOnBattery);
    EXPECT_FALSE(plain.overrides.music.has_value()) << "the program decides about music";

    const XScreenSaverOptions all = ReadXScreenSaverOptions(
        {"-wallpaper", "--wallpaper-below-desktop", "--pause-on-battery", "--music", "--slide-show"}, "");
    EXPECT_EQ(all.error, "");
    EXPECT_TRUE(all.wallpaper.run && all.wallpaper.belowDesktop && all.wallpaper.pauseOnBattery);
    EXPECT_EQ(all.overrides.music, true);
    EXPECT_EQ(all.overrides.slideShow, true);
    EXPECT_TRUE(all.otherArguments.empty());
}

// A bad environment value is reported under the name XSCREENSAVER_WINDOW. Frame rates must be
// whole numbers from 1 to 100, and seconds from 1 to 999, with 0 allowed for both.
TEST(CommandLineTest, OptionsWithMissingOrUnreadableValuesAreReported) {
    const struct {
        std::vector<std::string> arguments;
        const char* environment;
        const char* error;
    } cases[] = {
        {{"-window-id"}, "", "-window-id needs a value"},
        {{"--window-id", "zz"}, "", "--window-id: \"zz\" is no X11 window id (hex such as 0x1a00003, or decimal)"},
        {{"--window-id", "0"}, "", "--window-id: \"0\" is no X11 window id (hex such as 0x1a00003, or decimal)"},
        {{"--root"}, "junk", "XSCREENSAVER_WINDOW: \"junk\" is no X11 window id (hex such as 0x1a00003, or decimal)"},
        {{"--visual"}, "", "--visual needs a value"},
        {{"--frame-rate", "101"}, "", "--frame-rate: \"101\" is not a whole number from 1 to 100, or 0"},
        {{"--frame-rate", "2.5"}, "", "--frame-rate: \"2.5\" is not a whole number from 1 to 100, or 0"},
        {{"--seconds-per-motif", "-3"}, "", "--seconds-per-motif: \"-3\" is not a whole number from 1 to 999, or 0"},
        {{"--seconds-per-motif"}, "", "--seconds-per-motif needs a value"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadXScreenSaverOptions(c.arguments, c.environment).error, c.error) << JoinCommandLine(c.arguments);
    }
}

// Hosted runs, previews, /a, /m without "manual" and unknown words open no window of their own. A
// wallpaper run does, even when XSCREENSAVER_WINDOW is set.
TEST(CommandLineTest, OnlyRunsAndTheSettingsWindowMayShowTheFirstStartsWindow) {
    const struct {
        std::vector<std::string> arguments;
        const char* environment;
        bool opensWindows;
    } cases[] = {
        {{}, "", true},           {{"/s"}, "", true},     {{"/m", "manual"}, "", true},
        {{"/c:77"}, "", true},    {{"--root"}, "", true}, {{"--fps", "/s"}, "", true},
        {{"--root"}, "0x400001", false},  // hosted
        {{"--window-id", "12"}, "", false},
        {{"/p", "5000"}, "", false},
        {{"/a"}, "", false},
        {{"/m"}, "", false},
        {{"/x"}, "", false},
        {{"--wallpaper"}, "0x400001", true},  // the wallpaper is no hosted run
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OpensWindowsOfItsOwn(ReadXScreenSaverOptions(c.arguments, c.environment)), c.opensWindows)
            << JoinCommandLine(c.arguments) << " / " << c.environment;
    }
}

}  // namespace
}  // namespace tidepane
