// Scene setup and background composition with real pictures.

#include "engine/EngineFixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/Graphics.h"
#include "engine/SlideShow.h"
#include "settings/store/RegistryFunctions.h"
#include "settings/program/RunOverrides.h"

namespace tidepane::testing {
namespace {

using SceneSetup = EngineFixture;

TEST_F(SceneSetup, ProportionalPictureIsCentredOnTheBackgroundColour) {
    prog.m_MaximizeBackground = false;
    // The 160 x 40 picture has a ratio of 4, wider than the canvas, so the width limits it: scaled
    // by 2 to 320 x 80. The expected top of 80 is (240 - 80) / 2 on a 240-high canvas.
    prog.m_BackgroundImage = WritePicture("wide.png", 160, 40);  // fits the width: 320 x 80 at y = 80
    Engine& e = Start();
    EXPECT_EQ(e.PictureLoadProblem(), PictureProblem::None);
    EXPECT_EQ(e.scene().PictureWidth, 320);
    EXPECT_EQ(e.scene().PictureHeight, 80);
    EXPECT_EQ(e.scene().PictureTop, 80);
    const PixelArray& background = e.BackgroundPixels();
    // Rows 10 and 230 lie above and below the picture band of rows 80..159, while 160,120 lies
    // inside it.
    EXPECT_EQ(Rgb(background, 10, 10), 0x996633U) << "above the picture: the background colour";
    EXPECT_EQ(Rgb(background, 10, 230), 0x996633U);
    EXPECT_NE(Rgb(background, 160, 120), 0x996633U) << "the picture itself";
}

// Without a picture, the picture size becomes the canvas, so the area placed at 40,40 keeps its
// box at X 40.
TEST_F(SceneSetup, MissingPictureShowsTheColourAndPlacesAreasOnTheCanvas) {
    prog.m_MaximizeBackground = false;
    prog.m_BackgroundImage = (home.root() / "gone.jpg").string();
    Area(1, "Bubble", 40, 40, 80, 80);
    Engine& e = Start();
    EXPECT_EQ(e.PictureLoadProblem(), PictureProblem::Missing);
    EXPECT_EQ(e.scene().PictureWidth, Width);
    EXPECT_EQ(e.scene().PictureHeight, Height);
    EXPECT_EQ(e.scene().AreaBoxes.at(1).X, 40);
    const PixelArray& background = e.BackgroundPixels();
    // Every 17th row and 13th column give a sparse grid over the whole canvas; ASSERT stops at the
    // first wrong pixel instead of reporting thousands.
    for (int y = 0; y < Height; y += 17) {
        for (int x = 0; x < Width; x += 13) ASSERT_EQ(Rgb(background, x, y), 0x996633U) << x << "," << y;
    }
}

TEST_F(SceneSetup, UndecodablePictureIsReportedAndRecovered) {
    const std::string broken = (home.root() / "broken.png").string();
    // Plain text with a picture extension has to be found out by decoding, not by its name.
    std::ofstream(broken) << "not a picture";
    prog.m_BackgroundImage = broken;
    Engine& e = Start();
    EXPECT_EQ(e.PictureLoadProblem(), PictureProblem::NotAPicture);
    EXPECT_EQ(e.scene().PictureWidth, Width);
    EXPECT_EQ(Rgb(e.BackgroundPixels(), 0, 0), 0x996633U);
}

// The trace file named by TIDEPANE_TRACE is set before Start and removed after it, so later tests
// in the same process do not trace.
TEST_F(SceneSetup, TracesItsSteps) {
    const auto file = home.root() / "trace.log";
    ::setenv("TIDEPANE_TRACE", file.c_str(), 1);
    Start();
    ::unsetenv("TIDEPANE_TRACE");
    std::ifstream in(file);
    std::vector<std::string> messages;
    // Everything up to the first ": " of each line is dropped, keeping only the message for
    // comparison.
    for (std::string line; std::getline(in, line);) messages.push_back(line.substr(line.find(": ") + 2));
    const std::vector<std::string> expected = {"SetGlobalSettings started", "got global settings",
                                               "got global factors", "got global pathpoints",
                                               "got global bounding points", "got global original path points",
                                               "SetGlobalSettings finished"};
    // The comparison is exact, so the order of the steps and the absence of other messages are
    // both checked.
    EXPECT_EQ(messages, expected);
}

TEST_F(SceneSetup, SlideShowLoadsTheProfileOfEachChosenPicture) {
    const std::string folder = MotifFolder();
    std::filesystem::create_directories(folder);
    // Profiles a and b store frame rates 11 and 12, which tell the two motifs apart.
    for (const auto& [name, rate] : {std::pair{"a", 11}, std::pair{"b", 12}}) {
        std::filesystem::copy_file(prog.m_BackgroundImage, folder + name + ".png");
        std::ofstream(folder + name + ".mtp") << "[Animation]\nFramerate=" << rate << "\n";
    }
    // c's profile has paths but no [Animation], d's is empty.
    std::filesystem::copy_file(prog.m_BackgroundImage, folder + "c.png");
    std::ofstream(folder + "c.mtp") << "[Path]\nPoints=100,100;900,100;900,800\n[Path1]\nEffect=Ripple\n";
    std::filesystem::copy_file(prog.m_BackgroundImage, folder + "d.png");
    // Flushing the temporary stream leaves an empty file.
    std::ofstream(folder + "d.mtp").flush();
    prog.m_ChangeBackground = true;
    prog.m_SortBackground = true;
    // The engine is built here instead of through Start, so that one engine keeps the current
    // motif across the start calls below.
    engine = std::make_unique<Engine>(graphics, clock, random);
    const auto start = [this] {
        engine->SizeCanvas(Width, Height);
        engine->SetGlobalSettings(ViewMode::Window, &prog, nullptr, nullptr);
    };
    start();
    EXPECT_EQ(engine->values().BackgroundImage, folder + "a.png");
    EXPECT_EQ(engine->scene().FrameRate, 11);
    // NextMotif alone does not load anything; the next start applies b.
    engine->NextMotif();
    start();
    EXPECT_EQ(engine->values().BackgroundImage, folder + "b.png");
    EXPECT_EQ(engine->scene().FrameRate, 12);
    start();  // a new window size keeps the motif
    EXPECT_EQ(engine->values().BackgroundImage, folder + "b.png");

    // Without a stored frame rate a motif runs at the editor's design rate.
    for (const std::string name : {"c", "d"}) {
        engine->NextMotif();
        start();
        EXPECT_EQ(engine->values().BackgroundImage, folder + name + ".png");
        EXPECT_EQ(engine->scene().FrameRate, 20) << name;
    }
}

TEST_F(SceneSetup, SettingsOfTheCommandLineReplaceTheStoredOnes) {
    // The motif runs at 25 frames per second, from the record or (in a slide show) its profile.
    std::ofstream(home.root() / "motif.mtp") << "[Animation]\nFramerate=25\n";
    const std::string settings(kSettingsKeyPath);
    // All three cases share these stored values; each case then rewrites its own names on top of
    // them.
    ASSERT_TRUE(WriteRegistryTree({{settings,
                                    {{"BackgroundImage", prog.m_BackgroundImage},
                                     {"BackgroundSound", "/music/song.mp3"},
                                     {"Framerate", "25"}}}}));
    // Each case lists the values it stores, the overrides it passes, and the expected slide-show
    // state, seconds per motif, music and frame rate.
    const struct {
        const char* what;
        std::map<std::string, std::string> stored;
        RunOverrides overrides;
        bool slideShow;
        int restartSec;
        const char* music;
        int frameRate;
    } cases[] = {
        {"nothing given", {{"SortBackground", "1"}, {"RestartSec", "30"}}, {}, true, 30, "/music/song.mp3", 25},
        {"slide show on, no seconds stored", {{"SortBackground", "0"}, {"RestartSec", ""}}, {true, {}, false, 40},
         true, kDefaultSecondsPerMotif, "", 40},
        {"slide show off", {{"SortBackground", "1"}, {"RestartSec", "30"}}, {false, 45, true, {}}, false, 45,
         "/music/song.mp3", 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Values are written over the same key case by case, so each case replaces the values of
        // the previous case for the names it lists.
        for (const auto& [name, value] : c.stored) ASSERT_TRUE(WriteRegistryValue(settings, name, value));
        // A fresh engine per case keeps overrides and state from an earlier case out.
        engine = std::make_unique<Engine>(graphics, clock, random);
        engine->SetRunOverrides(c.overrides);
        engine->SizeCanvas(Width, Height);
        // No settings object is passed, so the expectations rest on the stored values written
        // above and on the overrides.
        engine->SetGlobalSettings(ViewMode::FullScreen, nullptr, nullptr, nullptr);
        // The slide show counts as on when either random or sorted order is set.
        EXPECT_EQ(engine->values().RandomizeBackground || engine->values().SortBackground, c.slideShow);
        EXPECT_EQ(engine->values().RestartSec, c.restartSec);
        EXPECT_EQ(engine->values().BackgroundSound, c.music);
        EXPECT_EQ(engine->scene().FrameRate, c.frameRate);
    }
}

TEST_F(SceneSetup, SlideShowFindsMotifsWhateverTheirNamesAreMadeOf) {
    const std::string folder = MotifFolder();
    std::filesystem::create_directories(folder);
    // In listing order. The profile extension matches in any case, and a name that is not
    // UTF-8 (Latin-1 "été", as an older file system gives it) is used as its bytes.
    const struct {
        std::string picture;
        std::string profile;
        int rate;
    } motifs[] = {{"UPPER.PNG", "UPPER.MTP", 12}, {"\xe9t\xe9.png", "\xe9t\xe9.mtp", 13}};
    for (const auto& motif : motifs) {
        std::filesystem::copy_file(prog.m_BackgroundImage, folder + motif.picture);
        std::ofstream(folder + motif.profile) << "[Animation]\nFramerate=" << motif.rate << "\n";
    }
    prog.m_ChangeBackground = true;
    prog.m_SortBackground = true;
    engine = std::make_unique<Engine>(graphics, clock, random);
    for (const auto& motif : motifs) {
        // NextMotif runs before every motif but the first; comparing with the array start finds
        // the first.
        if (&motif != motifs) engine->NextMotif();
        engine->SizeCanvas(Width, Height);
        engine->SetGlobalSettings(ViewMode::Window, &prog, nullptr, nullptr);
        EXPECT_EQ(engine->values().BackgroundImage, folder + motif.picture);
        EXPECT_EQ(engine->PictureLoadProblem(), PictureProblem::None) << motif.picture;
        EXPECT_EQ(engine->scene().FrameRate, motif.rate) << motif.profile;
    }
}

TEST_F(SceneSetup, TextLinesGetTheirLengthFromTheFrameRate) {
    texts.m_Textline1.Text = "Hello";
    texts.m_TextSettings["0"].Duration = 0;
    texts.m_TextSettings["1"].Duration = 10;
    // The line lengths in frames are derived from these durations and this frame rate.
    motive.m_Framerate = 20;
    Engine& e = Start();
    EXPECT_EQ(e.texts().Line(0).MotionFrames, 1) << "a duration of 0 still takes one frame";
    // A width above zero shows the font was measured, which needs the QGuiApplication that lives
    // for the whole test program.
    EXPECT_GT(e.texts().Line(0).TextWidth, 0.0F);
}

}  // namespace
}  // namespace tidepane::testing
