/*
 * Tests "tidepane xscreensaver enable" and "disable", which edit the programs list in the
 * .xscreensaver file of a fresh test home. Each test writes the file, runs the tool through
 * RunTidepane and compares the whole text afterwards. Enable must put the Tidepane entry into the
 * list and keep every other line. Disable must take the entry out again so the file matches its
 * text before enable. A repeated run must report "Nothing changed" and leave the bytes as they
 * are.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "cli/RunTidepane.h"
#include "support/TestHome.h"

namespace tidepane {
namespace {

namespace fs = std::filesystem;

// The exact line enable inserts: the quoted name, the built screensaver's path with --root,
// padding, and the escaped "\n" that ends an entry of the list. TIDEPANE_BINARY_DIR is joined in
// by string-literal concatenation.
const std::string kEntry = "  \"Tidepane\"  " TIDEPANE_BINARY_DIR "/bin/TidepaneSaver --root\t\t    \\n";

// A file as xscreensaver-settings writes it: settings, then the list, then more settings.
const std::string kWritten =
    "# XScreenSaver Preferences File\n"
    "timeout:\t0:10:00\n"
    "mode:\t\trandom\n"
    "programs:\t\t\t\t\t\t\t\t      \\\n"
    "\t\t\t\tmaze --root\t\t\t\t    \\n\\\n"
    "- GL: \t\t\t\tsuperquadrics --root\t\t\t    \\n\\\n"
    "\t\t\t\tqix --root\t\t\t\t    \\n\n"
    "\n"
    "pointerHysteresis:\t10\n";

// Builds an expected text by putting the entry, followed by a line continuation, right after the
// given header line.
std::string WithEntryAfterHeader(const std::string& text, const std::string& header) {
    std::string result = text;
    const auto at = result.find(header) + header.size();
    return result.insert(at, kEntry + "\\\n");
}

class XScreenSaverCommandTest : public ::testing::Test {
protected:
    fs::path Preferences() const { return home.root() / ".xscreensaver"; }
    void Write(const std::string& text) const { std::ofstream(Preferences(), std::ios::binary) << text; }
    std::string Read() const { return testing::ReadWholeFile(Preferences()); }
    // Runs "tidepane xscreensaver VERB" in the test's home.
    testing::ToolRun Run(const std::string& verb) const {
        return testing::RunTidepane({"xscreensaver", verb}, home.root());
    }

    testing::TestHome home;
};

TEST_F(XScreenSaverCommandTest, EnableAddsTidepaneFirstAndKeepsEveryOtherLine) {
    const std::string header = "programs:\t\t\t\t\t\t\t\t      \\\n";
    // Each case pairs a file before enable with the exact text expected after it. In the
    // hand-edited case the one-line list is split onto continuation lines and a final line break
    // is added. In the last case the entry of an older install, switched off by its leading "-",
    // is dropped and the new entry takes its place.
    const struct {
        const char* label;
        std::string before;
        std::string after;
    } cases[] = {
        {"as xscreensaver-settings writes it", kWritten, WithEntryAfterHeader(kWritten, header)},
        {"already enabled", WithEntryAfterHeader(kWritten, header), WithEntryAfterHeader(kWritten, header)},
        {"hand-edited: comments, odd spacing, a one-line list, no final line break",
         "! mine\n  mode:   one\n   programs:   maze --root",
         "! mine\n  mode:   one\n   programs:\t\\\n" + kEntry + "\\\n\t\t\t\tmaze --root\n"},
        {"an empty list", "programs:\n", "programs:\t\\\n" + kEntry + "\n"},
        {"an older install, switched off",
         "programs: \\\n  maze --root \\n\\\n-  \"Tidepane\" /opt/old/bin/TidepaneSaver --root \\n\n",
         "programs: \\\n  maze --root \\n\\\n" + kEntry + "\n"},
    };
    for (const auto& c : cases) {
        Write(c.before);
        const testing::ToolRun run = Run("enable");
        EXPECT_EQ(run.exitCode, 0) << c.label << run.err;
        EXPECT_EQ(Read(), c.after) << c.label;
        // A second enable on the result must leave the bytes unchanged and say so.
        const testing::ToolRun again = Run("enable");
        EXPECT_EQ(again.exitCode, 0) << c.label;
        EXPECT_NE(again.out.find("Nothing changed"), std::string::npos) << c.label << again.out;
        EXPECT_EQ(Read(), c.after) << c.label << ": a second run changes nothing";
    }
}

TEST_F(XScreenSaverCommandTest, DisableGivesBackTheFileAsItWas) {
    Write(kWritten);
    // Enable runs first so that disable has an entry to remove.
    ASSERT_EQ(Run("enable").exitCode, 0);
    const testing::ToolRun run = Run("disable");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Read(), kWritten);
    EXPECT_NE(Run("disable").out.find("Nothing changed"), std::string::npos);
    EXPECT_EQ(Read(), kWritten);

    // Tidepane as the last entry: the entry before it ends the list again.
    Write("programs: \\\n  maze --root \\n\\\n" + kEntry + "\n\nmode: one\n");
    ASSERT_EQ(Run("disable").exitCode, 0);
    // The maze line loses its trailing backslash so that its "\n" ends the list. The blank line
    // and the mode setting after it stay.
    EXPECT_EQ(Read(), "programs: \\\n  maze --root \\n\n\nmode: one\n");
}

// Disable with no file present creates none. Enable then makes a file starting with the programs
// list, with Tidepane's entry first and the system's default modes when their app-defaults file
// exists.
TEST_F(XScreenSaverCommandTest, AMissingFileIsMadeFromXScreenSaversDefaults) {
    EXPECT_EQ(Run("disable").exitCode, 0);
    EXPECT_FALSE(fs::exists(Preferences())) << "disable creates nothing";

    ASSERT_EQ(Run("enable").exitCode, 0);
    const std::string made = Read();
    ASSERT_TRUE(made.starts_with("programs:")) << made;
    // The entry is compared right after the first line break, so it must follow the "programs:"
    // header line directly.
    EXPECT_EQ(made.substr(made.find('\n') + 1, kEntry.size()), kEntry) << "Tidepane is the first mode";
    if (fs::exists("/etc/X11/app-defaults/XScreenSaver")) {
        EXPECT_NE(made.find("maze --root"), std::string::npos) << "the default modes stay";
    }
    ASSERT_EQ(Run("disable").exitCode, 0);
    EXPECT_EQ(Read().find("TidepaneSaver"), std::string::npos);
}

TEST_F(XScreenSaverCommandTest, AReadOnlyFileIsLeftAsItIs) {
    Write(kWritten);
    // Read permission only, for owner, group and others. Enable then exits with 1, says
    // "read-only", and the text stays as written.
    fs::permissions(Preferences(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const testing::ToolRun run = Run("enable");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("read-only"), std::string::npos) << run.err;
    EXPECT_EQ(Read(), kWritten);
    // An unknown verb gives status 2, which sets usage errors apart from the failure status 1
    // above.
    EXPECT_EQ(Run("sideways").exitCode, 2) << "an unknown verb shows the usage";
}

}  // namespace
}  // namespace tidepane
