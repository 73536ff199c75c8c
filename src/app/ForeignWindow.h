#pragma once
// A window of another program that we draw into: the still preview's parent (/p ID) or the
// window an XScreenSaver host hands over. Qt reports such windows as 0 × 0 and sends no
// resize events, so its size is read from the X server, polled every 100 ms; when the window
// is gone the watcher says so.

#include <QRect>
#include <QSize>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct xcb_connection_t;

namespace tidepane {

// A connection of our own to the X server of $DISPLAY.
class XConnection {
public:
    XConnection();
    ~XConnection();
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;

    bool IsOpen() const;
    // The connection itself, for requests of other kinds.
    xcb_connection_t* Handle() const { return connection_; }
    // The window's size; nothing when the window does not exist (or there is no server).
    std::optional<QSize> WindowSize(std::uint32_t windowId) const;
    // The window's place on its screen (relative to the root window) and size.
    std::optional<QRect> WindowRect(std::uint32_t windowId) const;
    // The monitors Xinerama reports for the display; none when it is not active.
    std::vector<QRect> XineramaMonitors() const;

private:
    xcb_connection_t* connection_ = nullptr;
};

class ForeignWindowWatcher {
public:
    static constexpr int PollInterval = 100;  // ms

    // resized: the window has a new size. gone: the window was destroyed (reported once).
    ForeignWindowWatcher(std::uint32_t windowId, std::function<void(QSize)> resized,
                         std::function<void()> gone);

    // The size at the last poll.
    QSize Size() const { return size_; }
    // Reads the size now, reporting changes and the window's end.
    void Poll();

private:
    const XConnection connection_;
    std::uint32_t windowId_;
    std::function<void(QSize)> resized_;
    std::function<void()> gone_;
    QSize size_;
    bool ended_ = false;
    QTimer timer_;
};

}  // namespace tidepane

class QWidget;
class QWindow;

namespace tidepane {

// Makes widget a native child of the foreign window windowId (at its top-left corner) and
// returns the foreign window's stand-in. The widget's native window holds on to it: the
// widget must destroy its native window (QWidget::destroy) before the stand-in goes.
std::unique_ptr<QWindow> EmbedInto(QWidget& widget, std::uint32_t windowId);

}  // namespace tidepane
