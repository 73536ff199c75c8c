#pragma once
// MainForm: a window the animation shows in. View mode 0 is the full-screen screen saver
// (one window per screen, or inside a window handed over by an XScreenSaver host), 1 the
// movable application window, 2 the live preview of the settings window. The window owns
// the frame timer, decides which input ends the screen saver, offers the context menu in
// application mode and paints the cover (frmFade) over its frame. Its canvas has the
// window's size in device pixels, so a scaled screen shows the animation at full sharpness.

#include <QElapsedTimer>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdint>
#include <functional>
#include <memory>

#include "app/Animation.h"
#include "app/FadeCover.h"
#include "app/MouseMoveTest.h"

namespace tidepane {

class ForeignWindowWatcher;
class Sound;


class MainForm final : public QWidget {
public:
    // Identifiers of the context menu's entries.
    enum MenuId { MenuExit = 1, MenuAbout = 2, MenuChangePlace = 3, MenuSavePlace = 4, MenuNextMotif = 5 };
    // The frame interval while the context menu is open.
    static constexpr int MenuFrameInterval = 100;  // ms
    // How long a move or resize must rest before the scene is rebuilt for the new size.
    static constexpr int SizeMoveRest = 300;  // ms

    MainForm(Animation& animation, Sound& sound);
    ~MainForm() override;

    void SetSettings(clsSettingsProg* a_SettingsProg, clsSettingsMotive* a_SettingsMotiveAll,
                     clssettingsMotiveText* a_SettingsMotiveText);
    // Makes the window full screen on the monitor of the screen (the whole primary
    // screen when none is given), or an application window at place.
    void PlaceFullScreen(QScreen* screen = nullptr, const QRect& monitor = QRect());
    void PlaceApplicationWindow(const QRect& place);
    // Runs the full-screen animation inside a foreign window, following its size; the program
    // ends when that window is destroyed. The host owns input: keys and the pointer never end
    // a hosted run.
    void HostIn(std::uint32_t windowId);
    bool IsHosted() const { return host_ != nullptr; }
    // Makes the window the desktop background on the monitor of the screen: below every other
    // window, on all workspaces, never focused, and input passes through it to the desktop.
    void PlaceAsWallpaper(QScreen* screen, const QRect& monitor);
    bool IsWallpaper() const { return wallpaper_; }
    // The wallpaper draws no frames while nobody can see it (covered, the screen blanked) or
    // the computer runs on battery; once resumed, the next frame comes within one frame interval.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }
    // The host window's size and place on its screen, in device pixels; empty when not hosted.
    QRect HostRect() const;

    // Asked before the window starts the music; without it the window always may.
    void SetMusicGate(std::function<bool()> mayPlayMusic) { mayPlayMusic_ = std::move(mayPlayMusic); }
    // Called once when the window closes, whatever closed it.
    void SetClosed(std::function<void()> closed) { closed_ = std::move(closed); }

    void StartScreenSaver(ViewMode a_Viewmode, bool a_StartedManual);
    void EndScreenSaver(bool a_ForceStop);
    // Ends the current motif and starts the next one.
    void NextMotif(ViewMode viewMode);
    bool HasMousePositionChanged(QPoint globalPos);

    void AddWindowBorder();
    void RemoveWindowBorder();
    void SaveWindowBorder();
    void StartAnimationTimer();
    void StopAnimationTimer();
    // The live preview's toolbox holds the frames while it changes an area's effect, and
    // gives the frame timer the interval of a new frame rate.
    void PauseAnimationTimer() { AnimationTimer.stop(); }
    void ResumeAnimationTimer();
    void SetFrameInterval(int milliseconds) { AnimationTimer.setInterval(milliseconds); }
    void AnimationTimer_Timer();
    // Carries out a context-menu choice (0: none).
    void MenuChoice(int id);

    // The live preview has ended (view mode 2): the settings window shows itself again.
    void SetPreviewEnded(std::function<void()> previewEnded) { previewEnded_ = std::move(previewEnded); }

    ViewMode CurrentViewMode() const { return viewMode_; }
    bool IsRunning() const { return running_; }
    bool MouseCheck() const { return mouseCheck_; }
    bool BorderShown() const { return borderShown_; }
    int FrameInterval() const { return AnimationTimer.interval(); }
    bool FrameTimerActive() const { return AnimationTimer.isActive(); }
    QMenu& ContextMenu() { return menu_; }
    const QPushButton& FpsCaption() const { return FPS; }
    frmFade& Cover() { return cover_; }
    QSize CanvasSize() const;
    // The screen and the monitor (in that screen's logical coordinates) a full-screen window covers.
    QScreen* FullScreenOn() const { return fullScreen_.data(); }
    const QRect& FullScreenMonitor() const { return monitor_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildContextMenu();
    void ShowContextMenu(QPoint globalPos);
    void EndOfSizeMove();
    void SizeOrPlaceChanged();
    // Input goes to the host, or (the wallpaper) to the desktop behind the window.
    bool IgnoresInput() const { return host_ || wallpaper_; }
    void RestoreSystemSettings();
    void ShowAbout();
    void SetBorder(bool border);
    // The window's rectangle covering the frame's rectangle `inFrame` (device pixels).
    QRect WindowRectOf(const QRect& inFrame) const;

    Animation& animation_;
    Sound& sound_;
    LentSettings lent_;
    ViewMode viewMode_ = ViewMode::FullScreen;  // specified as g_eViewMode
    bool bool_StartedManual = false;
    bool g_Sizable = true;
    bool running_ = false;
    bool mouseCheck_ = false;
    bool resized_ = false;
    bool borderShown_ = false;
    bool closing_ = false;
    bool wallpaper_ = false;
    bool paused_ = false;
    bool fadeInPending_ = false;  // the cover fades in after the next presented frame
    QRect restingFrame_;  // the outer rectangle when the window was last placed by us
    long long framesPresented_ = 0;
    bool windowPaintTraced_ = false;
    bool firstFrameTraced_ = false;
    QElapsedTimer sinceFirstFrame_;
    QTimer AnimationTimer;
    QTimer sizeMoveRest_;
    QPushButton FPS;
    QMenu menu_;
    MouseMoveTest mouseTest_;
    frmFade cover_;
    std::unique_ptr<QWindow> hostWindow_;
    std::unique_ptr<ForeignWindowWatcher> host_;
    std::uint32_t hostId_ = 0;
    QPointer<QScreen> fullScreen_;  // the screen of the monitor a full-screen window covers
    QRect monitor_;                 // that monitor, in the screen's logical coordinates
    std::function<void()> previewEnded_;
    std::function<bool()> mayPlayMusic_;
    std::function<void()> closed_;
};

}  // namespace tidepane
