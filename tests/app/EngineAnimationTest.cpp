// The display window over the real engine: pictures that are missing or go away while the
// screen saver runs.

#include "app/EngineAnimation.h"
#include "app/MainForm.h"
#include "music/FakeMediaDevice.h"
#include "music/Sound.h"
#include "settings/program/FirstRunSetup.h"
#include "settings/store/RegistryFunctions.h"
#include "settings/program/SettingsProg.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace tidepane {
namespace {

namespace fs = std::filesystem;

// Folder of theme pictures and their .mtp files, taken from the source tree named by
// TIDEPANE_SOURCE_DIR, so the tests use real pictures rather than generated ones.
const fs::path kThemes = fs::path(TIDEPANE_SOURCE_DIR) / "resources" / "themes";

// Members are declared in dependency order, so form, which holds the animation and the sound, is
// destroyed before them, and home outlives all of them.
class EngineAnimationTest : public ::testing::Test {
protected:
    void Store(const char* name, const std::string& value) {
        // ASSERT_TRUE inside a void helper returns only from the helper, so a failed write is
        // reported but the calling test goes on.
        ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, name, value));
    }

    // The application window at 320 × 200, after its first frame and the fade-in.
    MainForm& Start() {
        // Replaces any earlier form, so each call starts from a freshly built window that reads
        // the stored settings anew.
        form = std::make_unique<MainForm>(animation, sound);
        form->PlaceApplicationWindow(QRect(50, 50, 320, 200));
        form->StartScreenSaver(ViewMode::Window, true);
        ShowNextFrame();
        return *form;
    }
    void ShowNextFrame() {
        form->AnimationTimer_Timer();
        // At 20 ms a fade-in tick takes a step of 10, so 26 ticks bring the cover from 255 to 0;
        // the bound of 100 only stops a fade that never ends.
        for (int i = 0; i < 100 && form->Cover().IsOpen(); ++i) form->Cover().FadeInTimer_Timer(20);
    }
    // Grabs the whole window and reads one pixel in client coordinates of the 320 × 200 area.
    QColor Shown(int x, int y) { return form->grab().toImage().pixelColor(x, y); }

    static bool Close(const QColor& a, const QColor& b) {
        // Each channel may differ by up to 29, so scaling and blending do not fail a check; (250,
        // 10, 5) counts as close to (255, 0, 0).
        return std::abs(a.red() - b.red()) < 30 && std::abs(a.green() - b.green()) < 30 &&
               std::abs(a.blue() - b.blue()) < 30;
    }

    testing::TestHome home;
    EngineAnimation animation;
    Sound sound{std::make_unique<testing::FakeMediaDevice>()};
    std::unique_ptr<MainForm> form;
};

TEST_F(EngineAnimationTest, MissingPictureShowsTheBackgroundColourAndRuns) {
    // The picture path points into the test home, where no such file is ever made.
    Store("BackgroundImage", (home.root() / "gone.jpg").string());
    Store("ColorBackground", "255");
    MainForm& f = Start();
    // Five more ticks prove that the missing picture does not stop the animation.
    for (int i = 0; i < 5; ++i) f.AnimationTimer_Timer();
    EXPECT_TRUE(f.IsRunning());
    // The test expects colour value 255 to show as pure red near the lower right corner of the
    // canvas.
    EXPECT_EQ(Shown(280, 150), QColor(255, 0, 0));
}

TEST_F(EngineAnimationTest, MotifFolderThatDisappearsKeepsTheCurrentMotif) {
    const fs::path folder = MotifFolder();
    fs::create_directories(folder);
    for (const char* name : {"lake-dusk.jpg", "lake-dusk.mtp", "coffee-cup.jpg", "coffee-cup.mtp"}) {
        fs::copy_file(kThemes / name, folder / name);
    }
    Store("BackgroundImage", (folder / "lake-dusk.jpg").string());
    Store("SortBackground", "1");
    Store("RestartSec", "60");
    Store("ColorBackground", "255");
    MainForm& f = Start();
    const QColor sky = Shown(280, 60);
    // The sky differing from the red background proves that the lake picture loaded, so the later
    // check really compares against the picture.
    ASSERT_FALSE(Close(sky, QColor(255, 0, 0))) << "the lake's sky shows";

    // The folder goes away while the motif runs; the next-motif choice must then keep the picture
    // already shown instead of falling back to the background colour.
    fs::remove_all(folder);
    f.MenuChoice(MainForm::MenuNextMotif);
    ShowNextFrame();
    EXPECT_TRUE(f.IsRunning());
    EXPECT_TRUE(Close(Shown(280, 60), sky)) << "the lake stays";
}

}  // namespace
}  // namespace tidepane
