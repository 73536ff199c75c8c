// The frame cycle's clock work with a stepped clock: frame-rate caption, start logo, slide-show
// timing and the stop rule.

#include <QLocale>

#include <cstring>

#include "engine/EngineFixture.h"
#include "base/NumberConventions.h"

namespace tidepane::testing {
namespace {

using FrameTick = EngineFixture;

// Joins the whole and fractional parts with the system locale's decimal point, which the caption
// is expected to use.
std::string Decimal(const char* whole, const char* fraction) {
    return std::string(whole) + QLocale::system().decimalPoint().toStdString() + fraction;
}

TEST_F(FrameTick, FrameRateCaptionCountsFramesOverTwoSeconds) {
    struct Case {
        double step;
        std::string caption;  // of the first two-second window
    };
    // 25 frames in the window (both ends counted) give 12.5; 40 frames give 20.
    const Case cases[] = {{0.0834, "Framerate:" + Decimal("12", "5") + "fps"}, {0.0513, "Framerate:20fps"}};
    for (const Case& c : cases) {
        engine.reset();
        prog.m_ShowFPS = true;
        Start();
        std::vector<std::string> captions;
        // 45 ticks cover about 2.3 s at the shorter step and 3.75 s at the longer, so the first
        // two-second window closes but the second does not.
        for (int i = 0; i < 45; ++i) {
            const FrameActions actions = Tick(c.step);
            // ShowFps follows the setting on every tick, whether or not a caption comes with it.
            EXPECT_TRUE(actions.ShowFps);
            if (actions.FpsCaption) captions.push_back(*actions.FpsCaption);
        }
        ASSERT_EQ(captions.size(), 1U) << "step " << c.step;
        EXPECT_EQ(captions[0], c.caption);
    }
}

TEST_F(FrameTick, NoCaptionWhenTheFigureIsHidden) {
    prog.m_ShowFPS = false;
    Start();
    for (int i = 0; i < 100; ++i) {
        const FrameActions actions = Tick();
        EXPECT_FALSE(actions.ShowFps);
        EXPECT_FALSE(actions.FpsCaption.has_value());
    }
}

class LogoRule : public EngineFixture {
protected:
    // True when the frame differs from the still background where the logo stands.
    bool LogoShown() const {
        const PixelArray& frame = engine->CombinePixels();
        const PixelArray& background = engine->BackgroundPixels();
        // Rows 1 to 39 are compared in full, stride bytes each, so any logo pixel counts.
        for (int y = 1; y < 40; ++y) {
            if (std::memcmp(frame.Row(y), background.Row(y), frame.Stride()) != 0) return true;
        }
        return false;
    }
    void NextMotif() {
        // Start runs again after the switch, as the window sets up the scene for each motif.
        engine->NextMotif();
        Start();
    }
};

TEST_F(LogoRule, FirstMotifShowsItFiveSecondsThenFadesOver128Frames) {
    motive.m_LogoDuration = 0;
    // nearest rounds to whole seconds, so with a clock starting at 100 and 0.25 s ticks the level
    // holds at 128 through second 105.
    Start();
    // Until whole seconds pass LogoStart + 5 the level stays at 128.
    while (nearest(clock.Now()) <= nearest(100.0 + 5)) {
        Tick(0.25);
        ASSERT_TRUE(LogoShown());
        ASSERT_EQ(engine->state().LogoLevel, 128.0);
    }
    int frames = 0;
    while (engine->state().LogoLevel > 0.0 && frames < 200) {
        Tick(0.25);
        ++frames;
    }
    // From 128 the level reaches 0 in exactly 128 ticks of 0.25 s.
    EXPECT_EQ(frames, 128);
    // One more tick composes a frame without the logo.
    Tick();
    EXPECT_FALSE(LogoShown());
}

TEST_F(LogoRule, ShowsOnTheFirstSixthAndEleventhMotifOrWithItsOwnDuration) {
    motive.m_LogoDuration = 0;
    Start();
    Tick();
    EXPECT_TRUE(LogoShown());
    // With LogoDuration 0, whether the logo shows is left to the motif counter.
    for (int motif = 2; motif <= 6; ++motif) {
        NextMotif();
        Tick();
        EXPECT_EQ(LogoShown(), motif == 6) << "motif " << motif << ", counter " << engine->MotifCounter();
    }
    motive.m_LogoDuration = 3;
    NextMotif();
    Tick();
    EXPECT_TRUE(LogoShown()) << "a motif with its own logo duration always shows it";
}

class SlideShowClock : public EngineFixture {
protected:
    SlideShowClock() {
        prog.m_ChangeBackground = true;
        prog.m_SortBackground = true;
        // A sorted slide show that changes every 10 seconds.
        prog.m_RestartSec = 10;
    }
};

TEST_F(SlideShowClock, FadesOutInTheLastSecondAndChangesAfterIt) {
    Start();
    double fadeAt = -1;
    double nextAt = -1;
    int fades = 0;
    // now is read before each tick, so fadeAt and nextAt are the clock times of the ticks that
    // gave those actions, and e is the whole seconds since the start at 100.
    for (int i = 0; i < 60 && nextAt < 0; ++i) {
        const double now = clock.Now();
        const FrameActions actions = Tick(0.25);
        const long long e = static_cast<long long>(nearest(now) - nearest(100.0));
        if (actions.StartFadeOut) {
            ++fades;
            if (fadeAt < 0) fadeAt = now;
        }
        if (actions.NextMotif) nextAt = now;
        if (e == 10) {
            EXPECT_TRUE(actions.CheckMouse) << "second 10 goes on as usual";
            EXPECT_FALSE(actions.NextMotif);
        }
    }
    EXPECT_EQ(fades, 1);
    // Fading starts in second 9, the motif changes in second 11, and second 10 passes without
    // either.
    EXPECT_EQ(nearest(fadeAt) - 100, 9);
    EXPECT_EQ(nearest(nextAt) - 100, 11);
}

TEST_F(SlideShowClock, NeverChangesWithoutAnOrderWithRestartZeroOrInThePreview) {
    struct Case {
        bool change;
        int restartSec;
        ViewMode mode;
    };
    // No change order, a restart time of 0, and the preview each keep the motif for all 50 s of
    // ticks.
    for (const Case c : {Case{false, 10, ViewMode::Window}, Case{true, 0, ViewMode::FullScreen},
                         Case{true, 10, ViewMode::Preview}}) {
        engine.reset();
        prog.m_ChangeBackground = c.change;
        prog.m_RestartSec = static_cast<std::int16_t>(c.restartSec);
        Start(c.mode);
        for (int i = 0; i < 100; ++i) {
            const FrameActions actions = Tick(0.5, c.mode);
            ASSERT_FALSE(actions.StartFadeOut || actions.NextMotif) << "restart " << c.restartSec;
            ASSERT_TRUE(actions.CheckMouse);
            ASSERT_EQ(actions.HideCursor, c.mode == ViewMode::FullScreen);
        }
    }
}

TEST_F(FrameTick, StopRule) {
    struct Case {
        bool startedManually;
        bool running;
        double secondsSinceStart;
        StopDecision expected;
    };
    // Without a manual start, not running stops at once. After a manual start, input at 1 s
    // resumes running, while at 2 s it stops.
    const Case cases[] = {
        {false, true, 0.0, StopDecision::None},
        {false, false, 0.0, StopDecision::Stop},
        {true, false, 1.0, StopDecision::ResumeRunning},  // input right after a manual start is ignored
        {true, false, 2.0, StopDecision::Stop},
        {true, true, 5.0, StopDecision::None},
    };
    for (const Case& c : cases) {
        engine.reset();
        Start();
        // The tick runs at the start time and the clock then moves on, so StopRule sees
        // secondsSinceStart elapsed.
        Tick(c.secondsSinceStart);
        EXPECT_EQ(engine->StopRule(c.startedManually, c.running), c.expected)
            << c.startedManually << c.running << " after " << c.secondsSinceStart << " s";
    }
}

}  // namespace
}  // namespace tidepane::testing
