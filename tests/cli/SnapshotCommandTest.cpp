// Tests of tidepane snapshot: rendering a profile or the current motif into PNG files without
// a display.

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "cli/RunTidepane.h"
#include "support/TestHome.h"

namespace tidepane::testing {
namespace {

// Themes folder shipped in the source tree. Every profile and picture below is taken from it by
// full path, so the expected "motif:" line repeats this prefix.
const std::string kThemes = TIDEPANE_SOURCE_DIR "/resources/themes/";

// Fixture that gives each test its own TestHome as the tool's home, so the settings and output
// files of one test stay apart from another's.
class SnapshotCommand : public ::testing::Test {
protected:
    // Puts "snapshot" in front of the given arguments and runs the tool in the test's home. The
    // vector is taken by value, so the insert changes only this copy.
    ToolRun Snapshot(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "snapshot");
        return RunTidepane(arguments, home.root());
    }
    // Full path of a file name directly inside the test's home. It is used both for --out targets
    // and for files a test writes itself.
    std::string Out(const std::string& name) const { return (home.root() / name).string(); }

    TestHome home;
};

// The same profile, picture, size, 12 frames and seed 5 are rendered twice. The first run writes
// only the final image; the second adds --every 4, which also writes numbered images along the
// way.
TEST_F(SnapshotCommand, RendersAProfileWithItsPictureTheSameEveryTimeWithASeed) {
    const std::vector<std::string> common = {"--profile", kThemes + "jellyfish.mtp", "--picture",
                                             kThemes + "jellyfish.jpg", "--size", "320x180", "--frames", "12",
                                             "--seed", "5"};
    std::vector<std::string> first = common;
    first.insert(first.end(), {"--out", Out("a.png")});
    std::vector<std::string> second = common;
    // With 12 frames and --every 4 the tool writes 12 / 4 = 3 numbered files, b-0001 to b-0003,
    // and b-0003 is the 12th frame. b.png itself still holds the final frame.
    second.insert(second.end(), {"--every", "4", "--out", Out("b.png")});

    const ToolRun run = Snapshot(first);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The timing after "ms/frame: " changes from run to run, so only the prefix up to it is
    // compared.
    EXPECT_TRUE(run.out.starts_with("motif: " + kThemes + "jellyfish.jpg\nframes: 12 at 25 per second, ms/frame: ")) << run.out;
    ASSERT_EQ(Snapshot(second).exitCode, 0);

    const QImage a(QString::fromStdString(Out("a.png")));
    ASSERT_EQ(a.size(), QSize(320, 180));
    // Two separate runs give equal final images. This shows that a fixed seed makes the rendering
    // repeatable and that --every leaves the final frame as it is.
    EXPECT_EQ(a, QImage(QString::fromStdString(Out("b.png"))));
    for (const char* numbered : {"b-0001.png", "b-0002.png", "b-0003.png"}) {
        EXPECT_TRUE(std::filesystem::exists(home.root() / numbered)) << numbered;
    }
    EXPECT_FALSE(std::filesystem::exists(home.root() / "b-0004.png"));
    EXPECT_EQ(QImage(QString::fromStdString(Out("b-0003.png"))), a) << "the 12th frame is the last one";
    // The first numbered frame differs from the last, so the picture does change over the 12
    // frames.
    EXPECT_NE(QImage(QString::fromStdString(Out("b-0001.png"))), a);
}

// When the library is not found, the run must still succeed and render at the asked size. Only a
// message on standard error tells the user.
TEST_F(SnapshotCommand, WithoutTheRenderLibraryTheMessageNamesItAndTheFramesGoOn) {
    // A copy of the tool in a folder of its own finds no render library anywhere.
    const std::filesystem::path alone = home.root() / "alone";
    std::filesystem::create_directories(alone);
    std::filesystem::copy_file(TIDEPANE_BINARY_DIR "/bin/tidepane", alone / "tidepane");
    const std::vector<std::string> arguments = {"snapshot", "--profile", kThemes + "snow-birches.mtp", "--picture",
                                                kThemes + "snow-birches.jpg", "--size", "160x100", "--frames", "30",
                                                "--seed", "3", "--out", Out("alone.png")};
    // The third argument runs this lone copy instead of the tool in the build folder.
    const ToolRun run = RunTidepane(arguments, home.root(), (alone / "tidepane").string());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("The render library libTidepaneRender.so could not be loaded"), std::string::npos)
        << run.err;
    EXPECT_EQ(QImage(QString::fromStdString(Out("alone.png"))).size(), QSize(160, 100));
}

TEST_F(SnapshotCommand, AProfileWithoutAFrameRateRunsAtTwentyFramesPerSecond) {
    // A profile written on the spot with two paths and an effect but no frame-rate entry. The
    // report must then give 20 per second.
    std::ofstream(Out("paths.mtp")) << "[Path]\nPoints=100,100;900,100;900,800\n[Path1]\nEffect=Ripple\n";
    const ToolRun run = Snapshot({"--profile", Out("paths.mtp"), "--picture", kThemes + "lake-dusk.jpg", "--size",
                                  "64x48", "--frames", "2", "--out", Out("paths.png")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The search starts at a line break because the motif line comes first in the output.
    EXPECT_NE(run.out.find("\nframes: 2 at 20 per second, "), std::string::npos) << run.out;
}

// The picture path points at a file that is never created in the home.
TEST_F(SnapshotCommand, MissingPictureRendersTheBackgroundColourAndSaysSo) {
    const ToolRun run = Snapshot({"--profile", kThemes + "jellyfish.mtp", "--picture", Out("gone.jpg"), "--size",
                                  "320x240", "--seed", "1", "--out", Out("empty.png")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Standard error names the absent file, yet the exit status is still 0.
    EXPECT_NE(run.err.find("gone.jpg"), std::string::npos) << run.err;
    const QImage image(QString::fromStdString(Out("empty.png")));
    ASSERT_EQ(image.size(), QSize(320, 240));
    // The default background colour is black; bubbles and the logo take a few pixels.
    int black = 0;
    for (int y = 0; y < image.height(); ++y) {
        // Masking with 0xFFFFFF compares only red, green and blue, so a pixel counts as black
        // whatever its alpha byte holds.
        for (int x = 0; x < image.width(); ++x) black += (image.pixel(x, y) & 0xFFFFFF) == 0 ? 1 : 0;
    }
    // At least 80% must be black. For 320x240 that is 76800 * 8 / 10 = 61440 pixels, which leaves
    // the rest for bubbles and the logo.
    EXPECT_GT(black, image.width() * image.height() * 8 / 10);
}

TEST_F(SnapshotCommand, WithoutAProfileRendersTheCurrentMotif) {
    // Without --profile and --picture the tool renders the motif the home's settings hold. Even a
    // fresh home must give an image of the asked size.
    const ToolRun run = Snapshot({"--size", "32x24", "--out", Out("current.png")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(QImage(QString::fromStdString(Out("current.png"))).size(), QSize(32, 24));
}

// The installation is set up inside the test home: the themes are copied into its machine folder
// and the machine defaults are imported into the settings store before the first snapshot.
TEST_F(SnapshotCommand, FirstSnapshotInAFreshHomeShowsTheInstallationsDefaultMotif) {
    const std::filesystem::path machine = home.machineFolder();
    std::filesystem::copy(kThemes, machine / "Themes", std::filesystem::copy_options::recursive);
    std::string reg = ReadWholeFile(TIDEPANE_SOURCE_DIR "/resources/machine-defaults.reg");
    const std::string placeholder = "@TIDEPANE_MACHINE_FOLDER@";
    // Only the first occurrence of the placeholder is replaced. The template must contain it,
    // because replace throws std::out_of_range for a position of npos.
    reg.replace(reg.find(placeholder), placeholder.size(), machine.string());
    std::ofstream(home.root() / "machine.reg") << reg;
    // "reg import" loads the edited file, so the machine settings point at the copied themes.
    ASSERT_EQ(RunTidepane({"reg", "import", (home.root() / "machine.reg").string()}, home.root()).exitCode, 0);

    const ToolRun run = Snapshot({"--size", "320x200", "--seed", "3", "--out", Out("first.png")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The expected motif path lies under the home's Documents folder, not under the machine folder
    // the themes were copied into.
    const std::string drawn = (home.root() / "Documents" / "korvani tidepane" / "lake-dusk.jpg").string();
    EXPECT_TRUE(run.out.starts_with("motif: " + drawn + "\n")) << run.out;
    // No "cannot load" message on standard error means the picture itself was found and read.
    EXPECT_EQ(run.err.find("cannot load"), std::string::npos) << run.err;
    // The lake's picture, not the black of a missing one: the upper half shows the sky.
    const QImage shot(QString::fromStdString(Out("first.png")));
    // The source picture is stretched to the shot's size with smooth scaling. A tolerance of 12
    // per channel allows for small differences between this scaling and the tool's.
    const QImage lake = QImage(QString::fromStdString(kThemes + "lake-dusk.jpg"))
                            .scaled(shot.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Point (300, 60) lies in the upper third of the 320x200 shot, where the comment expects sky.
    const QRgb shown = shot.pixel(300, 60);
    const QRgb expected = lake.pixel(300, 60);
    EXPECT_NEAR(qRed(shown), qRed(expected), 12);
    EXPECT_NEAR(qGreen(shown), qGreen(expected), 12);
    EXPECT_NEAR(qBlue(shown), qBlue(expected), 12);
}

TEST_F(SnapshotCommand, BadOptionsPrintTheUsage) {
    // Every entry must give status 2 and the snapshot usage on standard error. The entries cover:
    // no arguments; no --out or an --out without a value; a size with a zero side or without
    // numbers; zero frames; a negative --every; a profile without a picture; a seed that is not a
    // number; and "--colour red".
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"--size", "320x180"},                                      // no --out
        {"--size", "0x10", "--out", "x.png"},
        {"--size", "wide", "--out", "x.png"},
        {"--frames", "0", "--out", "x.png"},
        {"--frames", "2", "--every", "-1", "--out", "x.png"},
        {"--profile", "only.mtp", "--out", "x.png"},               // a profile needs its picture
        {"--seed", "abc", "--out", "x.png"},
        {"--colour", "red", "--out", "x.png"},
        {"--out"},
    };
    for (const auto& arguments : bad) {
        const ToolRun run = Snapshot(arguments);
        EXPECT_EQ(run.exitCode, 2) << ::testing::PrintToString(arguments);
        EXPECT_NE(run.err.find("tidepane snapshot"), std::string::npos);
    }
}

// The output folder does not exist, so writing fails. This gives status 1, not the 2 of bad
// options, together with "cannot write".
TEST_F(SnapshotCommand, UnwritableOutputFails) {
    const ToolRun run = Snapshot({"--size", "16x16", "--out", Out("no-folder/x.png")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("cannot write"), std::string::npos) << run.err;
}

// Each name holds a byte that is not valid UTF-8. Every file, including the -0001 and -0002 ones
// made from it, must appear under exactly those bytes.
TEST_F(SnapshotCommand, FileNamesThatAreNotUtf8AreWrittenUnderTheirOwnBytes) {
    for (const char* name : {"\xfc.png", "\xfd.png"}) {
        // Two frames with --every 1 give two numbered files besides the main one, so each name
        // yields three files.
        const ToolRun run = Snapshot({"--size", "16x16", "--frames", "2", "--every", "1", "--out", Out(name)});
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }
    std::set<std::string> written;
    // Only files ending in .png are collected, so any other files in the home are ignored.
    for (const auto& entry : std::filesystem::directory_iterator(home.root())) {
        if (entry.path().extension() == ".png") written.insert(entry.path().filename().string());
    }
    EXPECT_EQ(written, (std::set<std::string>{"\xfc.png", "\xfc-0001.png", "\xfc-0002.png", "\xfd.png",
                                              "\xfd-0001.png", "\xfd-0002.png"}));
}

}  // namespace
}  // namespace tidepane::testing
