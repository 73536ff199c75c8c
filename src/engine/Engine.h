#pragma once
// The animation engine: it turns a motif's settings into a scene, builds the pixel data at
// the first frame of the motif and composes every frame, and it keeps the clock of the
// start logo, the frame-rate figure and the slide show. The display window owns the engine,
// calls it in this order and carries out what FrameTick asks for:
//
//   SizeCanvas(w, h); SetGlobalSettings(...); ComposeBackground();   when a motif starts
//   FrameTick(...) on every frame-timer tick, then present CombinePixels() when asked
//   NextMotif() and the three calls above when FrameTick asks for the next motif
//
// Time comes from a Clock and chance from a Random, so a fixed clock and seed give the same
// frames every time. Everything runs on one thread; nothing here processes window messages.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "effects/BarrierMatrix.h"
#include "effects/BubbleEffect.h"
#include "effects/PixelArray.h"
#include "effects/Random.h"
#include "effects/Scene.h"
#include "effects/Slices.h"
#include "effects/SmokeEffect.h"
#include "effects/SnowEffect.h"
#include "effects/SpriteBlender.h"
#include "effects/WaveEffect.h"
#include "engine/Clock.h"
#include "engine/DirtyRegion.h"
#include "engine/Graphics.h"
#include "engine/SlideShow.h"
#include "engine/TextAnimation.h"
#include "engine/ViewMode.h"
#include "settings/program/RunOverrides.h"
#include "settings/motif/SettingsMotive.h"
#include "settings/motif/SettingsMotiveText.h"
#include "settings/program/SettingsProg.h"

namespace tidepane {

// The motif-wide values of the scene beyond those the effects read.
struct MotifValues {
    bool ShowFPS = false;
    std::string BackgroundImage;  // the picture of the motif on the screen
    bool MaximizeBackground = false;
    int SizeBackground = 100;  // percent
    int RestartSec = 0;        // seconds per motif in the slide show
    std::string BackgroundSound;
    bool LoopSound = false;
    int LogoDuration = 0;  // seconds the logo stands before it fades
    bool RandomizeBackground = false;
    bool SortBackground = false;
    std::uint32_t ColorBackground = 0;  // 0x00BBGGRR around a proportional picture
};

// The frame cycle's own record, kept across motifs.
struct MotifState {
    std::string CurrentPicture;     // picture the slide show chose last
    std::optional<double> FpsStart;  // start of the frame-rate window
    int FpsFrames = 0;
    double LogoLevel = 128.0;  // intensity of the start logo, 128 down to 0
    double LogoStart = 0.0;
    bool FadeOutStarted = false;
};

// What the stop rule decides about a stop that was asked for (the running flag cleared).
enum class StopDecision {
    None,           // running, nothing to do
    Stop,           // StopAnimationTimer
    ResumeRunning,  // started manually and the motif is younger than 2 seconds: go on
};

// What the window has to do after a frame tick.
struct FrameActions {
    bool Present = false;                   // show CombinePixels()
    bool ShowFps = false;                   // the frame-rate caption is visible
    std::optional<std::string> FpsCaption;  // its new text, when it changed
    bool StartFadeOut = false;              // the cover starts fading out
    bool NextMotif = false;                 // run the next-motif routine
    bool CheckMouse = false;                // mouse movement ends the screen saver from now on
    bool HideCursor = false;
    StopDecision Stop = StopDecision::None;
};

class Engine {
public:
    Engine(Graphics& graphics, Clock& clock, Random& random);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // One engine of several that show on different screens at once: the slide show chooses
    // pictures that the other screens do not show while there are enough.
    void ShareScreensWith(PicturesOnScreens& screens) { screens_ = &screens; }

    // Canvas sizing: every canvas-sized pixel array gets width x height pixels.
    void SizeCanvas(int width, int height);

    // Scene setup. Null settings are created and loaded here (program settings from the store;
    // the motif from the slide show's pick or the current-motif record); given ones are used
    // as they are and stay the caller's.
    void SetGlobalSettings(ViewMode viewMode, clsSettingsProg* prog, clsSettingsMotive* motive,
                           clssettingsMotiveText* texts);

    // Settings of the command line that replace the stored ones at every later scene setup
    // (program settings lent by the caller are left as they are).
    void SetRunOverrides(const RunOverrides& overrides) { overrides_ = overrides; }
    // Without the start logo (exported videos never show it).
    void HideStartLogo() { startLogoHidden_ = true; }

    // Draws the picture into the canvas over the background colour: the still background.
    // The picture that setup loaded is let go then, so each composition follows a setup.
    void ComposeBackground();

    // The first-frame preparation of a motif: slices, emitters, barriers, snow, text objects.
    void SceneBuild();

    // Composes one frame into CombinePixels(). The still background is copied only into
    // ChangedRegion(); outside it the previous frame is still right.
    void RenderFrame();
    // The part of CombinePixels() the last RenderFrame may have changed, the logo included.
    // The frame after SizeCanvas, NextMotif or a scene build changes the whole canvas; so a new
    // background needs one of them, as every motif start has.
    const DirtyRegion& ChangedRegion() const { return changed_; }
    // Every frame starts from a whole copy of the background and reports the whole canvas
    // changed, for callers that do not keep the previous frame.
    void ComposeWholeFrames(bool whole) { wholeFrames_ = whole; }

    // One frame-timer tick. running is the display window's running flag as input left it.
    FrameActions FrameTick(ViewMode viewMode, bool startedManually, bool running);

    // The first-frame part of a tick: when a motif has not started yet, counts it, puts the
    // logo back and runs SceneBuild. FrameTick does this itself; a caller that wants the
    // build apart from the frames (a timing) may do it first.
    void StartMotifIfNew();

    // The stop rule for a stop asked for while the animation ran.
    StopDecision StopRule(bool startedManually, bool running);

    // The engine's part of a motif change: the next tick starts a new motif, the slide show
    // chooses a new picture at the next setup, the canvas buffers are cleared.
    void NextMotif();

    // Makes the next tick the first frame of a motif (program start, the preview button).
    void RestartMotif() { motifStart_.reset(); }

    Scene& scene() { return scene_; }
    const Scene& scene() const { return scene_; }
    MotifValues& values() { return values_; }
    const MotifState& state() const { return state_; }
    TextAnimation& texts() { return text_; }
    const PixelArray& CombinePixels() const { return combine_; }
    const PixelArray& BackgroundPixels() const { return background_; }
    int MotifCounter() const { return motifCounter_; }
    std::optional<double> MotifStart() const { return motifStart_; }
    // Result of loading the motif's picture at the last setup.
    PictureProblem PictureLoadProblem() const { return pictureProblem_; }
    const clsSettingsProg* prog() const { return prog_; }

private:
    void TakeSettings(ViewMode viewMode, clsSettingsProg* prog, clsSettingsMotive* motive,
                      clssettingsMotiveText* texts);
    void TakeMotifValues();
    void LoadPicture();
    // The slide show's choice of the next picture; `shown` is the picture on the screen.
    std::string ChoosePicture(const std::string& shown);
    void PlaceAreas();
    void DrawLogo(double now);
    // Where the logo stands this frame; empty when it is not shown.
    PixelRect LogoPlace() const;
    // Where text line k stands now, and where the next step may take it; empty without text.
    PixelRect TextPlace(int k) const;
    PixelRect TextReach(int k) const;
    // Whether snow, bubbles, smoke or a marked area may draw anywhere.
    bool DrawsAnywhere() const;
    void FindChangedRegion();
    void SlideShowClock(ViewMode viewMode, double now, FrameActions& actions);
    void PaintMarks();

    Graphics& graphics_;
    Clock& clock_;
    Random& random_;

    // Settings in use; the own_ objects exist when setup had to create them.
    clsSettingsProg* prog_ = nullptr;
    clsSettingsMotive* motive_ = nullptr;
    clssettingsMotiveText* motiveText_ = nullptr;
    std::unique_ptr<clsSettingsProg> ownProg_;
    std::unique_ptr<clsSettingsMotive> ownMotive_;
    std::unique_ptr<clssettingsMotiveText> ownMotiveText_;
    RunOverrides overrides_;
    PicturesOnScreens* screens_ = nullptr;

    Scene scene_;
    MotifValues values_;
    MotifState state_;
    std::optional<double> motifStart_;
    int motifCounter_ = 0;
    bool snowActive_ = false;
    PictureProblem pictureProblem_ = PictureProblem::None;

    DirtyRegion changed_;
    PixelRect waveBox_;       // canvas box of every wave slice
    PixelRect logoDrawn_;     // where the logo was drawn last
    bool startLogoHidden_ = false;
    std::array<PixelRect, TextAnimation::LineCount> textDrawn_{};  // where each text line was drawn last
    // The logo's and the text lines' part of the last changed region that was not whole.
    std::array<PixelRect, 1 + TextAnimation::LineCount> movingRects_{};
    bool wholeFrameDue_ = true;  // the background or the canvas changed since the last frame
    bool drewAnywhere_ = false;  // DrawsAnywhere() held for the last frame
    bool wholeFrames_ = false;   // ComposeWholeFrames

    PixelArray picture_;     // the motif's picture at its own size, from setup to composition
    PixelArray background_;  // the still frame every frame starts from
    PixelArray combine_;     // the frame under composition
    std::vector<clsSlice> snowSpans_;  // white runs of the snow areas, for the live preview's mark

    SceneSlices slices_;
    BarrierMatrix barriers_;
    WaveEffect wave_;
    SnowEffect snow_;
    BubbleEffect bubbles_;
    SmokeEffect smoke_;
    TextAnimation text_;
    BlendSprite logo_;
};

}  // namespace tidepane
