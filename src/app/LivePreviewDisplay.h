#pragma once
// The display window in the live-preview mode, as the settings window's live preview drives
// it: a fresh borderless MainForm per preview over the program's animation, and the running
// engine's scene for the toolbox.

#include <memory>

#include "app/MainForm.h"
#include "dialog/toolbox/LivePreview.h"

namespace tidepane {

class Engine;

class LivePreviewDisplay final : public PreviewDisplay {
public:
    LivePreviewDisplay(Animation& animation, Sound& sound);
    ~LivePreviewDisplay() override;

    void Start(std::optional<QRect> place, clsSettingsProg& prog, clsSettingsMotive& motive,
               clssettingsMotiveText& texts, std::function<void()> ended) override;
    Scene* LiveScene() override;
    void RestartText() override;
    void PauseFrames() override;
    void ResumeFrames() override;
    void SetFrameInterval(int milliseconds) override;
    void End() override;

    // The display window of the last preview.
    MainForm* Form() { return form_.get(); }

private:
    // The engine while the preview's animation runs.
    Engine* RunningEngine();

    Animation& animation_;
    Sound& sound_;
    std::unique_ptr<MainForm> form_;
};

}  // namespace tidepane
