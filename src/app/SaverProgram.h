#pragma once
// The screen saver program after its start-up checks: it takes the start path its command
// line asks for (run the screen saver, configuration, password change, still preview,
// XScreenSaver hosting, or end), and owns what lives as long as the program: the per-user
// locks, the music, the display windows with their animations, and the preview.

#include <cstdint>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/DisplayWindows.h"
#include "engine/SlideShow.h"

class QWindow;

namespace tidepane {

class DialogPrompts;
class ForeignWindowWatcher;
class Http;
class LivePreview;
class LivePreviewDisplay;
class MainForm;
class SettingsForm;
class SingleSettingsWindow;
class Sound;
class BatteryWatch;
class CurrentMotifWatch;
class WallpaperControl;
class UserLock;
class WaylandWallpaper;
class X11CoverWatch;
class frmScrPreview;

class SaverProgram {
public:
    enum class Outcome {
        Running,  // a window is open: run the event loop
        Ended,    // nothing (more) to do: exit status 0
        Failed,   // a message went to stderr: exit status 1
    };

    SaverProgram();
    // For tests: animations from the factory, the given music, and the locks in lockFolder.
    SaverProgram(DisplayWindows::AnimationFactory animations, std::unique_ptr<Sound> sound,
                 const std::string& lockFolder);
    ~SaverProgram();

    // Takes the start path that the command line asks for.
    Outcome Start(const XScreenSaverOptions& options);

    // Full screen, or as the movable window when movableWindow is set or the stored mode says so.
    Outcome RunScreenSaver(bool movableWindow);
    Outcome RunHosted(std::uint32_t windowId);
    Outcome StartPreview(std::int32_t parentId);
    // The settings window; with a motif package, which it imports and shows unsaved.
    Outcome StartConfiguration(std::int32_t ownerId, const std::string& motifPackage);
    Outcome PasswordChange();
    // The motif as the desktop background on every monitor, on an X11 desktop or a Wayland
    // compositor, with the settings of the run.
    Outcome RunWallpaper(const WallpaperRequest& request, const RunOverrides& overrides);

    // Closes every window, as when the screen saver ends.
    void CloseAll() { windows_.CloseAll(); }

    // The display windows, the first one opened first.
    std::vector<MainForm*> Forms() const { return windows_.Forms(); }
    MainForm* Form() const;
    SettingsForm* Settings() { return settings_.get(); }

private:
    // Shows the window covered while its first motif is prepared, then starts the animation.
    void ShowAndStart(MainForm& form, ViewMode viewMode);
    // Whether the window may start the music: one copy of the program per user plays it, and
    // a hosted window only when it covers a whole screen.
    bool MayPlayMusic(const MainForm& form);
    // A later configuration start asked for the settings window: it comes to the front, or
    // the toolbox while a live preview runs.
    void BringSettingsToFront();
    // Every wallpaper window draws frames only while it can be seen (and, when asked, while
    // the computer runs on mains power).
    void PauseWallpapers();
    // Tells once of another program's desktop window (a file manager's icons), and where the
    // wallpaper stays, and returns whether there is one.
    bool ReportOtherDesktopWindows(bool below);
    // The current-motif record changed: every wallpaper shows the new motif.
    void RestartWallpaperMotifs();
    Outcome RunX11Wallpaper(const WallpaperRequest& request);

    PicturesOnScreens pictures_;
    DisplayWindows::AnimationFactory animations_;
    std::unique_ptr<Sound> sound_;
    std::unique_ptr<UserLock> displayLock_;
    std::unique_ptr<UserLock> musicLock_;
    std::unique_ptr<UserLock> wallpaperLock_;
    std::unique_ptr<X11CoverWatch> coverWatch_;
    std::unique_ptr<BatteryWatch> battery_;
    std::unique_ptr<WaylandWallpaper> waylandWallpaper_;
    std::unique_ptr<CurrentMotifWatch> motifWatch_;
    std::string wallpaperLockPath_;
    std::unique_ptr<WallpaperControl> wallpaperControl_;  // the settings window's switch
    std::unique_ptr<SingleSettingsWindow> settingsWindow_;
    DisplayWindows windows_;
    std::unique_ptr<frmScrPreview> preview_;
    std::unique_ptr<ForeignWindowWatcher> previewParent_;
    std::unique_ptr<DialogPrompts> prompts_;
    std::unique_ptr<Http> http_;
    std::unique_ptr<SettingsForm> settings_;
    // The settings window's live preview, the display window it runs in and its animation.
    std::unique_ptr<Animation> previewAnimation_;
    std::unique_ptr<LivePreviewDisplay> livePreviewDisplay_;
    std::unique_ptr<LivePreview> livePreview_;
    std::unique_ptr<QWindow> settingsOwner_;  // the host's dialog the settings window stays above
};

}  // namespace tidepane
