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

#include "dialog/Toolbox.h"
#include "dialog/ToolboxPorts.h"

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

class LivePreview final : public QObject {
public:
    LivePreview(SettingsForm& form, ToolboxHost& host, PreviewDisplay& display);
    ~LivePreview() override;

    // CmdPreview with index tab: the preview starts with the toolbox on that tab.
    void Start(int tab);
    bool IsRunning() const { return running_; }
    // The toolbox while a preview runs.
    frmToolbox* Toolbox() { return toolbox_.get(); }

private:
    void Ended();

    SettingsForm& form_;
    ToolboxHost& host_;
    PreviewDisplay& display_;
    std::unique_ptr<frmToolbox> toolbox_;
    bool running_ = false;
};

}  // namespace tidepane
