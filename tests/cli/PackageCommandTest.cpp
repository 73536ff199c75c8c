/*
 * Runs "tidepane package" in a fresh test home. It exports a shipped theme profile into a single
 * package file, imports that file and activates it, then exports the current motif again and
 * imports that copy under a new name. A second test checks that wrong argument lists exit with 2,
 * and that a missing package file exits with 1 and names the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli/RunTidepane.h"
#include "settings/program/SettingsProg.h"
#include "settings/store/RegistryFunctions.h"
#include "support/TestHome.h"

namespace tidepane {
namespace {

// Ends with "/" so file names can be appended directly.
const std::string kThemes = TIDEPANE_SOURCE_DIR "/resources/themes/";

class PackageCommandTest : public ::testing::Test {
protected:
    // Puts "package" in front of the caller's words and uses the home root as the scratch folder
    // for captured output.
    testing::ToolRun Run(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), "package");
        return testing::RunTidepane(arguments, home.root());
    }
    std::string PathOf(const std::string& name) const { return (home.root() / name).string(); }

    testing::TestHome home;
};

TEST_F(PackageCommandTest, AProfileTravelsAsOneFileAndBecomesTheCurrentMotif) {
    const testing::ToolRun exported = Run({"export", "--profile", kThemes + "jellyfish.mtp", "--out", PathOf("j.tidepane")});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;

    const testing::ToolRun imported = Run({"import", "--activate", PathOf("j.tidepane")});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    // After "--activate", BackgroundImage points to a copy of the theme picture in a "korvani
    // tidepane" folder, and that copy must match the original byte for byte.
    const std::string picture = ReadRegistryValue(kSettingsKeyPath, "BackgroundImage");
    EXPECT_TRUE(picture.ends_with("/korvani tidepane/jellyfish.jpg")) << picture;
    EXPECT_EQ(testing::ReadWholeFile(picture), testing::ReadWholeFile(kThemes + "jellyfish.jpg"));

    // The current motif, exported again, carries the same picture.
    ASSERT_EQ(Run({"export", "--out", PathOf("again.tidepane")}).exitCode, 0);
    const testing::ToolRun again = Run({"import", PathOf("again.tidepane")});
    EXPECT_EQ(again.exitCode, 0) << again.err;
    // The second import is not activated. Since "jellyfish" already exists, it is stored under the
    // name "jellyfish (2)".
    EXPECT_NE(again.out.find("\"jellyfish (2)\""), std::string::npos) << again.out;
}

TEST_F(PackageCommandTest, WrongWordsShowTheUsageAndBadFilesSayWhy) {
    // Each of these lists must exit with 2: no words at all, export without --out, export with
    // --picture, import with no file or two files, and an unknown verb.
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{}, {"export"}, {"export", "--picture", "x.jpg", "--out", "y"}, {"import"},
          {"import", "a", "b"}, {"send", "x"}}) {
        EXPECT_EQ(Run(words).exitCode, 2) << (words.empty() ? "" : words.front());
    }
    // A missing package file exits with 1 rather than 2, and the message names the file.
    const testing::ToolRun missing = Run({"import", PathOf("missing.tidepane")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("missing.tidepane"), std::string::npos) << missing.err;
}

}  // namespace
}  // namespace tidepane
