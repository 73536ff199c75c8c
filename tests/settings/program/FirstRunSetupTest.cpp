/*
 * Checks FirstRunSetup, which copies the sample files from the install folder's Themes folder into
 * the user's motif folder and takes the machine-wide settings tree over into the user's registry.
 * Each test starts from the fixture's machine values and a Themes folder holding one picture and
 * one motif. It runs the setup once or twice, then reads back files and user values. The optional
 * callbacks count how often the window is shown and closed and collect the reason shown when the
 * folder cannot be made. The tests expect a later run to copy again only when the machine's
 * VersionThemes changed or the motif folder is gone.
 */
#include "settings/program/FirstRunSetup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "settings/store/RegistryFunctions.h"
#include "support/TestHome.h"

namespace tidepane {
namespace {

namespace fs = std::filesystem;

// Machine-wide and per-user roots; the settings subkeys under each are where the defaults are
// copied from and to.
const std::string kMachine = "HKEY_LOCAL_MACHINE\\Software\\korvani\\tidepane";
const std::string kMachineSettings = kMachine + "\\settings";
const std::string kUser = "HKEY_CURRENT_USER\\Software\\korvani\\tidepane";
const std::string kUserSettings = kUser + "\\Settings";

// Binary mode keeps line ends as given, and the temporary stream closes at the end of the
// statement, so the file is complete before anything reads it.
void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Returns the whole file as bytes; a file that cannot be opened gives an empty range and so an
// empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A machine folder with a small sample set and machine-wide defaults that hold one area of
// every kind, plus values the setup must leave behind.
class FirstRunSetupTest : public ::testing::Test {
protected:
    // InstallDir points at the fixture's machine folder, so the setup finds Themes there;
    // WavePhase, BubbleCount, DeleteBubble and the Text1 area are machine values that the first
    // test expects to stay behind.
    void SetUp() override {
        fs::create_directories(themes_);
        WriteFile(themes_ / "lake.jpg", "lake picture");
        WriteFile(themes_ / "lake.mtp", "[Path]\r\nPoints=0,0;10,0;10,10\r\n");
        // The machine-wide values in one transaction, which is far quicker than one each.
        ASSERT_TRUE(WriteRegistryTree({
            {kMachine, {{"InstallDir", home_.machineFolder().string()}, {"VersionThemes", "1"}}},
            {kMachineSettings,
             {{"BackgroundImage", "lake.jpg"},
              {"PathPoints", "0,0;10,0;10,10"},
              {"PathPoints15", "5,5;20,5;20,20"},
              {"WaveAmp", "3"},
              {"WaveCount", "8"},
              {"WaveDirection", "1"},
              {"WaveFreq", "36"},
              {"WaveAsc", "12"},
              {"Framerate", "25"},
              {"WavePhase", "7"},
              {"BubbleCount", "99"},
              {"Language", "2"},
              {"MaximizeBackground", "1"},
              {"RandomizeBackground", "0"},
              {"RestartSec", "60"}}},
            {kMachineSettings + "\\Path1", {{"Effect", "Ripple"}, {"Freq", "44"}, {"Phase", "3"}}},
            {kMachineSettings + "\\Path2", {{"Effect", "Bubble"}, {"Lifetime", "120"}, {"DirectionGravity", "0"}}},
            {kMachineSettings + "\\Path3", {{"Effect", "Smoke"}, {"Type", "2"}}},
            {kMachineSettings + "\\Path4", {{"Effect", "Delete"}, {"DeleteBubble", "0"}}},
            {kMachineSettings + "\\Snow", {{"Amount", "900"}, {"Turbulence", "5"}}},
            {kMachineSettings + "\\Text1", {{"Text", "not copied"}}},
        }));
    }

    // A fatal assertion in a void helper ends only this helper, not the calling test.
    static void Machine(const std::string& key, const std::string& name, const std::string& text) {
        ASSERT_TRUE(WriteRegistryValue(key, name, text));
    }
    // The tests treat an empty result as a value that does not exist in the user's tree.
    static std::string User(const std::string& key, const std::string& name) {
        return ReadRegistryValue(key, name);
    }

    // Where the tests expect the samples to land: a folder under Documents in the fake home.
    fs::path MotifFolder() const { return home_.root() / "Documents" / "korvani tidepane"; }
    // The full path the setup should store as BackgroundImage, built from the copy of the picture
    // the machine names.
    std::string DefaultPicture() const { return (MotifFolder() / "lake.jpg").string(); }

    // Declared before themes_ so it is constructed first, since themes_ is initialised from it.
    testing::TestHome home_;
    fs::path themes_ = home_.machineFolder() / "Themes";
};

// A value written under UpdatePanel beforehand must be empty afterwards, so the first run also
// clears it.
TEST_F(FirstRunSetupTest, FirstStartCopiesTheSamplesAndTakesOverTheDefaults) {
    ASSERT_TRUE(WriteRegistryValue(kUser + "\\UpdatePanel", "LastUpdate", "01.12.2026"));

    FirstRunSetup();

    // The library's MotifFolder ends in a slash, so the expected text adds one to the fixture's
    // path.
    EXPECT_EQ(tidepane::MotifFolder(), MotifFolder().string() + "/");
    EXPECT_EQ(ReadFile(MotifFolder() / "lake.jpg"), "lake picture");
    EXPECT_TRUE(fs::exists(MotifFolder() / "lake.mtp"));
    EXPECT_EQ(User(kUser, "VersionThemes"), "1");
    EXPECT_EQ(User(kUser + "\\UpdatePanel", "LastUpdate"), "");
    // The machine holds only the bare name lake.jpg; the user gets the full path of the copied
    // picture.
    EXPECT_EQ(User(kUserSettings, "BackgroundImage"), DefaultPicture());

    // Every value expected after the run; an empty expectation means the value must not exist for
    // the user.
    const struct {
        std::string key, name, expected;
    } copied[] = {
        {kUserSettings, "PathPoints", "0,0;10,0;10,10"},
        {kUserSettings, "PathPoints15", "5,5;20,5;20,20"},
        {kUserSettings, "WaveAmp", "3"},
        {kUserSettings, "WaveCount", "8"},
        {kUserSettings, "WaveDirection", "1"},
        {kUserSettings, "WaveFreq", "36"},
        {kUserSettings, "WaveAsc", "12"},
        {kUserSettings, "Framerate", "25"},
        {kUserSettings, "Language", "2"},
        {kUserSettings, "MaximizeBackground", "1"},
        {kUserSettings, "RestartSec", "60"},
        {kUserSettings + "\\Path1", "Effect", "Ripple"},
        {kUserSettings + "\\Path1", "Freq", "44"},
        {kUserSettings + "\\Path1", "Phase", "3"},
        {kUserSettings + "\\Path2", "Effect", "Bubble"},
        {kUserSettings + "\\Path2", "Lifetime", "120"},
        {kUserSettings + "\\Path2", "DirectionGravity", "0"},
        {kUserSettings + "\\Path3", "Effect", "Smoke"},
        {kUserSettings + "\\Path3", "Type", "2"},
        {kUserSettings + "\\Path4", "Effect", "Delete"},
        {kUserSettings + "\\Snow", "Amount", "900"},
        {kUserSettings + "\\Snow", "Turbulence", "5"},
        // Values that are not part of the installation's defaults stay missing.
        {kUserSettings, "WavePhase", ""},
        {kUserSettings, "BubbleCount", ""},
        {kUserSettings + "\\Path4", "DeleteBubble", ""},
        {kUserSettings + "\\Text1", "Text", ""},
    };
    // Key and name go into the failure message so a mismatch names the value.
    for (const auto& value : copied) {
        EXPECT_EQ(User(value.key, value.name), value.expected) << value.key << " " << value.name;
    }
}

// The user's PathPoints2 and Path1/Count have no machine counterpart and read empty afterwards,
// while Path2/Effect takes the machine's Bubble.
TEST_F(FirstRunSetupTest, EmptyMachineValuesOverwriteTheUsersOwn) {
    // The user's record has subkeys, so the plain deletion keeps it; the copy still replaces
    // what it covers, and a value missing on the machine becomes empty.
    ASSERT_TRUE(WriteRegistryValue(kUserSettings, "PathPoints2", "1,1;2,2;3,3"));
    ASSERT_TRUE(WriteRegistryValue(kUserSettings + "\\Path1", "Count", "17"));
    ASSERT_TRUE(WriteRegistryValue(kUserSettings + "\\Path2", "Effect", "Smoke"));

    FirstRunSetup();

    EXPECT_EQ(User(kUserSettings, "PathPoints2"), "");
    EXPECT_EQ(User(kUserSettings + "\\Path1", "Count"), "");
    EXPECT_EQ(User(kUserSettings + "\\Path2", "Effect"), "Bubble");
}

// Same VersionThemes and an existing motif folder: the second run copies no file and keeps the
// user's picture.
TEST_F(FirstRunSetupTest, LaterStartWithTheSameSamplesChangesNothing) {
    FirstRunSetup();
    // Removing one sample shows whether the run copies the set again.
    fs::remove(MotifFolder() / "lake.mtp");
    ASSERT_TRUE(WriteRegistryValue(kUserSettings, "BackgroundImage", "/pictures/mine.jpg"));
    int shown = 0;
    int closed = 0;

    // The first callback counts shows and the second closes; the reason callback is left empty.
    FirstRunSetup({[&] { ++shown; }, [&] { ++closed; }, {}});

    EXPECT_FALSE(fs::exists(MotifFolder() / "lake.mtp"));
    EXPECT_EQ(User(kUserSettings, "BackgroundImage"), "/pictures/mine.jpg");
    // No window appears on this run, yet the close callback still runs once.
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(closed, 1);
}

// Raising the machine's VersionThemes to 2 makes the run copy the new river picture, keep the
// user's edited lake.mtp and take the machine defaults over again.
TEST_F(FirstRunSetupTest, NewSampleSetIsCopiedWithoutOverwritingTheUsersFiles) {
    FirstRunSetup();
    WriteFile(MotifFolder() / "lake.mtp", "edited by the user");
    ASSERT_TRUE(WriteRegistryValue(kUserSettings, "BackgroundImage", "/pictures/mine.jpg"));
    ASSERT_TRUE(WriteRegistryValue(kUserSettings, "Language", "1"));
    WriteFile(themes_ / "river.jpg", "river picture");
    Machine(kMachine, "VersionThemes", "2");

    FirstRunSetup();

    EXPECT_EQ(ReadFile(MotifFolder() / "lake.mtp"), "edited by the user");
    EXPECT_EQ(ReadFile(MotifFolder() / "river.jpg"), "river picture");
    EXPECT_EQ(User(kUser, "VersionThemes"), "2");
    EXPECT_EQ(User(kUserSettings, "BackgroundImage"), DefaultPicture());
    // Language returns to the machine's 2: user files are kept, but user settings are overwritten.
    EXPECT_EQ(User(kUserSettings, "Language"), "2");
}

// With the folder deleted but the version unchanged, the run copies the samples again, shows the
// window once and resets BackgroundImage.
TEST_F(FirstRunSetupTest, DeletedMotifFolderComesBackWithTheDefaults) {
    FirstRunSetup();
    fs::remove_all(MotifFolder());
    ASSERT_TRUE(WriteRegistryValue(kUserSettings, "BackgroundImage", "/pictures/mine.jpg"));
    int shown = 0;

    FirstRunSetup({[&] { ++shown; }, {}, {}});

    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(fs::exists(MotifFolder() / "lake.jpg"));
    EXPECT_EQ(User(kUserSettings, "BackgroundImage"), DefaultPicture());
}

// A plain file where the motif folder belongs makes its creation fail; the reason handed to the
// third callback must contain the folder's path.
TEST_F(FirstRunSetupTest, AMotifFolderThatCannotBeCreatedIsShownInTheWindow) {
    fs::create_directories(MotifFolder().parent_path());
    WriteFile(MotifFolder(), "a file where the folder belongs");
    std::vector<std::string> shownReasons;
    int closed = 0;

    FirstRunSetup({[] {}, [&] { ++closed; }, [&](const std::string& reason) { shownReasons.push_back(reason); }});

    ASSERT_EQ(shownReasons.size(), 1u);
    EXPECT_NE(shownReasons[0].find(MotifFolder().string()), std::string::npos) << shownReasons[0];
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(User(kUserSettings, "BackgroundImage"), "") << "no defaults without the samples";
}

// Both spellings of InstallDir must lead to Themes, and the last check shows that Themes itself is
// not copied as a subfolder.
TEST_F(FirstRunSetupTest, InstallDirWithOrWithoutTrailingSlashFindsTheSamples) {
    for (const std::string& installDir :
         {home_.machineFolder().string(), home_.machineFolder().string() + "/"}) {
        SCOPED_TRACE(installDir);
        // Each pass starts without a motif folder, so the copy happens again.
        fs::remove_all(MotifFolder());
        Machine(kMachine, "InstallDir", installDir);

        FirstRunSetup();

        EXPECT_TRUE(fs::exists(MotifFolder() / "lake.jpg"));
        EXPECT_FALSE(fs::exists(MotifFolder() / "Themes"));
    }
}

// An InstallDir with no Themes folder, or an empty one, shows no window and makes no motif folder.
// The close callback still runs once, and the user's VersionThemes still becomes the machine's 1.
TEST_F(FirstRunSetupTest, WithoutSamplesNothingIsCopiedAndNoWindowShows) {
    const struct {
        const char* what;
        std::string installDir;
    } cases[] = {
        {"install folder without Themes", (home_.root() / "elsewhere").string()},
        {"no install folder", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Machine overwrites InstallDir, so the second case runs in the same home right after the
        // first.
        Machine(kMachine, "InstallDir", c.installDir);
        int shown = 0;
        int closed = 0;

        FirstRunSetup({[&] { ++shown; }, [&] { ++closed; }, {}});

        EXPECT_EQ(shown, 0);
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(fs::exists(MotifFolder()));
        EXPECT_EQ(User(kUserSettings, "BackgroundImage"), "");
        EXPECT_EQ(User(kUser, "VersionThemes"), "1");
    }
}

}  // namespace
}  // namespace tidepane
