/*
 * Tests MainForm, the display window, against a FakeAnimation that scripts its frame orders and a
 * Sound on a FakeMediaDevice. The fixture builds the form on first use and starts it as the start
 * path does: place the window, call StartScreenSaver, then run one frame tick; Uncover then drives
 * the cover's fade-in by hand. Mouse and key input go in as real Qt events, so the form's own
 * handlers decide, by view mode, whether input ends the run, only stops the music or does nothing.
 * Settings come from the registry store under the test home and are written before the form that
 * reads them is built.
 */
#include "app/MainForm.h"
#include "app/FadeCover.h"
#include "music/FakeMediaDevice.h"
#include "music/Sound.h"
#include "settings/store/RegistryFunctions.h"
#include "settings/motif/SettingsMotive.h"
#include "settings/motif/SettingsMotiveText.h"
#include "settings/program/SettingsProg.h"
#include "support/TestHome.h"
#include "FakeAnimation.h"

#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace tidepane {
namespace {

class MainFormTest : public ::testing::Test {
protected:
    MainFormTest() {
        auto device = std::make_unique<testing::FakeMediaDevice>();
        // The fake device reports a length of 60000 for this path, so that song can play.
        device->lengths["/music/song.mp3"] = 60000;
        // A raw pointer kept before ownership moves into Sound, so tests can read the device's
        // open count; it stays valid as long as sound lives.
        device_ = device.get();
        sound = std::make_unique<Sound>(std::move(device));
    }

    MainForm& Form() {
        // Built on first use, so a test can write settings or call form.reset() first and then get
        // a window that reads them.
        if (!form) form = std::make_unique<MainForm>(animation, *sound);
        return *form;
    }

    // Starts the window as the start path does, and lets the first frame run.
    MainForm& Start(ViewMode viewMode) {
        MainForm& f = Form();
        // The window mode gets a fixed place and full screen fills the screen; the live preview is
        // left to the caller, which sizes the window itself.
        if (viewMode == ViewMode::Window) f.PlaceApplicationWindow(QRect(50, 50, 540, 380));
        else if (viewMode == ViewMode::FullScreen) f.PlaceFullScreen();
        f.StartScreenSaver(viewMode, viewMode != ViewMode::Preview);
        f.AnimationTimer_Timer();
        return f;
    }

    // Runs the cover's fade-in to its end.
    void Uncover() {
        frmFade& cover = Form().Cover();
        // At most 100 ticks of 20 ms; the assertion fails if the cover is still open after them.
        for (int i = 0; i < 100 && cover.IsOpen(); ++i) cover.FadeInTimer_Timer(20);
        ASSERT_FALSE(cover.IsOpen());
    }

    void Move(QPoint global) {
        // Global and local positions are the same point, so the five-pixel test sees exactly the
        // given coordinates.
        QMouseEvent event(QEvent::MouseMove, QPointF(global), QPointF(global), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&Form(), &event);
    }
    void Click(Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(&Form(), button, Qt::NoModifier, QPoint(20, 20));
    }
    void Key() {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(&Form(), &event);
    }

    // All three must hold: window hidden, animation stopped and frame timer stopped.
    bool Ended() const { return !form->isVisible() && !form->IsRunning() && !form->FrameTimerActive(); }
    bool MusicPlays() const { return sound->IsMusicPlaying(); }

    testing::TestHome home;
    testing::FakeAnimation animation;
    testing::FakeMediaDevice* device_ = nullptr;
    std::unique_ptr<Sound> sound;
    std::unique_ptr<MainForm> form;
};

TEST_F(MainFormTest, FullScreenEndsOnAnyKeyOrButton) {
    // A fresh form for each kind of input, with music, so stopping the music is checked too.
    for (const bool key : {true, false}) {
        form.reset();
        animation.music = "/music/song.mp3";
        MainForm& f = Start(ViewMode::FullScreen);
        Uncover();
        ASSERT_TRUE(f.IsRunning());
        ASSERT_TRUE(MusicPlays());
        if (key) Key();
        else Click(Qt::RightButton);
        EXPECT_TRUE(Ended()) << (key ? "key" : "button");
        EXPECT_FALSE(MusicPlays());
    }
}

TEST_F(MainFormTest, FullScreenMouseMovementEndsOnlyAfterTheFirstFrameAndBeyondFivePixels) {
    MainForm& f = Form();
    f.PlaceFullScreen();
    f.StartScreenSaver(ViewMode::FullScreen, true);
    // Started without a frame tick, so the cover is still fully opaque and does not fade.
    EXPECT_EQ(f.Cover().Level(), 255) << "opaque until the first frame";
    EXPECT_FALSE(f.Cover().FadeInRunning());
    Uncover();
    Move({100, 100});
    Move({300, 300});
    // The mouse test is armed only by the first frame, so even a jump of 200 pixels is ignored
    // here.
    EXPECT_TRUE(f.IsRunning()) << "no mouse test before the first frame";

    f.AnimationTimer_Timer();
    EXPECT_TRUE(f.MouseCheck());
    EXPECT_EQ(f.cursor().shape(), Qt::BlankCursor) << "full screen hides the cursor from the first frame";
    // The first move after arming becomes the reference; (505, 495) is 5 away on each axis and
    // (506, 500) is 6 away.
    Move({500, 500});
    Move({505, 495});
    EXPECT_TRUE(f.IsRunning()) << "5 pixels are tolerated";
    Move({506, 500});
    EXPECT_TRUE(Ended());
    EXPECT_NE(f.cursor().shape(), Qt::BlankCursor) << "the cursor comes back at the end";
}

TEST_F(MainFormTest, ApplicationModeInputOnlyStopsTheMusicAndExitEnds) {
    animation.music = "/music/song.mp3";
    MainForm& f = Start(ViewMode::Window);
    Uncover();
    // In window mode the form keeps the given rectangle, and the animation is prepared for the
    // full client area.
    EXPECT_EQ(f.geometry(), QRect(50, 50, 540, 380));
    EXPECT_EQ(animation.lastCanvas, QSize(540, 380)) << "the canvas is the client area";
    Move({100, 100});
    Move({300, 300});
    Click();
    Key();
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.IsRunning());
    // Input in window mode only stops the music; the window and the animation keep running.
    EXPECT_FALSE(MusicPlays());

    f.MenuChoice(MainForm::MenuExit);
    EXPECT_TRUE(Ended());
}

TEST_F(MainFormTest, FrameTimerIntervalAndTheMenuSlowdown) {
    animation.frameRate = 30;
    MainForm& f = Start(ViewMode::Window);
    Uncover();
    // A frame rate of 30 gives 1000 / 30 = 33.3, which becomes 33 ms.
    EXPECT_EQ(f.FrameInterval(), 33);
    EXPECT_TRUE(f.FrameTimerActive());

    int intervalWhileOpen = 0;
    // The single shot fires while the context menu runs its own event loop, opened by the right
    // button release; it reads the interval and then closes the menu.
    QTimer::singleShot(100, [&] {
        intervalWhileOpen = f.FrameInterval();
        f.ContextMenu().close();
    });
    QTest::mouseRelease(&f, Qt::RightButton, Qt::NoModifier, QPoint(30, 30));
    EXPECT_EQ(intervalWhileOpen, MainForm::MenuFrameInterval);
    // Once the menu closes the form goes back to its normal interval.
    EXPECT_EQ(f.FrameInterval(), 33);
    EXPECT_TRUE(f.IsRunning()) << "closing the menu without a choice does nothing";
}

TEST_F(MainFormTest, ContextMenuEntriesInTheStoredLanguage) {
    const struct {
        const char* language;
        QStringList texts;
    } cases[] = {
        {"1", {"korvani® tidepane", "", "Position und Größe ändern", "Position und Größe speichern", "",
               "Nächstes Motiv!", "", "Beenden"}},
        {"3", {"korvani® tidepane", "", "Change position and size", "Save position and size", "",
               "Next motif!", "", "Exit"}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, "Language", c.language));
        // A new form for each language, since the menu texts are read when the form is built.
        MainForm f(animation, *sound);
        QStringList texts;
        QList<int> ids;
        for (const QAction* action : f.ContextMenu().actions()) {
            texts << action->text();
            if (!action->isSeparator()) ids << action->data().toInt();
        }
        EXPECT_EQ(texts, c.texts) << c.language;
        // Separators carry no id; the ids run title 2, change place 3, save place 4, next motif 5
        // and exit 1.
        EXPECT_EQ(ids, (QList<int>{2, 3, 4, 5, 1}));
    }
}

TEST_F(MainFormTest, SavePositionWritesTheOuterRectangle) {
    MainForm& f = Start(ViewMode::Window);
    f.setGeometry(QRect(70, 80, 600, 400));
    f.MenuChoice(MainForm::MenuSavePlace);
    // The outer rectangle set on the window is stored as text in the four position values.
    for (const auto& [name, value] : {std::pair{"PosX", "70"}, {"PosY", "80"}, {"PosW", "600"}, {"PosH", "400"}}) {
        EXPECT_EQ(ReadRegistryValue(kSettingsKeyPath, name), value) << name;
    }
}

TEST_F(MainFormTest, BorderOnHoverOnlyWhenResizable) {
    // An empty value and 1 both show the border when the mouse hovers; only 0 leaves it off.
    for (const char* resizable : {"", "1", "0"}) {
        ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, "Resizable", resizable));
        form.reset();
        MainForm& f = Start(ViewMode::Window);
        Uncover();
        Move({100, 100});
        EXPECT_EQ(f.BorderShown(), std::string(resizable) != "0") << '"' << resizable << '"';
        f.MenuChoice(MainForm::MenuChangePlace);
        EXPECT_TRUE(f.BorderShown()) << "the menu adds the border in any case";
        // Adding the border must not move the outer rectangle.
        EXPECT_EQ(f.frameGeometry().topLeft(), QPoint(50, 50)) << "the outer rectangle stays";
        // A caption bar with a close button only.
        const Qt::WindowFlags flags = f.windowFlags();
        EXPECT_FALSE(flags & Qt::FramelessWindowHint);
        EXPECT_TRUE(flags & Qt::WindowTitleHint);
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
        EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
    }
}

TEST_F(MainFormTest, ResizedApplicationWindowIsRebuiltBehindTheCoverOnceItRests) {
    MainForm& f = Start(ViewMode::Window);
    Uncover();
    f.AddWindowBorder();
    ASSERT_EQ(animation.prepares, 1);
    // A resize starts a wait; only when the window has rested for SizeMoveRest milliseconds is the
    // scene rebuilt, and the 200 ms extra leave room for the timer.
    f.setGeometry(QRect(60, 70, 500, 300));
    QCoreApplication::processEvents();
    const QRect outer = f.frameGeometry();
    EXPECT_EQ(animation.prepares, 1) << "nothing happens while the user still drags";
    QTest::qWait(MainForm::SizeMoveRest + 200);
    EXPECT_EQ(animation.prepares, 2);
    // The rebuild ends the running motif, prepares again for the new client area, removes the
    // border while keeping the outer rectangle and fades the new scene in.
    EXPECT_EQ(animation.endedMotifs, 1);
    EXPECT_FALSE(f.BorderShown());
    EXPECT_EQ(f.frameGeometry(), outer) << "the outer rectangle stays when the border goes";
    EXPECT_EQ(animation.lastCanvas, f.size()) << "the scene is built for the new client area";
    EXPECT_TRUE(f.Cover().FadeInRunning()) << "the rebuilt scene fades in";

    QTest::qWait(MainForm::SizeMoveRest + 200);
    EXPECT_EQ(animation.prepares, 2) << "a window at rest is not rebuilt again";
}

TEST_F(MainFormTest, SlideShowFadesOutThenStartsTheNextMotifWithTheMusicGoingOn) {
    animation.music = "/music/song.mp3";
    MainForm& f = Start(ViewMode::FullScreen);
    Uncover();
    ASSERT_EQ(device_->opens, 1);

    FrameOrders fadeOut;
    fadeOut.present = true;
    fadeOut.startFadeOut = true;
    // A scripted order starts the cover's fade-out while the frame is still presented.
    animation.script.push_back(fadeOut);
    f.AnimationTimer_Timer();
    EXPECT_TRUE(f.Cover().IsOpen());
    EXPECT_TRUE(f.Cover().FadeOutRunning());

    FrameOrders next;
    next.nextMotif = true;
    // The next tick ends the motif and prepares the next one behind the opaque cover; the fade-in
    // waits for the new motif's first frame.
    animation.script.push_back(next);
    f.AnimationTimer_Timer();
    EXPECT_EQ(animation.endedMotifs, 1);
    EXPECT_EQ(animation.prepares, 2);
    EXPECT_FALSE(f.Cover().FadeInRunning()) << "opaque until the new motif's first frame";
    EXPECT_EQ(f.Cover().Level(), 255);
    f.AnimationTimer_Timer();
    EXPECT_TRUE(f.Cover().FadeInRunning()) << "the new motif fades in";
    EXPECT_TRUE(f.IsRunning());
    EXPECT_TRUE(MusicPlays());
    // The music goes on across motifs, so the device is opened only once.
    EXPECT_EQ(device_->opens, 1) << "the music is not started again";

    // The menu choice takes the same path: one more ended motif and one more preparation.
    f.MenuChoice(MainForm::MenuNextMotif);
    EXPECT_EQ(animation.endedMotifs, 2);
    EXPECT_EQ(animation.prepares, 3);
}

TEST_F(MainFormTest, PresentsTheFrameUnderTheCover) {
    ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, "ColorTransition", "255"));
    MainForm& f = Start(ViewMode::Window);
    // The test expects transition colour 255 to show as red on the cover before the fade-in.
    EXPECT_EQ(f.grab().toImage().pixelColor(200, 200), QColor(255, 0, 0)) << "opaque cover at start";
    Uncover();
    // Once the cover is gone the fake animation's frame colour shows.
    EXPECT_EQ(f.grab().toImage().pixelColor(200, 200), QColor(0x33, 0x66, 0x99));
}

TEST_F(MainFormTest, PaintsTheAskedPartOfTheFrameInItsPlace) {
    MainForm& f = Start(ViewMode::Window);
    Uncover();
    // The red fill spans x 100 to 119 and y 100 to 109 of the frame.
    animation.Fill(QRect(100, 100, 20, 10), 0x00FF0000);
    QImage shown(f.size(), QImage::Format_RGB32);
    shown.fill(Qt::green);
    // The target offset equals the region's origin, so every pixel lands at its own window
    // coordinates.
    f.render(&shown, QPoint(105, 95), QRegion(105, 95, 30, 30));  // the part lands where it stands
    EXPECT_EQ(shown.pixelColor(110, 105), QColor(255, 0, 0)) << "the changed part";
    EXPECT_EQ(shown.pixelColor(106, 96), QColor(0x33, 0x66, 0x99)) << "the rest of the asked part";
    // Outside the red fill but inside the asked region, so it shows the frame colour.
    EXPECT_EQ(shown.pixelColor(125, 105), QColor(0x33, 0x66, 0x99));
    EXPECT_EQ(shown.pixelColor(101, 101), QColor(0, 255, 0)) << "outside the asked part";
}

TEST_F(MainFormTest, ClickOnTheCoverRemovesItOrEndsFullScreen) {
    MainForm& f = Start(ViewMode::Window);
    // At start the cover is opaque and takes the input itself.
    ASSERT_TRUE(f.Cover().TakesInput());
    // In window mode a click on the cover only removes it; in full screen it ends the run.
    Click();
    EXPECT_FALSE(f.Cover().IsOpen());
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.IsRunning());

    form.reset();
    MainForm& full = Start(ViewMode::FullScreen);
    ASSERT_TRUE(full.Cover().TakesInput());
    Click();
    EXPECT_FALSE(full.Cover().IsOpen());
    EXPECT_TRUE(Ended());
}

TEST_F(MainFormTest, FrameOrdersForCaptionAndStop) {
    MainForm& f = Start(ViewMode::Window);
    FrameOrders caption;
    caption.showFps = true;
    // The text is shown as given, in a caption at the top left of the window.
    caption.fpsText = "Framerate:12.5fps";
    animation.script.push_back(caption);
    f.AnimationTimer_Timer();
    EXPECT_TRUE(f.FpsCaption().isVisibleTo(&f));
    EXPECT_EQ(f.FpsCaption().text(), "Framerate:12.5fps");
    EXPECT_EQ(f.FpsCaption().pos(), QPoint(0, 0));

    FrameOrders stop;
    stop.stop = true;
    animation.script.push_back(stop);
    // A stop order hides the window and stops the frame timer.
    f.AnimationTimer_Timer();
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.FrameTimerActive());
}

TEST_F(MainFormTest, LivePreviewUsesTheLentSettingsAndReturnsToTheSettingsWindow) {
    animation.music = "/music/song.mp3";
    clsSettingsProg prog;
    clsSettingsMotive motive;
    clssettingsMotiveText text;
    int returned = 0;
    MainForm& f = Form();
    // The settings are lent before the start, so Prepare receives these objects instead of the
    // stored ones.
    f.SetSettings(&prog, &motive, &text);
    f.SetPreviewEnded([&] { ++returned; });
    f.resize(400, 300);
    Start(ViewMode::Preview);
    EXPECT_EQ(animation.lastSettings.prog, &prog);
    EXPECT_EQ(animation.lastSettings.motive, &motive);
    EXPECT_EQ(animation.lastSettings.text, &text);
    EXPECT_FALSE(f.Cover().IsOpen()) << "the live preview has no cover";
    EXPECT_FALSE(MusicPlays()) << "the live preview plays no music";

    // In the live preview neither keys nor clicks end the run.
    Key();
    Click();
    EXPECT_TRUE(f.IsRunning());
    // Ending the run calls the given callback exactly once, to go back to the settings window.
    f.EndScreenSaver(true);
    EXPECT_TRUE(Ended());
    EXPECT_EQ(returned, 1);
}

TEST_F(MainFormTest, MusicThatCannotPlayLeavesATraceLine) {
    const auto trace = home.root() / "trace.log";
    ::setenv("TIDEPANE_TRACE", trace.c_str(), 1);
    animation.music = "/music/missing.mp3";
    MainForm& f = Start(ViewMode::FullScreen);
    EXPECT_TRUE(f.IsRunning());
    EXPECT_FALSE(MusicPlays());
    // Closing the form writes the unload line to the trace.
    f.close();
    ::unsetenv("TIDEPANE_TRACE");

    std::stringstream log;
    log << std::ifstream(trace).rdbuf();
    // The trace must hold the start line, the path of the music that could not play and the unload
    // line.
    EXPECT_NE(log.str().find(": StartScreenSaver, Preview: 0"), std::string::npos) << log.str();
    EXPECT_NE(log.str().find("/music/missing.mp3"), std::string::npos) << log.str();
    EXPECT_NE(log.str().find(": Form_Unload"), std::string::npos) << log.str();
}

}  // namespace
}  // namespace tidepane
