// The live preview toolbox over an engine that runs headless: its sliders reach the scene at
// the next frame, areas are marked for a second, and OK and Cancel give back what they should.

#include "dialog/toolbox/Toolbox.h"

#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "effects/WaveFunction.h"
#include "engine/EngineFixture.h"
#include "settings/motif/EffectParameters.h"
#include "settings/texts/Texts.h"
#include "support/BoundSlider.h"

namespace tidepane {
namespace {

using testing::ToolboxSliderOf;

using testing::EngineFixture;

bool SamePixels(const PixelArray& a, const PixelArray& b) {
    // Sizes are compared first, so std::equal reads only as many bytes as both buffers hold.
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           std::equal(a.Data(), a.Data() + a.SizeInBytes(), b.Data());
}

// The display window as the toolbox sees it: the fixture's engine and a frame timer that only
// records what it was told.
class HeadlessPreview final : public RunningAnimation {
public:
    explicit HeadlessPreview(Engine& engine) : engine_(engine) {}
    // After End there is no live scene, as after the display window closes.
    Scene* LiveScene() override { return ended ? nullptr : &engine_.scene(); }
    void RestartText() override { engine_.texts().Restart(); }
    void PauseFrames() override { paused = true; }
    void ResumeFrames() override { paused = false; }
    void SetFrameInterval(int milliseconds) override { interval = milliseconds; }
    void End() override { ended = true; }

    bool paused = false;
    bool ended = false;
    // 50 ms is 1000 / 20, the host's starting frame rate.
    int interval = 50;

private:
    Engine& engine_;
};

// The settings window as the toolbox sees it.
class FakeHost final : public ToolboxHost {
public:
    explicit FakeHost(clsSettingsMotive& motive) : motive_(motive) {}
    clsSettingsMotive& Motive() override { return motive_; }
    // at() throws for an effect missing from the map, so the toolbox may ask only about these four
    // effects.
    bool AllAreas(std::string_view effect) const override { return allAreas.at(std::string(effect)); }
    int Framerate() const override { return framerate; }
    void SetFramerate(int value) override { framerate = value; }
    SnowSetting SnowValues() const override { return snow; }
    void SetSnowValues(const SnowSetting& value) override { snow = value; }
    std::int32_t Skin() const override { return 0; }
    // The count shows that OK refreshes the motif page once and Cancel not at all.
    void RefreshCurrentPage() override { ++refreshes; }

    // Every effect starts grouped under its common setting; the tests turn some groups off.
    std::map<std::string, bool> allAreas{{"Ripple", true}, {"Bubble", true}, {"Smoke", true}, {"Delete", true}};
    int framerate = 20;
    SnowSetting snow = DefaultValues(kSnowParameters);
    int refreshes = 0;

private:
    clsSettingsMotive& motive_;
};

// Two wave areas (paths 1, 3), three bubble areas (2, 4, 6), one smoke area (5), two snow
// areas (7, 8) and a barrier (9) on a small canvas.
class ToolboxTest : public EngineFixture {
protected:
    ToolboxTest() {
        SetLanguage(kLanguageEnglish);  // the sliders are found by their captions
        motive.m_StdSettingRipple = DefaultValues(kRippleParameters);
        motive.m_StdSettingBubble = DefaultValues(kBubbleParameters);
        motive.m_StdSettingSmoke = DefaultValues(kSmokeParameters);
        motive.m_StdSettingDelete = DefaultValues(kBarrierParameters);
        motive.m_Snow = DefaultValues(kSnowParameters);
        // Path numbers start at 1, so path n is index n - 1 in the scene's tables.
        Area(1, "Ripple", 10, 150, 150, 230);
        Area(2, "Bubble", 170, 200, 200, 230);
        Area(3, "Ripple", 160, 150, 310, 190);
        Area(4, "Bubble", 220, 200, 250, 230);
        Area(5, "Smoke", 260, 200, 300, 230);
        Area(6, "Bubble", 20, 20, 60, 60);
        Area(7, "Snow", 0, 120, 100, 140);
        Area(8, "Snow", 200, 120, 300, 140);
        Area(9, "Delete", 100, 10, 200, 50);
    }

    // Starts the engine, builds the scene with a first frame and opens the toolbox on tab.
    frmToolbox& Open(int tab) {
        Start(ViewMode::Preview);
        Tick();
        // The preview wraps the fixture's engine, so a toolbox change shows in the same scene the
        // fixture ticks.
        preview = std::make_unique<HeadlessPreview>(*engine);
        toolbox = std::make_unique<frmToolbox>(host, *preview, tab);
        return *toolbox;
    }
    Scene& scene() { return engine->scene(); }

    // The second frame of the motif drawn from its start by an engine of its own with the
    // same clock and seed.
    PixelArray SecondFrameOf(clsSettingsMotive& other) {
        SteppedClock otherClock{100.0};
        DefaultRandom otherRandom{7};
        Engine run(graphics, otherClock, otherRandom);
        run.SizeCanvas(Width, Height);
        run.SetGlobalSettings(ViewMode::Preview, &prog, &other, &texts);
        run.ComposeBackground();
        // Two frames 0.05 s apart, one frame at 20 frames per second.
        for (int frame = 0; frame < 2; ++frame) {
            run.FrameTick(ViewMode::Preview, false, true);
            otherClock.Advance(0.05);
        }
        return run.CombinePixels();
    }

    FakeHost host{motive};
    std::unique_ptr<HeadlessPreview> preview;
    std::unique_ptr<frmToolbox> toolbox;
};

TEST_F(ToolboxTest, AWaveSliderShowsInTheNextFrame) {
    frmToolbox& box = Open(frmToolbox::TabWaves);
    ToolboxSliderOf(box, &clsRippleSetting::WaveAmp).SetValue(9);  // amplitude
    // The scene takes the value at once, before any tick.
    EXPECT_EQ(scene().Waves[0].WaveAmp, 9);
    Tick();

    clsSettingsMotive changed = motive;
    changed.m_StdSettingRipple.WaveAmp = 9;
    // After one tick the live frame matches a fresh run with the changed amplitude and differs
    // from the unchanged run, so the change is visible.
    EXPECT_TRUE(SamePixels(engine->CombinePixels(), SecondFrameOf(changed)));
    EXPECT_FALSE(SamePixels(engine->CombinePixels(), SecondFrameOf(motive)));
}

TEST_F(ToolboxTest, EveryTabWritesItsSceneValuesWithinTheToolboxRanges) {
    frmToolbox& box = Open(frmToolbox::TabBubbles);
    // The toolbox has a bubble speed range of its own.
    EXPECT_EQ(ToolboxSliderOf(box, &clsBubbleSetting::BubbleSpeed).Max(),
              FieldOf(kBubbleParameters, &clsBubbleSetting::BubbleSpeed).toolbox->Max);
    ToolboxSliderOf(box, &clsBubbleSetting::BubbleSpeed).SetValue(18);
    ToolboxSliderOf(box, &clsBubbleSetting::BubbleDirection).SetValue(-8);
    box.BubbleAccelBox().setChecked(false);
    EXPECT_EQ(scene().Bubbles[0].BubbleSpeed, 18);
    EXPECT_EQ(scene().Bubbles[0].BubbleDirection, -8);
    EXPECT_FALSE(scene().Bubbles[0].BubbleGravity);

    box.Tabs().setCurrentIndex(frmToolbox::TabMystic);
    // And its own mystic speed range.
    EXPECT_EQ(ToolboxSliderOf(box, &clsSmokeSetting::PuffSpeed).Max(),
              FieldOf(kSmokeParameters, &clsSmokeSetting::PuffSpeed).toolbox->Max);
    ToolboxSliderOf(box, &clsSmokeSetting::PuffSpeed).SetValue(9);
    box.SmokeType().SetType(2);
    EXPECT_EQ(scene().Puffs[0].PuffSpeed, 9);
    EXPECT_EQ(scene().Puffs[0].PuffType, 2);

    // Snow values go into the scene only; the settings window gets them on OK.
    box.Tabs().setCurrentIndex(frmToolbox::TabSnow);
    ToolboxSliderOf(box, &SnowSetting::Count).SetValue(4000);
    ToolboxSliderOf(box, &SnowSetting::Amount).SetValue(150);
    EXPECT_EQ(scene().Snow.Count, 4000);
    EXPECT_EQ(scene().Snow.Amount, 150);
    // The host keeps the default snow count of 1000 until OK.
    EXPECT_EQ(host.snow.Count, 1000);

    // A new wave direction holds the frames for a moment.
    box.Tabs().setCurrentIndex(frmToolbox::TabWaves);
    box.WaveDirectionBar().setValue(1);
    EXPECT_EQ(scene().Waves[0].WaveDirection, 1);
    // Changing the direction pauses the frames, and the pause must end within two seconds.
    EXPECT_TRUE(preview->paused);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !preview->paused; }, 2000));
}

TEST_F(ToolboxTest, TheSmoothingHandleCountsFromTheWavesStartAndThePreviewDrawsTheTabsValues) {
    motive.m_StdSettingRipple.WaveDirection = 1;
    motive.m_StdSettingRipple.WaveAsc = 30;
    frmToolbox& box = Open(frmToolbox::TabWaves);
    box.show();
    WaveSmoothingBar& handle = box.SmoothingBar();
    // The handle starts at the motif's WaveAsc of 30, placed for direction 1.
    EXPECT_EQ(handle.value(), 30);
    EXPECT_DOUBLE_EQ(handle.HandleLeft(), WaveSmoothing::HandleLeftFor(30, 1));

    // Dragged to the middle of the strip: the scene and the common copy take the new share.
    QTest::mousePress(&handle, Qt::LeftButton, {}, QPoint(handle.width() / 2, handle.height() / 2));
    QTest::mouseRelease(&handle, Qt::LeftButton, {}, QPoint(handle.width() / 2, handle.height() / 2));
    // The pixel position of the click is scaled to the strip width and turned into a share for
    // direction 1.
    const int dragged = WaveSmoothing::WaveAscAt(
        WaveSmoothing::DraggedLeft(handle.width() / 2 * WaveSmoothing::kStripWidth / handle.width()), 1);
    EXPECT_EQ(handle.value(), dragged);
    EXPECT_EQ(scene().Waves[0].WaveAsc, dragged);
    // Work holds the toolbox's copy of the common wave setting, which OK gives back.
    EXPECT_EQ(box.Work.WorkStdRipple.WaveAsc, dragged);

    // The other direction counts from the right: the handle moves, the value stays.
    box.WaveDirectionBar().setValue(0);
    // For direction 0 the same share places the handle elsewhere.
    EXPECT_DOUBLE_EQ(handle.HandleLeft(), WaveSmoothing::HandleLeftFor(dragged, 0));
    EXPECT_EQ(scene().Waves[0].WaveAsc, dragged);

    // The preview moves at the frame rate with the values the tab shows.
    ToolboxSliderOf(box, &clsRippleSetting::WaveAmp).SetValue(7);  // amplitude
    const std::int32_t phase = box.Preview().Phase();
    // The preview's phase moves with the frame rate; waiting for a change ensures the new values
    // have been drawn.
    ASSERT_TRUE(QTest::qWaitFor([&] { return box.Preview().Phase() != phase; }, 2000));
    EXPECT_EQ(box.Preview().Wave().WaveAmp, 7);
    EXPECT_EQ(box.Preview().Wave().WaveDirection, 0);
    EXPECT_EQ(box.Preview().Wave().WaveAsc, dragged);
}

TEST_F(ToolboxTest, AreaSelectorsAreOfferedForTwoOrMoreAreasWithTheirGroupOff) {
    host.allAreas["Bubble"] = false;
    host.allAreas["Smoke"] = false;
    frmToolbox& box = Open(frmToolbox::TabWaves);
    const struct {
        int tab;
        bool offered;  // waves: grouped; mystic: one area
        int maximum;
    } cases[] = {{frmToolbox::TabWaves, false, 0},
                 {frmToolbox::TabSnow, true, 1},
                 {frmToolbox::TabBubbles, true, 2},
                 {frmToolbox::TabMystic, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        ToolboxAreaSelector& selector = box.AreaSelector(c.tab);
        EXPECT_EQ(selector.IsOffered(), c.offered);
        EXPECT_EQ(selector.StandIn().isHidden(), c.offered);
        EXPECT_EQ(selector.Label().isEnabled(), c.offered);
        if (c.offered) {
            EXPECT_EQ(selector.Selector().maximum(), c.maximum);
        }
    }
}

TEST_F(ToolboxTest, WithAllAreasOnOkGivesBackTheCommonSettingAndTheBarrierCopies) {
    host.allAreas["Smoke"] = false;
    host.allAreas["Delete"] = false;
    // A barrier copy stored before the toolbox opens; Delete is ungrouped, so it must survive OK.
    motive.m_PathesSettings[AreaKey(9)] = clsDeleteSetting{.HideSnow = true};
    frmToolbox& box = Open(frmToolbox::TabBubbles);
    ToolboxSliderOf(box, &clsBubbleSetting::BubbleCount).SetValue(300);
    // With the bubble group on, area 0 is edited and the value goes into the common setting.
    EXPECT_EQ(box.EditArea, 0);
    EXPECT_EQ(scene().Bubbles[0].BubbleCount, 300);
    EXPECT_EQ(box.Work.WorkStdBubble.BubbleCount, 300);
    box.Tabs().setCurrentIndex(frmToolbox::TabMystic);
    ToolboxSliderOf(box, &clsSmokeSetting::PuffTransparency).SetValue(99);  // path 5, the only smoke area, gets its own setting
    ToolboxSliderOf(box, &SnowSetting::Turbulence).SetValue(7);
    box.FramerateSlider().SetValue(33);
    // The motif keeps the default of 50 until OK.
    EXPECT_EQ(motive.m_StdSettingBubble.BubbleCount, 50);

    box.Accept();
    EXPECT_EQ(motive.m_StdSettingBubble.BubbleCount, 300);
    // The bubble group stays on, so no bubble area gets its own entry. The two entries are the
    // smoke area 5 and the barrier 9.
    EXPECT_EQ(motive.GetBubbleSettingsCount(), 0);
    ASSERT_EQ(motive.m_PathesSettings.size(), 2u);
    EXPECT_EQ(std::get<clsSmokeSetting>(motive.m_PathesSettings.at(AreaKey(5))).PuffTransparency, 99);
    EXPECT_TRUE(std::get<clsDeleteSetting>(motive.m_PathesSettings.at(AreaKey(9))).HideSnow);
    EXPECT_EQ(host.snow.Turbulence, 7);
    EXPECT_EQ(host.framerate, 33);
    EXPECT_EQ(host.refreshes, 1);
    EXPECT_TRUE(preview->ended);
}

TEST_F(ToolboxTest, WithTheBoxOffAnAreaGetsItsOwnSettingAndCancelGivesNothingBack) {
    host.allAreas["Bubble"] = false;
    const clsSettingsMotive before = motive;
    frmToolbox& box = Open(frmToolbox::TabBubbles);
    box.AreaSelector(frmToolbox::TabBubbles).Selector().setValue(1);  // the second bubble area, path 4
    // EditArea is the table index, so path 4 gives 3.
    EXPECT_EQ(box.EditArea, 3);
    ToolboxSliderOf(box, &clsBubbleSetting::BubbleCount).SetValue(123);

    // The scene shows the area with its own setting at once, as the motif will after OK.
    EXPECT_FALSE(scene().StdBubbleForAll);
    EXPECT_EQ(scene().Bubbles[3].BubbleCount, 123);
    // Path 2, index 1, keeps the default count of 50.
    EXPECT_EQ(scene().Bubbles[1].BubbleCount, 50);
    clsBubbleSetting expected = motive.m_StdSettingBubble;
    expected.BubbleCount = 123;
    ASSERT_EQ(box.Work.WorkAreaSettings.size(), 1u);
    // The area's own setting is the whole common setting with only the count changed.
    EXPECT_EQ(std::get<clsBubbleSetting>(box.Work.WorkAreaSettings.at(AreaKey(4))), expected);

    box.Reject();
    EXPECT_TRUE(preview->ended);
    // Reject gives back nothing: the motif, snow and frame rate stay as before and the page is not
    // refreshed.
    EXPECT_EQ(motive.m_PathesSettings, before.m_PathesSettings);
    EXPECT_EQ(motive.m_StdSettingBubble, before.m_StdSettingBubble);
    EXPECT_EQ(motive.m_Snow, before.m_Snow);
    EXPECT_EQ(host.framerate, 20);
    EXPECT_EQ(host.refreshes, 0);
}

TEST_F(ToolboxTest, AChosenAreaShowsMarkedForASecondAndAnotherChoiceEndsTheOldMarkAtOnce) {
    host.allAreas["Bubble"] = false;
    frmToolbox& box = Open(frmToolbox::TabBubbles);
    QSlider& bubbleAreas = box.AreaSelector(frmToolbox::TabBubbles).Selector();
    bubbleAreas.setValue(2);  // path 6
    // Path 6 is index 5, marked by the "Mark" prefix on its effect.
    EXPECT_EQ(scene().AreaEffects[5], "MarkBubble");
    EXPECT_TRUE(box.IsMarking());
    EXPECT_TRUE(preview->paused);
    // While a bubble area is marked, the frames pause and the tab bar is disabled.
    EXPECT_FALSE(box.Tabs().tabBar()->isEnabled());
    // A new choice unmarks path 6 at once and marks path 2, index 1.
    bubbleAreas.setValue(0);  // path 2
    EXPECT_EQ(scene().AreaEffects[5], "Bubble");
    EXPECT_EQ(scene().AreaEffects[1], "MarkBubble");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !preview->paused; }, 2000));
    // The pause ends within two seconds and the mark within three.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !box.IsMarking(); }, 3000));
    EXPECT_EQ(scene().AreaEffects[1], "Bubble");
    EXPECT_TRUE(box.Tabs().tabBar()->isEnabled());

    // Snow keeps the tabs usable; the mark ends on its own area after another tab chose an area.
    box.Tabs().setCurrentIndex(frmToolbox::TabSnow);
    box.AreaSelector(frmToolbox::TabSnow).Selector().setValue(1);  // path 8
    EXPECT_EQ(scene().AreaEffects[7], "MarkSnow");
    // A snow mark leaves the tab bar enabled, so the user can change tabs while it lasts.
    EXPECT_TRUE(box.Tabs().tabBar()->isEnabled());
    box.Tabs().setCurrentIndex(frmToolbox::TabWaves);
    // After the switch to the waves tab the snow mark still ends on its own, and the wave areas
    // keep their plain effect.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !box.IsMarking(); }, 3000));
    EXPECT_EQ(scene().AreaEffects[7], "Snow");
    EXPECT_EQ(scene().AreaEffects[0], "Ripple");
}

TEST_F(ToolboxTest, APhaseChangeStartsEveryWaveAgainInPhase) {
    frmToolbox& box = Open(frmToolbox::TabWaves);
    for (int frame = 0; frame < 5; ++frame) Tick();
    // Five ticks have moved the first wave's counter away from 0.
    EXPECT_NE(scene().WaveFrame[0], 0);
    ToolboxSliderOf(box, &clsRippleSetting::WavePhase).SetValue(4);
    EXPECT_EQ(scene().Waves[0].WavePhase, 4);
    // A phase change restarts every area's counter at WaveCounterStart of its frequency and phase,
    // not only the first area's.
    for (int i = 0; i < AreaTableSize; ++i) {
        const clsRippleSetting& wave = scene().Waves[static_cast<std::size_t>(i)];
        EXPECT_EQ(scene().WaveFrame[static_cast<std::size_t>(i)], WaveCounterStart(wave.WaveFreq, wave.WavePhase)) << i;
    }
    EXPECT_EQ(scene().WaveFrame[0], 12);  // 30 / 10 x 4
}

// Escape is Cancel and Enter is OK.
TEST_F(ToolboxTest, TheFrameRateReachesTheMotifPageAfterOkButNotAfterCancel) {
    frmToolbox& box = Open(frmToolbox::TabText);
    box.FramerateSlider().SetValue(40);
    EXPECT_EQ(box.FramerateLabel().text(), QStringLiteral("40"));
    EXPECT_EQ(scene().FrameRate, 40);
    // The frame interval follows the rate: 1000 / 40 = 25 ms.
    EXPECT_EQ(preview->interval, 25);
    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_TRUE(preview->ended);
    // Cancel leaves the host at 20 frames per second.
    EXPECT_EQ(host.framerate, 20);

    preview->ended = false;
    // A new toolbox reads the rate from the host, which still holds 20.
    frmToolbox again(host, *preview, frmToolbox::TabText);
    EXPECT_EQ(again.FramerateSlider().Value(), 20);
    again.FramerateSlider().SetValue(40);
    QTest::keyClick(&again, Qt::Key_Return);
    EXPECT_TRUE(preview->ended);
    EXPECT_EQ(host.framerate, 40);
}

TEST_F(ToolboxTest, RestartingTheTextStartsBothLinesOverWithoutRestartingTheEffects) {
    texts.m_Textline1.Text = "Water";
    texts.m_Textline2.Text = "Snow";
    texts.m_TextSettings["0"] = clsTextSetting{};
    texts.m_TextSettings["1"] = clsTextSetting{.StartY = 10, .EndY = 60};
    frmToolbox& box = Open(frmToolbox::TabText);
    // Ten ticks move the text lines and the wave counters away from their start.
    for (int frame = 0; frame < 10; ++frame) Tick();
    const auto motifStart = engine->MotifStart();
    const std::int32_t waveCounter = scene().WaveFrame[0];
    ASSERT_GT(engine->texts().Line(0).Frame, 0);

    box.TextPlayButton().click();
    for (int k = 0; k < TextAnimation::LineCount; ++k) {
        // The restart puts every line back at frame 0 and at its start X.
        EXPECT_EQ(engine->texts().Line(k).Frame, 0);
        EXPECT_EQ(engine->texts().Text(k).X, engine->texts().Line(k).StartX);
    }
    Tick();
    EXPECT_EQ(engine->texts().Line(0).Frame, 1);
    // The motif start is unchanged and the wave counter goes on by one, so only the text started
    // over.
    EXPECT_EQ(engine->MotifStart(), motifStart);
    EXPECT_EQ(scene().WaveFrame[0], waveCounter + 1);
}

TEST_F(ToolboxTest, AnEffectWithoutAreasChangesNothingWhileSnowAndFrameRateStillDo) {
    // Record index 4 is path 5, the only smoke area.
    motive.m_PathPoints[4].Effect.clear();  // no smoke area left
    frmToolbox& box = Open(frmToolbox::TabMystic);
    // With no area of the tab's effect, EditArea is -1.
    EXPECT_EQ(box.EditArea, -1);
    const clsSmokeSetting before = scene().Puffs[0];
    ToolboxSliderOf(box, &clsSmokeSetting::PuffCount).SetValue(150);
    // The slider reaches neither the scene nor the Work copy.
    EXPECT_EQ(scene().Puffs[0], before);
    EXPECT_EQ(box.Work.WorkStdSmoke, motive.m_StdSettingSmoke);

    box.Tabs().setCurrentIndex(frmToolbox::TabSnow);
    ToolboxSliderOf(box, &SnowSetting::Speed).SetValue(6);
    box.FramerateSlider().SetValue(10);
    // Snow and the frame rate do not depend on any area, so they still reach the scene.
    EXPECT_EQ(scene().Snow.Speed, 6);
    EXPECT_EQ(scene().FrameRate, 10);
}

TEST_F(ToolboxTest, TheSmallFormShowsOnlyTheButtonThatRestoresTheWindow) {
    frmToolbox& box = Open(frmToolbox::TabWaves);
    box.show();
    const QSize big = box.size();
    box.SmallButton().click();
    // The small form hides the tabs and shows only the button that restores the window.
    EXPECT_FALSE(box.Tabs().isVisible());
    EXPECT_TRUE(box.BigButton().isVisible());
    EXPECT_LT(box.height(), big.height());
    box.BigButton().click();
    EXPECT_TRUE(box.Tabs().isVisible());
    EXPECT_FALSE(box.BigButton().isVisible());
    // Restoring gives at least the former size.
    EXPECT_GE(box.width(), big.width());
    EXPECT_GE(box.height(), big.height());
}

}  // namespace
}  // namespace tidepane
