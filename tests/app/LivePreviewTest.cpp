// The live preview from the settings window: the window hides, the display window runs the
// motif afresh in the live-preview mode with the window's own settings, the toolbox floats
// over it, and the settings window comes back when the animation ends.

#include "app/EngineAnimation.h"
#include "app/LivePreviewDisplay.h"
#include "dialog/toolbox/LivePreview.h"
#include "dialog/pages/ParticlePages.h"
#include "dialog/window/SettingsForm.h"
#include "dialog/FakePrompts.h"
#include "engine/Engine.h"
#include "music/Sound.h"
#include "platform/QtHttp.h"
#include "support/TestHome.h"
#include "FakeAnimation.h"
#include "support/BoundSlider.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace tidepane {
namespace {

using testing::ToolboxSliderOf;

// The same wiring runs over FakeAnimation, to check what is handed over, and over the real
// EngineAnimation, to check the running scene. The preview holds the form and the display, so it
// is declared after them and destroyed before them.
template <typename AnimationKind>
class LivePreviewTest : public ::testing::Test {
protected:
    // The settings window counts as back only when it is shown and its wave preview timer runs
    // again, since the live preview stops both.
    bool SettingsWindowBack() const { return form->isVisible() && form->WavePreviewTimer().isActive(); }

    testing::TestHome home;
    testing::FakePrompts prompts;
    Sound sound{nullptr};
    QtHttp http;
    AnimationKind animation;
    std::unique_ptr<SettingsForm> form = std::make_unique<SettingsForm>(sound, prompts, http);
    LivePreviewDisplay display{animation, sound};
    LivePreview preview{*form, display};
};

using LivePreviewGlueTest = LivePreviewTest<testing::FakeAnimation>;
using LivePreviewEngineTest = LivePreviewTest<EngineAnimation>;

TEST_F(LivePreviewGlueTest, StartsFullScreenWithTheWindowsSettingsAndCancelBringsTheWindowBack) {
    form->show();
    form->Bubbles().LivePreviewButton().click();

    // Starting hides the settings window and stops its own wave preview.
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->WavePreviewTimer().isActive());
    MainForm& shown = *display.Form();
    EXPECT_EQ(shown.CurrentViewMode(), ViewMode::Preview);
    EXPECT_TRUE(shown.isVisible());
    EXPECT_TRUE(shown.IsRunning());
    // Without application mode the display window takes the whole primary screen.
    EXPECT_EQ(shown.geometry(), QGuiApplication::primaryScreen()->geometry());
    // The lent settings are the settings window's own objects, compared by address, so changes in
    // the preview act on them directly.
    EXPECT_EQ(animation.lastSettings.prog, &form->SettingsProg);
    EXPECT_EQ(animation.lastSettings.motive, &form->SettingsMotiveAll);
    EXPECT_EQ(animation.lastSettings.text, &form->SettingsMotiveText);
    frmToolbox& toolbox = *preview.Toolbox();
    EXPECT_TRUE(toolbox.isVisible());
    EXPECT_EQ(toolbox.Tabs().currentIndex(), frmToolbox::TabBubbles);
    EXPECT_TRUE(toolbox.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    // Cancel ends the preview, hides the display window and brings the settings window back.
    toolbox.CancelButton().click();
    EXPECT_FALSE(shown.isVisible());
    EXPECT_FALSE(shown.IsRunning());
    EXPECT_TRUE(SettingsWindowBack());
    EXPECT_FALSE(preview.IsRunning());
}

TEST_F(LivePreviewGlueTest, PartialScreenModeRunsAtTheGeneralPagesPlace) {
    // With application mode on, the place typed on the general page becomes both the window
    // geometry and the canvas size.
    form->GeneralPage().SetModeApplication(true);
    form->GeneralPage().SetPosX(60);
    form->GeneralPage().SetPosY(70);
    form->GeneralPage().SetPosW(400);
    form->GeneralPage().SetPosH(300);
    preview.Start(frmToolbox::TabWaves);
    EXPECT_EQ(display.Form()->geometry(), QRect(60, 70, 400, 300));
    EXPECT_EQ(animation.lastCanvas, QSize(400, 300));
}

// The offscreen platform has one screen of 800 x 800 pixels.
TEST_F(LivePreviewGlueTest, ATypedPlaceBeyondTheScreensIsHeldToThem) {
    form->GeneralPage().SetModeApplication(true);
    form->GeneralPage().SetPosX(60);
    // A negative top and sizes of 30000 must not put the window beyond the screen.
    form->GeneralPage().SetPosY(-70);
    form->GeneralPage().SetPosW(30000);
    form->GeneralPage().SetPosH(30000);
    preview.Start(frmToolbox::TabWaves);
    EXPECT_EQ(display.Form()->geometry(), QRect(0, 0, 800, 800));
    EXPECT_EQ(animation.lastCanvas, QSize(800, 800));
}

// Closing the display window ends the preview as Cancel does; the bubble count stays at 50 because
// nothing was confirmed.
TEST_F(LivePreviewGlueTest, TheDisplayWindowClosingFirstTakesTheToolboxWithIt) {
    form->SettingsMotiveAll.m_StdSettingBubble.BubbleCount = 50;
    preview.Start(frmToolbox::TabBubbles);
    display.Form()->close();
    EXPECT_FALSE(preview.IsRunning());
    EXPECT_TRUE(SettingsWindowBack());
    EXPECT_EQ(form->SettingsMotiveAll.m_StdSettingBubble.BubbleCount, 50);
}

TEST_F(LivePreviewEngineTest, TheToolboxChangesTheRunningSceneAndEachPreviewStartsTheMotifAfresh) {
    cPathpoints& path = form->SettingsMotiveAll.m_PathPoints[0];
    path.Effect = "Bubble";
    // A path of three points inside the canvas, so the bubble effect has somewhere to run.
    path.SetPathPointString("100,100;900,100;900,800");
    form->SettingsMotiveAll.m_StdSettingBubble.BubbleCount = 50;
    preview.Start(frmToolbox::TabBubbles);
    display.Form()->AnimationTimer_Timer();
    Engine& engine = *animation.RunningEngine();
    const int firstMotif = engine.MotifCounter();
    // Moving a toolbox slider changes the running scene at once, before any OK.
    ToolboxSliderOf(*preview.Toolbox(), &clsBubbleSetting::BubbleCount).SetValue(200);
    EXPECT_EQ(engine.scene().Bubbles[0].BubbleCount, 200);
    preview.Toolbox()->OKButton().click();
    EXPECT_TRUE(SettingsWindowBack());
    // OK writes the toolbox value back to the settings window.
    EXPECT_EQ(form->SettingsMotiveAll.m_StdSettingBubble.BubbleCount, 200);

    preview.Start(frmToolbox::TabBubbles);
    display.Form()->AnimationTimer_Timer();
    // A new preview starts the motif afresh, so the engine's motif counter rises by one, and the
    // scene is built from the confirmed value of 200.
    EXPECT_EQ(engine.MotifCounter(), firstMotif + 1);
    EXPECT_EQ(engine.scene().Bubbles[0].BubbleCount, 200);
    preview.Toolbox()->CancelButton().click();
    EXPECT_TRUE(SettingsWindowBack());
}

TEST_F(LivePreviewEngineTest, TheToolboxReadsTheWindowsPagesAndOkGivesItsValuesBackToThem) {
    form->SettingsMotiveAll.m_PathPoints[0].Effect = "Bubble";
    form->SettingsMotiveAll.m_PathPoints[0].SetPathPointString("100,100;900,100;900,800");
    // A second bubble path, so the toolbox has two areas to choose between.
    form->SettingsMotiveAll.m_PathPoints[2].Effect = "Bubble";
    form->SettingsMotiveAll.m_PathPoints[2].SetPathPointString("1500,100;2500,100;2500,800");
    form->Bubbles().GroupBox().setChecked(false);
    SnowSetting snow = form->SnowValues();
    snow.Count = 3000;
    form->SetSnowValues(snow);
    // Snow count and frame rate are set on the pages, so the toolbox must read them from there
    // when it opens.
    form->MotivePage().SetFramerate(30);

    form->Bubbles().LivePreviewButton().click();
    display.Form()->AnimationTimer_Timer();
    frmToolbox& toolbox = *preview.Toolbox();
    EXPECT_TRUE(toolbox.AreaSelector(frmToolbox::TabBubbles).IsOffered()) << "the page's group box is off";
    EXPECT_EQ(ToolboxSliderOf(toolbox, &SnowSetting::Count).Value(), 3000);
    EXPECT_EQ(toolbox.FramerateSlider().Value(), 30);
    toolbox.AreaSelector(frmToolbox::TabBubbles).Selector().setValue(1);  // path 3
    ToolboxSliderOf(toolbox, &clsBubbleSetting::BubbleCount).SetValue(222);
    ToolboxSliderOf(toolbox, &SnowSetting::Count).SetValue(4000);
    toolbox.FramerateSlider().SetValue(40);
    // Until OK the toolbox works on its own copies of the values.
    EXPECT_EQ(form->SnowValues().Count, 3000) << "the pages change only on OK";

    toolbox.OKButton().click();
    EXPECT_TRUE(SettingsWindowBack());
    EXPECT_EQ(form->SnowValues().Count, 4000);
    EXPECT_EQ(form->MotivePage().Framerate(), 40);
    // Only the selected path gets its own settings entry, holding the value of 222 set in the
    // toolbox.
    ASSERT_EQ(form->SettingsMotiveAll.m_PathesSettings.size(), 1u);
    EXPECT_EQ(std::get<clsBubbleSetting>(form->SettingsMotiveAll.m_PathesSettings.at(AreaKey(3))).BubbleCount, 222);
}

}  // namespace
}  // namespace tidepane
