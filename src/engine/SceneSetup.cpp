// Scene setup: from the three settings objects to the scene of one motif.

#include <algorithm>
#include <filesystem>

#include "engine/AreaParameters.h"
#include "engine/Engine.h"
#include "engine/PictureLoading.h"
#include "engine/ScenePlacement.h"
#include "engine/SlideShow.h"
#include "base/FileFunctions.h"
#include "settings/motif/MotifLoading.h"
#include "settings/program/ProgramSettingsTable.h"
#include "base/Trace.h"

namespace tidepane {

// The order matters: TakeSettings sets prog_, motive_ and motiveText_ that every later step reads;
// the frame-rate override comes after FillAreaParameters so it wins; the text is set up once the
// frame rate is final, because its frame counts depend on it; the picture is loaded before
// PlaceAreas because its size decides the placement.
void Engine::SetGlobalSettings(ViewMode viewMode, clsSettingsProg* prog, clsSettingsMotive* motive,
                               clssettingsMotiveText* texts) {
    Trace("SetGlobalSettings started");
    TakeSettings(viewMode, prog, motive, texts);
    FillAreaParameters(scene_, *motive_);
    if (overrides_.frameRate) scene_.FrameRate = *overrides_.frameRate;
    TakeMotifValues();
    text_.Setup(*motiveText_, scene_.FrameRate, scene_.CanvasWidth, scene_.CanvasHeight);
    values_.ColorBackground = static_cast<std::uint32_t>(prog_->m_ColorBackground);
    Trace("got global settings");
    LoadPicture();
    PlaceAreas();
    Trace("SetGlobalSettings finished");
}

void Engine::TakeSettings(ViewMode viewMode, clsSettingsProg* prog, clsSettingsMotive* motive,
                          clssettingsMotiveText* texts) {
    prog_ = prog;
    // Without lent program settings the engine loads its own and applies the overrides; ownProg_
    // keeps them alive while prog_ points at them.
    if (prog_ == nullptr) {
        ownProg_ = std::make_unique<clsSettingsProg>();
        ownProg_->LoadSettings();
        overrides_.ApplyTo(*ownProg_);
        prog_ = ownProg_.get();
    }

    // The slide show never runs in Preview mode, and both orders also need m_ChangeBackground.
    const bool slideShow = prog_->m_ChangeBackground && viewMode != ViewMode::Preview;
    values_.RandomizeBackground = slideShow && prog_->m_RandomizeBackground;
    values_.SortBackground = slideShow && prog_->m_SortBackground;

    motive_ = motive;
    motiveText_ = texts;
    std::string profile;  // "" reads the current-motif record
    if (values_.RandomizeBackground || values_.SortBackground) {
        // The arguments are evaluated first, so ChoosePicture still sees the old m_BackgroundImage
        // as the configured fallback before it is overwritten.
        prog_->m_BackgroundImage = ChoosePicture(values_.BackgroundImage);
        profile = ProfilePathOf(prog_->m_BackgroundImage);
    } else if (motive_ != nullptr && motiveText_ != nullptr) {
        return;  // the live preview lends the settings window's objects
    }
    // When either object is missing, both are made anew and loaded together, so text and motif
    // come from the same profile.
    if (motive_ == nullptr || motiveText_ == nullptr) {
        ownMotive_ = std::make_unique<clsSettingsMotive>();
        ownMotiveText_ = std::make_unique<clssettingsMotiveText>();
        LoadMotif(profile, *ownMotive_, *ownMotiveText_);
        motive_ = ownMotive_.get();
        motiveText_ = ownMotiveText_.get();
    }
}

void Engine::TakeMotifValues() {
    values_.ShowFPS = prog_->m_ShowFPS;
    values_.BackgroundImage = prog_->m_BackgroundImage;
    values_.MaximizeBackground = prog_->m_MaximizeBackground;
    // Clamped to the range offered for "SizeBackground"; a negative RestartSec becomes 0 on the
    // next line.
    values_.SizeBackground = OfferedRange("SizeBackground").Clamp(prog_->m_SizeBackground);
    values_.RestartSec = std::max<int>(prog_->m_RestartSec, 0);
    values_.BackgroundSound = prog_->m_BackgroundSound;
    values_.LoopSound = prog_->m_LoopSound;
    values_.LogoDuration = motive_->m_LogoDuration;
}

void Engine::LoadPicture() {
    // ChooseNextPicture returns a non-empty shown picture unchanged, so "" is passed to force a
    // pick from the folder.
    if (values_.BackgroundImage.empty() && (values_.RandomizeBackground || values_.SortBackground)) {
        values_.BackgroundImage = ChoosePicture("");
    }
    // On failure picture_ is empty, which PlaceAreas checks, and the reason is kept in
    // pictureProblem_.
    pictureProblem_ = LoadPictureFile(graphics_, std::filesystem::path(values_.BackgroundImage), picture_);
    // Registers this engine's picture so other screens' slide shows can avoid it.
    if (screens_) screens_->Show(this, values_.BackgroundImage);
}

std::string Engine::ChoosePicture(const std::string& shown) {
    // state_.CurrentPicture is passed by reference; ChooseNextPicture moves it to the new pick,
    // and prog_->m_BackgroundImage serves as the fallback when no other motif qualifies.
    return ChooseNextPicture(MotifFolder(),
                             {shown, values_.RandomizeBackground, values_.SortBackground, prog_->m_BackgroundImage,
                              screens_ ? screens_->ShownElsewhere(this) : std::vector<std::string>{}},
                             state_.CurrentPicture, random_);
}

void Engine::PlaceAreas() {
    // A picture that could not be loaded (or has no size) is placed as if maximised, so its
    // areas still land where they would on a full-canvas picture.
    const PictureSize drawn =
        picture_.IsEmpty() ? PictureSize{scene_.CanvasWidth, scene_.CanvasHeight}
                           : FitPicture(scene_.CanvasWidth, scene_.CanvasHeight, picture_.Width(),
                                        picture_.Height(), values_.MaximizeBackground, values_.SizeBackground);
    // PlacePicture must come first: MapAreaPoints reads its factors and corner, ComputeAreaBoxes
    // reads the resulting AreaPoints, and MapAreaBoxPoints subtracts the box corner that
    // ComputeAreaBoxes sets.
    PlacePicture(scene_, drawn);
    Trace("got global factors");
    MapAreaPoints(scene_, *motive_);
    Trace("got global pathpoints");
    ComputeAreaBoxes(scene_);
    Trace("got global bounding points");
    MapAreaBoxPoints(scene_, *motive_);
    Trace("got global original path points");
}

}  // namespace tidepane
