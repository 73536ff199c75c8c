/*
 * Checks the XDG autostart helpers: how a command becomes a desktop-entry Exec line, and how an
 * entry is written to, found in and removed from the autostart folder under XDG_CONFIG_HOME. The
 * folder tests point XDG_CONFIG_HOME at a fresh temporary directory, so every entry lands in its
 * autostart subfolder and the real configuration is never touched.
 */
#include "platform/XdgAutostart.h"

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace tidepane {
namespace {

// Plain words pass unchanged. A word with a space, quote, dollar or backslash, or an empty word,
// is wrapped in double quotes, and each such character inside gets a backslash that the file's
// string escaping then doubles, so a"b is stored as "a\\"b". A percent sign is doubled instead of
// quoted.
TEST(XdgAutostart, ExecKeepsEveryArgumentAsItIs) {
    const struct {
        std::vector<std::string> command;
        std::string exec;
    } cases[] = {
        {{"/usr/bin/TidepaneSaver", "--wallpaper"}, "/usr/bin/TidepaneSaver --wallpaper"},
        {{"/opt/my apps/tidepane", "idle-start"}, "\"/opt/my apps/tidepane\" idle-start"},
        {{"say", "a\"b"}, "say \"a\\\\\"b\""},
        {{"say", "$HOME"}, "say \"\\\\$HOME\""},
        {{"say", "back\\slash"}, "say \"back\\\\\\\\slash\""},
        {{"say", "50%"}, "say 50%%"},
        {{"say", ""}, "say \"\""},
    };
    for (const auto& c : cases) EXPECT_EQ(DesktopEntryExec(c.command), c.exec) << c.exec;
}

// Redirects XDG_CONFIG_HOME for each test and clears it afterwards; home_ is removed with the
// fixture, so no entry outlives its test.
class XdgAutostartFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home_.isValid());
        qputenv("XDG_CONFIG_HOME", home_.path().toUtf8());
    }
    void TearDown() override { qunsetenv("XDG_CONFIG_HOME"); }

    std::string Folder() const { return home_.path().toStdString() + "/autostart"; }

    QTemporaryDir home_;
};

// Reads the whole file as text; a missing file gives an empty string, which then makes every
// following find fail.
std::string FileText(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST_F(XdgAutostartFolder, AnEntryIsInstalledFoundAndRemoved) {
    const AutostartEntry entry{"tidepane-wallpaper", "Tidepane", "The motif as desktop background",
                               {"/usr/bin/TidepaneSaver", "--wallpaper"}};
    ASSERT_TRUE(InstallAutostartEntry(entry));

    const auto path = Folder() + "/tidepane-wallpaper.desktop";
    EXPECT_EQ(AutostartEntryPath("tidepane-wallpaper"), path);
    EXPECT_TRUE(HasAutostartEntry("tidepane-wallpaper"));
    const auto text = FileText(path);
    // rfind with start position 0 only matches at the beginning, so this checks that the file
    // opens with the group header.
    EXPECT_EQ(text.rfind("[Desktop Entry]\n", 0), 0u) << text;
    EXPECT_NE(text.find("\nType=Application\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nExec=/usr/bin/TidepaneSaver --wallpaper\n"), std::string::npos) << text;

    ASSERT_TRUE(RemoveAutostartEntry("tidepane-wallpaper"));
    EXPECT_FALSE(HasAutostartEntry("tidepane-wallpaper"));
    // Removing an entry that is already gone still reports success.
    EXPECT_TRUE(RemoveAutostartEntry("tidepane-wallpaper")) << "a missing entry is no failure";
}

TEST_F(XdgAutostartFolder, NamesOutsideTheFolderAndUnwritableFoldersAreRefused) {
    // An empty name, a parent step or a slash would leave the autostart folder, so no path is
    // built and nothing is written.
    for (const char* name : {"", "..", "../evil", "a/b"}) {
        EXPECT_EQ(AutostartEntryPath(name), "") << name;
        EXPECT_FALSE(InstallAutostartEntry({name, "t", "c", {"true"}})) << name;
    }
    // "../evil" would have landed beside the autostart folder, directly in the temporary home.
    EXPECT_FALSE(std::filesystem::exists(home_.path().toStdString() + "/evil.desktop"));

    // A plain file with the folder's name makes the folder impossible to create, so the install
    // must fail and name that path in its reason.
    std::ofstream(Folder()) << "a file where the folder should be";
    const auto installed = InstallAutostartEntry({"tidepane-idle", "t", "c", {"true"}});
    ASSERT_FALSE(installed);
    EXPECT_NE(installed.reason().find(Folder()), std::string::npos) << installed.reason();
}

}  // namespace
}  // namespace tidepane
