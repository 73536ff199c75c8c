#pragma once
// The display windows of one run, each with an animation of its own. In full screen every
// monitor gets a window at its size, and monitors that appear or go while the screen saver
// runs are followed; the application window and a hosted run have one window. Input that
// ends one window ends them all: whatever closes a window closes the others, except a
// monitor that goes, which takes only its own window with it.

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

#include "app/Animation.h"

class QScreen;

namespace tidepane {

class MainForm;
class Sound;
struct Monitor;

class DisplayWindows {
public:
    using AnimationFactory = std::function<std::unique_ptr<Animation>()>;
    // Shows a new window and starts its animation.
    using Starter = std::function<void(MainForm&)>;
    // Places a new window on its monitor before it starts.
    using Placer = std::function<void(MainForm&, const Monitor&)>;

    DisplayWindows(AnimationFactory animations, Sound& sound);
    ~DisplayWindows();
    DisplayWindows(const DisplayWindows&) = delete;
    DisplayWindows& operator=(const DisplayWindows&) = delete;

    // Settings of the command line for the animations of every window opened from now on.
    void SetRunOverrides(const RunOverrides& overrides) { overrides_ = overrides; }

    // A new window with its own animation; `prepare` runs on it before it starts.
    MainForm& Add(const std::function<void(MainForm&)>& prepare);
    // One window on every monitor, placed by `place` (none: full screen) and started by
    // `start`; from now on a new monitor gets a window too and a monitor that goes takes its
    // window along. `monitorsChanged` is called after the windows followed a change.
    void CoverEveryScreen(Starter start, Placer place = {}, std::function<void()> monitorsChanged = {});
    void CloseAll();

    // The windows, in the order they were opened.
    std::vector<MainForm*> Forms() const;

private:
    struct Display {
        std::unique_ptr<Animation> animation;
        std::unique_ptr<MainForm> form;
    };

    // Gives every monitor a window and takes the windows of monitors that went (the last
    // window stays: the system moves it to whatever screen is left).
    void FollowMonitors();
    void FollowMonitorsLater();
    // Follows the monitors when the screen changes its size or place.
    void WatchScreen(QScreen* screen);
    void AddMonitor(const Monitor& monitor);
    void Closed(const MainForm& form);

    AnimationFactory animations_;
    RunOverrides overrides_;
    Sound& sound_;
    std::vector<Display> displays_;
    Starter startFullScreen_;
    Placer place_;
    std::function<void()> monitorsChanged_;
    QObject screenWatch_;  // holds the connections to the screens' comings and goings
    bool following_ = false;     // FollowMonitors runs (a window's start lets events run)
    bool followAgain_ = false;   // the screens changed meanwhile
    bool ended_ = false;  // a window closed: the others follow, and no new monitor gets one
};

}  // namespace tidepane
