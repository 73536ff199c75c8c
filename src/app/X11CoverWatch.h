#pragma once
// Watches what hides the wallpaper's windows on an X server, each on its own: windows above
// them (full-screen or maximised windows, or any window covering a whole monitor, such as a
// screen locker's) and the server's screen saver blanking the screen. It follows the window
// manager's client list, the clients' states and the root window's children as they change,
// over a connection of its own, and reports a change at once.

#include <xcb/xcb.h>

#include <QSocketNotifier>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "app/ForeignWindow.h"
#include "app/HiddenArea.h"
#include "app/X11Desktop.h"

namespace tidepane {

class X11CoverWatch {
public:
    // `changed` is called when a window of ours became hidden or visible again.
    explicit X11CoverWatch(std::function<void()> changed);
    ~X11CoverWatch();
    X11CoverWatch(const X11CoverWatch&) = delete;
    X11CoverWatch& operator=(const X11CoverWatch&) = delete;

    bool IsOpen() const { return desktop_.IsOpen(); }
    // The windows of ours to watch (which never hide one another).
    void SetOwnWindows(const std::vector<std::uint32_t>& windows);
    // Whether the window of ours cannot be seen now.
    bool IsHidden(std::uint32_t ownWindow) const;

private:
    void ReadEvents();
    void Update();
    std::vector<WindowAbove> WindowsAbove(const std::set<xcb_window_t>& ownTopLevels);

    XConnection connection_;
    X11Desktop desktop_;
    std::unique_ptr<QSocketNotifier> notifier_;
    QTimer update_;  // runs Update once the events of the moment are read
    std::function<void()> changed_;
    std::uint8_t saverEvent_ = 0;  // the screen saver extension's event code; 0 without it
    bool blanked_ = false;
    std::set<xcb_window_t> watchedClients_;
    std::map<std::uint32_t, bool> hidden_;
};

}  // namespace tidepane
