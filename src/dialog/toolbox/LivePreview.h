#pragma once
// The live preview of the settings window ("Live-Vorschau" on an effect page): the window
// hides, the display window runs the motif afresh in the live-preview mode with the window's
// own settings objects, and the toolbox floats over it on the tab of the page. When the
// animation ends (the toolbox's OK, Cancel or close box, or the display window closing), the
// settings window shows itself again with its wave preview running.

#include <QObject>
#include <QRect>

#include <functional>
#include <memory>
#include <optional>

#include "dialog/toolbox/Toolbox.h"
#include "dialog/toolbox/ToolboxPorts.h"

namespace tidepane {

class SettingsForm;
class clsSettingsProg;
class clssettingsMotiveText;

// The display window as the live preview starts it.
class PreviewDisplay : public RunningAnimation {
public:
    // Starts a fresh motif in the live-preview mode with the lent settings (they stay the
    // caller's): in a window at place (pixels), or full screen without one. ended runs once,
    // when the display window has closed.
    virtual void Start(std::optional<QRect> place, clsSettingsProg& prog, clsSettingsMotive& motive,
                       clssettingsMotiveText& texts, std::function<void()> ended) = 0;
};

// The settings window as the toolbox reads and writes it: its working motif, the effect
// pages' group boxes and snow sliders, the motif page's frame rate.
class SettingsFormHost final : public ToolboxHost {
public:
    explicit SettingsFormHost(SettingsForm& form) : form_(form) {}
    clsSettingsMotive& Motive() override;
    bool AllAreas(std::string_view effect) const override;
    int Framerate() const override;
    void SetFramerate(int framerate) override;
    SnowSetting SnowValues() const override;
    void SetSnowValues(const SnowSetting& snow) override;
    std::int32_t Skin() const override;
    void RefreshCurrentPage() override;

private:
    SettingsForm& form_;
};

class LivePreview final : public QObject {
public:
    // Starts on the form's "Live-Vorschau" buttons.
    LivePreview(SettingsForm& form, PreviewDisplay& display);
    ~LivePreview() override;

    // CmdPreview with index tab: the preview starts with the toolbox on that tab.
    void Start(int tab);
    bool IsRunning() const { return running_; }
    // The toolbox while a preview runs.
    frmToolbox* Toolbox() { return toolbox_.get(); }

private:
    void Ended();

    SettingsForm& form_;
    SettingsFormHost host_;
    PreviewDisplay& display_;
    std::unique_ptr<frmToolbox> toolbox_;
    bool running_ = false;
};

}  // namespace tidepane
