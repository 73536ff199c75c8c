/*
 * Chooses how the program runs from the parsed options and builds the windows for that path. The
 * paths are the hosted or root-window screen saver, the full-screen or movable window, the
 * settings window with its live preview, the still preview, and the live wallpaper on X11 or
 * Wayland. Per-user locks stop a second display window, a second music player and a second
 * wallpaper, and SingleSettingsWindow handles a second settings window. Start returns Running when
 * windows are left for the event loop, and Ended or Failed otherwise. On the wallpaper path each
 * window pauses when it is covered or on battery.
 */
#include "app/SaverProgram.h"

#include "app/CurrentMotifWatch.h"
#include "app/EngineAnimation.h"
#include "app/ForeignWindow.h"
#include "app/LivePreviewDisplay.h"
#include "app/MainForm.h"
#include "app/PreviewWindow.h"
#include "app/RunModeSettings.h"
#include "app/Monitors.h"
#include "app/SingleInstance.h"
#include "app/SingleSettingsWindow.h"
#include "app/WallpaperControl.h"
#include "app/WaylandWallpaper.h"
#include "app/X11CoverWatch.h"
#include "app/X11Desktop.h"
#include "dialog/widgets/QtDialogPrompts.h"
#include "dialog/toolbox/LivePreview.h"
#include "dialog/window/SettingsForm.h"
#include "dialog/window/WallpaperOption.h"
#include "music/Sound.h"
#include "platform/BatteryWatch.h"
#include "platform/PlaybackModule.h"
#include "platform/QtHttp.h"
#include "platform/ScreenPlace.h"
#include "base/Trace.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <iostream>
#include <optional>
#include <sstream>

namespace tidepane {

namespace {

// Puts the window at the bottom or the top of its layer once the window manager has mapped it
// (a request before that would be undone by the mapping), checking every 50 ms for 5 s.
void StackOnceShown(MainForm& form, bool bottom) {
    // The timer is a child of the form, so it goes with the form even if it never stops.
    auto* poll = new QTimer(&form);
    // tries starts at 100, and 100 ticks of 50 ms make the 5 s. On the 100th tick the restack is
    // sent even if the window never became viewable.
    QObject::connect(poll, &QTimer::timeout, &form, [poll, &form, bottom, tries = 100]() mutable {
        const XConnection connection;
        X11Desktop desktop(connection);
        const auto window = static_cast<xcb_window_t>(form.winId());
        if (!desktop.IsViewable(window) && --tries > 0) return;
        desktop.Restack(desktop.TopLevelOf(window), bottom);
        // deleteLater waits for the event loop, so the timer still exists for the stop call that
        // follows.
        poll->deleteLater();
        poll->stop();
    });
    poll->start(50);
}

void ReportMissingWindow(std::uint32_t windowId) {
    // The id is printed in decimal and hexadecimal, and std::dec is restored so later output on
    // std::cerr is not left in hexadecimal.
    std::cerr << "TidepaneSaver: there is no X11 window " << windowId << " (0x" << std::hex
              << windowId << std::dec << ") to draw into.\n";
}

}  // namespace

// The factory lambda captures this and reads pictures_ only when it is called, after construction.
SaverProgram::SaverProgram()
    : SaverProgram([this] { return std::make_unique<EngineAnimation>(&pictures_); },
                   std::make_unique<Sound>(std::make_unique<PlaybackModule>()), UserLockFolder()) {}

// Each lock lives in the lock folder under its own name; the wallpaper lock's path is also kept
// for the settings window's wallpaper control.
SaverProgram::SaverProgram(DisplayWindows::AnimationFactory animations, std::unique_ptr<Sound> sound,
                           const std::string& lockFolder)
    : animations_(std::move(animations)),
      sound_(std::move(sound)),
      displayLock_(std::make_unique<UserLock>(UserLockPath(lockFolder, kDisplayWindowTitle))),
      musicLock_(std::make_unique<UserLock>(UserLockPath(lockFolder, kMusicLockName))),
      wallpaperLock_(std::make_unique<UserLock>(UserLockPath(lockFolder, kWallpaperLockName))),
      wallpaperLockPath_(UserLockPath(lockFolder, kWallpaperLockName)),
      settingsWindow_(std::make_unique<SingleSettingsWindow>(lockFolder)),
      windows_(animations_, *sound_) {}

SaverProgram::~SaverProgram() {
    // The windows go before the music they use.
    livePreview_.reset();
    // livePreview_, which is built from both of these, is already gone before they are reset.
    livePreviewDisplay_.reset();
    settings_.reset();
    preview_.reset();
}

// The first form stands for the program; this is null while no window exists.
MainForm* SaverProgram::Form() const {
    const std::vector<MainForm*> forms = windows_.Forms();
    return forms.empty() ? nullptr : forms.front();
}

SaverProgram::Outcome SaverProgram::Start(const XScreenSaverOptions& options) {
    // The options are copied so the wallpaper rule below can change music without touching them.
    RunOverrides overrides = options.overrides;
    // The desktop background plays music only when asked to.
    if (options.wallpaper.run && !overrides.music) overrides.music = false;
    windows_.SetRunOverrides(overrides);
    // A wallpaper request wins, and hosting and the other arguments are then ignored.
    if (options.wallpaper.run) return RunWallpaper(options.wallpaper, overrides);
    switch (options.hosting.kind) {
    case HostingRequest::Kind::Window: return RunHosted(options.hosting.windowId);
    // A root-window request always covers the screens full screen, never as the movable window.
    case HostingRequest::Kind::RootWindow: return RunScreenSaver(false);
    case HostingRequest::Kind::None: break;
    }
    // The remaining arguments are joined so the start path and the handle can be read from one
    // command line.
    const std::string commandLine = JoinCommandLine(options.otherArguments);
    switch (ChooseStartPath(commandLine)) {
    case StartPath::RunScreenSaver: return RunScreenSaver(options.overrides.movableWindow);
    case StartPath::Configuration:
        return StartConfiguration(GetHandleFromCommandLine(commandLine), MotifPackageArgument(options.otherArguments));
    case StartPath::PasswordChange: return PasswordChange();
    case StartPath::Preview: return StartPreview(GetHandleFromCommandLine(commandLine));
    case StartPath::End: break;
    }
    // StartPath::End, and anything after a hosting kind of None that reaches here, ends the
    // program.
    return Outcome::Ended;
}

void SaverProgram::ShowAndStart(MainForm& form, ViewMode viewMode) {
    form.SetMusicGate([this, &form] { return MayPlayMusic(form); });
    // No events are processed before the main loop runs: input that comes meanwhile waits
    // for it, and a window ended there ends the program.
    form.show();
    // The cover is shown fully opaque before the run starts, so nothing of the window shows
    // through it at first.
    form.Cover().Show();
    form.Cover().ShowOpaque();
    form.StartScreenSaver(viewMode, true);
}

bool SaverProgram::MayPlayMusic(const MainForm& form) {
    // A hosted window that covers no monitor whole, such as a small preview inside a settings
    // dialog, never plays. A 1920×1080 host on a 1920×1080 monitor may play, but a 320×200 one may
    // not.
    if (form.IsHosted() && !CoversAMonitor(form.HostRect(), MonitorRects())) return false;
    // Only a window that gets the user's music lock plays; a refusal is traced and the window
    // stays silent.
    if (musicLock_->TryAcquire()) return true;
    Trace("Another screen saver of this user plays the music");
    return false;
}

SaverProgram::Outcome SaverProgram::RunScreenSaver(bool movableWindow) {
    // A second start while the display window is open ends quietly.
    if (!FindNoDisplayWindow(*displayLock_)) return Outcome::Ended;
    const RunModeSettings mode = ReadRunModeSettings();
    if (mode.applicationMode || movableWindow) {
        std::vector<QRect> monitors;
        for (const Monitor& monitor : Monitors()) monitors.push_back(monitor.geometry);
        const QRect place = KeepOnScreens(mode.window, monitors);
        MainForm& form = windows_.Add([&](MainForm& f) { f.PlaceApplicationWindow(place); });
        ShowAndStart(form, ViewMode::Window);
    } else {
        windows_.CoverEveryScreen([this](MainForm& form) { ShowAndStart(form, ViewMode::FullScreen); });
    }
    return Outcome::Running;
}

SaverProgram::Outcome SaverProgram::RunHosted(std::uint32_t windowId) {
    // An id with no readable size counts as no window: the error goes to stderr, and the run fails
    // before any form exists.
    if (!XConnection().WindowSize(windowId)) {
        ReportMissingWindow(windowId);
        return Outcome::Failed;
    }
    Trace("Hosted in window " + std::to_string(windowId));
    // A hosted run uses full-screen mode even in a small host; MayPlayMusic keeps such a host
    // silent.
    MainForm& form = windows_.Add([windowId](MainForm& f) { f.HostIn(windowId); });
    ShowAndStart(form, ViewMode::FullScreen);
    return Outcome::Running;
}

SaverProgram::Outcome SaverProgram::StartPreview(std::int32_t parentId) {
    // While a display window is open, the still preview does not start.
    if (!LookForNoDisplayWindow(*displayLock_)) return Outcome::Ended;
    const auto windowId = static_cast<std::uint32_t>(parentId);
    preview_ = std::make_unique<frmScrPreview>();
    // A zero or negative id is refused before any embedding. Its cast keeps the bits, so -1 is
    // reported as 4294967295. preview_ is dropped so no unembedded window remains.
    if (parentId <= 0 || !tidepane::StartPreview(*preview_, windowId, previewParent_)) {
        preview_.reset();
        ReportMissingWindow(windowId);
        return Outcome::Failed;
    }
    return Outcome::Running;
}

SaverProgram::Outcome SaverProgram::StartConfiguration(std::int32_t ownerId, const std::string& motifPackage) {
    Trace("Configuration, owner window " + std::to_string(ownerId));
    // When Claim refuses, this start ends; the callback it gets raises this process's settings
    // window.
    if (!settingsWindow_->Claim([this] { BringSettingsToFront(); })) return Outcome::Ended;
    prompts_ = std::make_unique<QtDialogPrompts>();
    http_ = std::make_unique<QtHttp>();
    settings_ = std::make_unique<SettingsForm>(*sound_, *prompts_, *http_);
    // The live preview gets its own animation from the factory, held here because the display
    // receives only a reference to it.
    previewAnimation_ = animations_();
    livePreviewDisplay_ = std::make_unique<LivePreviewDisplay>(*previewAnimation_, *sound_);
    livePreview_ = std::make_unique<LivePreview>(*settings_, *livePreviewDisplay_);
    wallpaperControl_ = std::make_unique<WallpaperControl>(QCoreApplication::applicationFilePath().toStdString(),
                                                           wallpaperLockPath_);
    auto* wallpaperOption = new WallpaperOption(*wallpaperControl_, *prompts_);
    settings_->GeneralPage().AddOption(*wallpaperOption);
    // wallpaperOption is the context object, so the connection ends when the option is destroyed.
    QObject::connect(settings_.get(), &SettingsForm::LanguageChanged, wallpaperOption,
                     [wallpaperOption] { wallpaperOption->ChangeLanguage(); });
    // The window stays above the host's dialog that asked for it, when that window exists.
    const auto ownerWindow = static_cast<std::uint32_t>(ownerId);
    if (ownerId > 0 && XConnection().WindowSize(ownerWindow)) {
        // fromWinId wraps the foreign window as a QWindow so it can serve as the transient parent.
        settingsOwner_.reset(QWindow::fromWinId(ownerWindow));
        // winId() creates the native window, so windowHandle() on the next line returns a window.
        settings_->winId();
        settings_->windowHandle()->setTransientParent(settingsOwner_.get());
    }
    settings_->show();
    // The motif package opens only after the settings window is visible.
    if (!motifPackage.empty()) settings_->OpenMotifPackage(motifPackage);
    return Outcome::Running;
}

void SaverProgram::BringSettingsToFront() {
    QWidget* window = settings_.get();
    // While the live preview runs with its toolbox open, the toolbox is raised instead of the
    // settings window.
    if (livePreview_ && livePreview_->IsRunning() && livePreview_->Toolbox()) window = livePreview_->Toolbox();
    if (!window || !window->isVisible()) return;
    // Only the minimized flag is cleared; a maximized or full-screen state stays, and the window
    // is marked active.
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->raise();
    window->activateWindow();
}

SaverProgram::Outcome SaverProgram::RunWallpaper(const WallpaperRequest& request, const RunOverrides& overrides) {
    // One wallpaper per user: a second start reports on stderr and ends without failing.
    if (!wallpaperLock_->TryAcquire()) {
        std::cerr << "TidepaneSaver: a live wallpaper runs already; this start changes nothing.\n";
        Trace("A live wallpaper runs already");
        return Outcome::Ended;
    }
    Trace("Live wallpaper");
    motifWatch_ = std::make_unique<CurrentMotifWatch>([this] { RestartWallpaperMotifs(); });
    if (request.pauseOnBattery) {
        battery_ = std::make_unique<BatteryWatch>([this](bool onBattery) {
            Trace(onBattery ? "On battery" : "On mains power");
            PauseWallpapers();
        });
    }
    // Without WAYLAND_DISPLAY the X11 path is taken, and that path still demands the xcb platform.
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return RunX11Wallpaper(request);
    waylandWallpaper_ = std::make_unique<WaylandWallpaper>(animations_, overrides);
    // Start returns what is missing, and an empty text means the wallpaper started.
    if (const std::string missing = waylandWallpaper_->Start(); !missing.empty()) {
        std::cerr << "TidepaneSaver: no live wallpaper: " << missing << ".\n";
        return Outcome::Failed;
    }
    // Called at once so the battery state applies from the start instead of at its first change.
    PauseWallpapers();
    return Outcome::Running;
}

SaverProgram::Outcome SaverProgram::RunX11Wallpaper(const WallpaperRequest& request) {
    // Any Qt platform other than xcb fails here, with its name in the message.
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
        std::cerr << "TidepaneSaver: the live wallpaper needs an X11 desktop or a Wayland compositor; this "
                     "session has neither (the display is "
                  << QGuiApplication::platformName().toStdString() << ").\n";
        return Outcome::Failed;
    }
    const bool otherDesktop = ReportOtherDesktopWindows(request.belowDesktop);
    const XConnection connection;
    X11Desktop desktop(connection);
    // Without a window manager nothing keeps the windows below the others: they go to the
    // bottom. Beside another program's desktop window they go above it unless asked otherwise.
    const bool windowManager = desktop.WindowManagerRuns();
    std::optional<bool> toBottom;
    // Without a window manager, or beside another desktop window when asked to go below, the forms
    // go to the bottom. Beside another desktop window otherwise, they go to the top. With a window
    // manager and no other desktop window, toBottom stays empty and no restack is made.
    if (!windowManager || (otherDesktop && request.belowDesktop)) toBottom = true;
    else if (otherDesktop) toBottom = false;

    // Each report from the cover watch re-evaluates the pause state of every form.
    coverWatch_ = std::make_unique<X11CoverWatch>([this] { PauseWallpapers(); });
    // The forms' ids are read again on each call, so the cover watch follows the current forms.
    // The lambda is handed to CoverEveryScreen and also run once below.
    const auto watchWindows = [this] {
        std::vector<std::uint32_t> ids;
        for (const MainForm* form : windows_.Forms()) ids.push_back(static_cast<std::uint32_t>(form->winId()));
        coverWatch_->SetOwnWindows(ids);
        PauseWallpapers();
    };
    windows_.CoverEveryScreen(
        [this, toBottom](MainForm& form) {
            ShowAndStart(form, ViewMode::FullScreen);
            // The stacking request runs only when toBottom holds a value.
            if (toBottom) StackOnceShown(form, *toBottom);
        },
        [](MainForm& form, const Monitor& monitor) { form.PlaceAsWallpaper(monitor.screen, monitor.geometry); },
        watchWindows);
    watchWindows();
    return Outcome::Running;
}

bool SaverProgram::ReportOtherDesktopWindows(bool below) {
    const XConnection connection;
    X11Desktop desktop(connection);
    // The loop stops at the first desktop window found, so at most one is reported.
    for (const std::uint32_t window : desktop.ClientWindows()) {
        if (!desktop.IsDesktopWindow(window)) continue;
        std::ostringstream message;
        message << "Another program draws a desktop window (0x" << std::hex << window << std::dec << ")";
        Trace(message.str());
        std::cerr << "TidepaneSaver: " << message.str() << "; the wallpaper stays "
                  << (below ? "below it.\n" : "above it (--wallpaper-below-desktop puts it below).\n");
        return true;
    }
    return false;
}

void SaverProgram::RestartWallpaperMotifs() {
    // Every X11 form starts its next motif, and the Wayland wallpaper restarts its own.
    for (MainForm* form : windows_.Forms()) form->NextMotif(ViewMode::FullScreen);
    if (waylandWallpaper_) waylandWallpaper_->RestartMotifs();
}

void SaverProgram::PauseWallpapers() {
    // battery_ exists only when pausing on battery was asked for; otherwise the battery never
    // pauses anything.
    const bool onBattery = battery_ && battery_->OnBattery();
    if (waylandWallpaper_) waylandWallpaper_->SetPaused(onBattery);
    // Without a cover watch, as on Wayland, the forms are not touched here.
    if (!coverWatch_) return;
    for (MainForm* form : windows_.Forms()) {
        // A form pauses on battery or when covered. It keeps running only when visible and on
        // mains power.
        form->SetPaused(onBattery || coverWatch_->IsHidden(static_cast<std::uint32_t>(form->winId())));
    }
}

SaverProgram::Outcome SaverProgram::PasswordChange() {
    // Ends at once without opening any window.
    Trace("Password change requested: the screen saver keeps no password of its own here");
    return Outcome::Ended;
}

}  // namespace tidepane
