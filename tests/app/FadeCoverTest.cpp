/*
 * Tests the fade cover frmFade that lies over the display window, together with the step size from
 * FadeStep and the five-pixel tolerance of MouseMoveTest. Fade ticks are called by hand with a
 * chosen spacing in milliseconds, so the counts and levels do not depend on real timing; only one
 * test lets the real timers run through the Qt event loop. The cover reads its transition colour
 * and language from the registry store when it opens, so each test writes those values before
 * calling Show. Mouse input is mapped to an InputAction, which differs by view mode and by whether
 * a fade has started.
 */
#include "app/FadeCover.h"
#include "app/MouseMoveTest.h"
#include "settings/store/RegistryFunctions.h"
#include "settings/program/SettingsProg.h"
#include "support/TestHome.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace tidepane {
namespace {

using Action = frmFade::InputAction;

// The table pins the step at milliseconds / 4, at least 10 and at most 20, with halves rounded to
// the even number: 50 gives 12.5 to 12, 54 gives 13.5 to 14, and 60 gives 15.
TEST(FadeStepTest, LateTicksTakeLargerSteps) {
    const struct {
        int milliseconds, step;
    } cases[] = {{0, 10}, {20, 10}, {33, 10}, {40, 10}, {41, 10}, {50, 12},  // 12.5 to 12
                 {54, 14},                                                     // 13.5 to 14
                 {60, 15}, {80, 20}, {200, 20}, {100000, 20}};
    for (const auto& c : cases) EXPECT_EQ(FadeStep(c.milliseconds), c.step) << c.milliseconds;
}

TEST(MouseMoveTestTest, FiveMovePixelsAreToleratedSixAreNot) {
    const struct {
        QPoint second;
        bool moved;
    } cases[] = {{{105, 100}, false}, {{95, 95}, false}, {{106, 100}, true}, {{100, 94}, true},
                 {{94, 105}, true},   {{100, 100}, false}};
    // A fresh tester for each case: its first position is the reference and never counts as a
    // move, and a later one counts only when x or y differs by more than 5, so (95, 95) stays and
    // (94, 105) moves.
    for (const auto& c : cases) {
        MouseMoveTest test;
        EXPECT_FALSE(test.HasMoved({100, 100}));
        EXPECT_EQ(test.HasMoved(c.second), c.moved) << c.second.x() << "," << c.second.y();
    }
    MouseMoveTest test;
    test.HasMoved({100, 100});
    test.HasMoved({104, 100});
    // 104 then 106 would be only 2 apart, but 106 is 6 from the first position, which stays the
    // reference.
    EXPECT_TRUE(test.HasMoved({106, 100})) << "the first position stays the reference";
}

class FadeCoverTest : public ::testing::Test {
protected:
    testing::TestHome home;
    // Counts the calls of the repaint callback that the cover is given below.
    int repaints = 0;
    frmFade cover{[this] { ++repaints; }};

    // Runs ticks of the given spacing until the fade's timer stops; returns their number.
    int RunFade(void (frmFade::*tick)(int), bool (frmFade::*running)() const, int milliseconds) {
        int ticks = 0;
        // Member pointers choose which fade is ticked and checked; the cap of 1000 makes a fade
        // that never stops fail on the count instead of hanging.
        while ((cover.*running)() && ticks < 1000) {
            (cover.*tick)(milliseconds);
            ++ticks;
        }
        return ticks;
    }
};

TEST_F(FadeCoverTest, FadeInUncoversAndClosesFadeOutCoversAndStays) {
    cover.Show();
    EXPECT_TRUE(cover.IsOpen());
    EXPECT_EQ(cover.Level(), 0) << "a new cover starts transparent";

    cover.StartFadeOutTimer();
    EXPECT_TRUE(cover.FadeOutRunning());
    // At 33 ms the step is 10, so 25 ticks reach 250 and the 26th stops at 255.
    EXPECT_EQ(RunFade(&frmFade::FadeOutTimer_Timer, &frmFade::FadeOutRunning, 33), 26);
    EXPECT_EQ(cover.Level(), 255);
    EXPECT_TRUE(cover.IsOpen()) << "an opaque cover waits for the fade-in";

    // Starting the fade-in stops the fade-out and keeps the current level.
    cover.StartFadeInTimer();
    EXPECT_FALSE(cover.FadeOutRunning());
    EXPECT_EQ(cover.Level(), 255);
    cover.FadeInTimer_Timer(20);
    EXPECT_EQ(cover.Level(), 245);
    cover.StartFadeInTimer();
    EXPECT_EQ(cover.Level(), 245) << "a running fade-in is not restarted";
    // From 245 in steps of 10, 24 ticks reach 5 and the 25th stops at 0.
    EXPECT_EQ(RunFade(&frmFade::FadeInTimer_Timer, &frmFade::FadeInRunning, 20), 25);
    EXPECT_EQ(cover.Level(), 0);
    EXPECT_FALSE(cover.IsOpen()) << "the end of a fade-in closes the cover";
    // The 52 ticks of both fades together must ask for more than 50 repaints.
    EXPECT_GT(repaints, 50);
}

TEST_F(FadeCoverTest, TicksEvery80MillisecondsFadeInStepsOf20) {
    cover.Show();
    cover.StartFadeInTimer();
    cover.FadeInTimer_Timer(80);
    EXPECT_EQ(cover.Level(), 235);
    // At 80 ms the step is 20: from 235, 11 ticks reach 15 and the 12th stops at 0.
    EXPECT_EQ(RunFade(&frmFade::FadeInTimer_Timer, &frmFade::FadeInRunning, 80), 12);
    EXPECT_EQ(cover.Level(), 0);
}

TEST_F(FadeCoverTest, RealTimersFadeTheCoverAway) {
    cover.Show();
    cover.StartFadeInTimer();
    QElapsedTimer waited;
    waited.start();
    // Waits at most 5 seconds in slices of 50 ms, so a cover that never closes fails instead of
    // hanging.
    while (cover.IsOpen() && waited.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    EXPECT_FALSE(cover.IsOpen());
}

// Paints the cover over a green image, so any pixel the cover leaves alone stays green.
QImage Painted(const frmFade& cover) {
    QImage image(800, 400, QImage::Format_RGB32);
    image.fill(QColor(0, 200, 0));
    QPainter painter(&image);
    cover.Paint(painter, image.rect());
    return image;
}

TEST_F(FadeCoverTest, TransitionColourOrWallWithWaitingText) {
    ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, "ColorTransition", "255"));
    cover.Show();
    cover.ShowOpaque();
    EXPECT_TRUE(cover.UsesTransitionColour());
    EXPECT_EQ(Painted(cover).pixelColor(10, 10), QColor(255, 0, 0)) << "255 is pure red";
    cover.SetTranslucent(128);
    const QColor half = Painted(cover).pixelColor(10, 10);
    EXPECT_NEAR(half.red(), 128, 3);
    // At level 128 red is half of 255 and green is half of the 200 below.
    EXPECT_NEAR(half.green(), 100, 3) << "half opaque: half of the frame shows through";
    cover.Close();
    EXPECT_EQ(Painted(cover).pixelColor(10, 10), QColor(0, 200, 0)) << "a closed cover paints nothing";

    // Read anew whenever a closed cover opens again.
    for (const char* transition : {"", "abc"}) {
        ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, "ColorTransition", transition));
        ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, "Language", "2"));
        cover.Show();
        cover.ShowOpaque();
        EXPECT_FALSE(cover.UsesTransitionColour()) << transition;
        EXPECT_EQ(cover.WaitText(), "Please wait...");
        const QImage painted = Painted(cover);
        EXPECT_EQ(painted.pixelColor(10, 10), QColor(Qt::black)) << "black around the wall";
        EXPECT_GT(painted.pixelColor(400, 200).lightness(), 150) << "the light wall in the middle";
        cover.Close();
    }
    // The language is read again on the next Show, here giving the German text.
    ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, "Language", "1"));
    cover.Show();
    EXPECT_EQ(cover.WaitText(), "Bitte warten...");
}

TEST_F(FadeCoverTest, ClicksAndMovesByViewMode) {
    cover.Show();
    EXPECT_EQ(cover.MouseMove({10, 10}, ViewMode::FullScreen), Action::None);
    // Moves count only once a fade has started; before that no reference position is kept.
    EXPECT_EQ(cover.MouseMove({30, 30}, ViewMode::FullScreen), Action::None) << "not armed before a fade starts";

    cover.StartFadeOutTimer();
    // Application mode ignores the move, so the following full-screen move at the same point
    // becomes the reference.
    EXPECT_EQ(cover.MouseMove({100, 100}, ViewMode::Window), Action::None) << "application mode ignores moves";
    EXPECT_EQ(cover.MouseMove({100, 100}, ViewMode::FullScreen), Action::None);
    EXPECT_EQ(cover.MouseMove({105, 95}, ViewMode::FullScreen), Action::None);
    // Six pixels from the reference ends the screen saver and stops the fade-out.
    EXPECT_EQ(cover.MouseMove({106, 100}, ViewMode::FullScreen), Action::EndScreenSaver);
    EXPECT_FALSE(cover.FadeOutRunning());

    cover.StartFadeInTimer();
    // A click in window mode only closes the cover and stops its fade-in; in full screen it ends
    // the screen saver.
    EXPECT_EQ(cover.MousePress(ViewMode::Window), Action::CloseCover);
    EXPECT_FALSE(cover.FadeInRunning());
    cover.StartFadeOutTimer();
    EXPECT_EQ(cover.MousePress(ViewMode::FullScreen), Action::EndScreenSaver);
    EXPECT_FALSE(cover.FadeOutRunning());
}

}  // namespace
}  // namespace tidepane
