#pragma once
// The screen saver program after its start-up checks: it reads the command line and takes
// one of the start paths (run the screen saver, configuration, password change, still
// preview, XScreenSaver hosting, or end), and owns what lives as long as the program: the
// single-instance lock, the music, the animation and its windows.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"

class QWindow;

namespace tidepane {

class Animation;
class DialogPrompts;
class DisplayWindowLock;
class ForeignWindowWatcher;
class Http;
class MainForm;
class SettingsForm;
class Sound;
class frmScrPreview;

class SaverProgram {
public:
    enum class Outcome {
        Running,  // a window is open: run the event loop
        Ended,    // nothing (more) to do: exit status 0
        Failed,   // a message went to stderr: exit status 1
    };

    SaverProgram();
    // For tests: the given animation and music.
    SaverProgram(std::unique_ptr<Animation> animation, std::unique_ptr<Sound> sound,
                 std::unique_ptr<DisplayWindowLock> lock);
    ~SaverProgram();

    // Takes the start path that the arguments (without the program path) and the value of
    // XSCREENSAVER_WINDOW ask for.
    Outcome Start(const std::vector<std::string>& arguments, std::string_view environmentWindow);

    Outcome RunScreenSaver();
    Outcome RunHosted(std::uint32_t windowId);
    Outcome StartPreview(std::int32_t parentId);
    Outcome StartConfiguration(std::int32_t ownerId);
    Outcome PasswordChange();

    MainForm* Form() { return form_.get(); }
    SettingsForm* Settings() { return settings_.get(); }

private:
    MainForm& CreateForm();

    std::unique_ptr<Animation> animation_;
    std::unique_ptr<Sound> sound_;
    std::unique_ptr<DisplayWindowLock> lock_;
    std::unique_ptr<MainForm> form_;
    std::unique_ptr<frmScrPreview> preview_;
    std::unique_ptr<ForeignWindowWatcher> previewParent_;
    std::unique_ptr<DialogPrompts> prompts_;
    std::unique_ptr<Http> http_;
    std::unique_ptr<SettingsForm> settings_;
    std::unique_ptr<QWindow> settingsOwner_;  // the host's dialog the settings window stays above
};

}  // namespace tidepane
