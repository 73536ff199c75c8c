/*
 * Reads the geometry of other programs' windows and the Xinerama monitor layout through an xcb
 * connection of its own, and embeds a widget into such a window. The watcher polls the window's
 * size on a timer, reporting each change through resized and the window's disappearance once
 * through gone. The queries give an empty result, not an error, when the connection is broken or a
 * reply does not arrive.
 */
#include "app/ForeignWindow.h"

#include "app/XcbReply.h"

#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>
#include <xcb/xinerama.h>

#include <cstdlib>
#include <memory>

namespace tidepane {

// A null display name makes xcb use $DISPLAY; a failed connect is not checked here but by IsOpen
// through xcb_connection_has_error.
XConnection::XConnection() : connection_(xcb_connect(nullptr, nullptr)) {}

XConnection::~XConnection() {
    if (connection_) xcb_disconnect(connection_);
}

bool XConnection::IsOpen() const {
    return connection_ && xcb_connection_has_error(connection_) == 0;
}

namespace {

auto Geometry(xcb_connection_t* connection, std::uint32_t windowId) {
    return Ask<xcb_get_geometry_reply_t>(connection, xcb_get_geometry(connection, windowId), xcb_get_geometry_reply);
}

}  // namespace

std::optional<QSize> XConnection::WindowSize(std::uint32_t windowId) const {
    // Window id 0 is rejected before any request goes to the server.
    if (!IsOpen() || windowId == 0) return std::nullopt;
    const auto geometry = Geometry(connection_, windowId);
    if (!geometry) return std::nullopt;
    return QSize(geometry->width, geometry->height);
}

std::optional<QRect> XConnection::WindowRect(std::uint32_t windowId) const {
    if (!IsOpen() || windowId == 0) return std::nullopt;
    const auto geometry = Geometry(connection_, windowId);
    if (!geometry) return std::nullopt;
    // The geometry's position is relative to the parent window, so the window's origin is
    // translated into root-window coordinates to get its place on the screen.
    const auto place = Ask<xcb_translate_coordinates_reply_t>(
        connection_, xcb_translate_coordinates(connection_, windowId, geometry->root, 0, 0),
        xcb_translate_coordinates_reply);
    if (!place) return std::nullopt;
    return QRect(place->dst_x, place->dst_y, geometry->width, geometry->height);
}

std::vector<QRect> XConnection::XineramaMonitors() const {
    std::vector<QRect> monitors;
    if (!IsOpen()) return monitors;
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection_, &xcb_xinerama_id);
    // Each step can end with an empty list: no extension, Xinerama inactive, or no reply to the
    // query.
    if (!extension || !extension->present) return monitors;
    const auto active = Ask<xcb_xinerama_is_active_reply_t>(connection_, xcb_xinerama_is_active(connection_),
                                                            xcb_xinerama_is_active_reply);
    if (!active || !active->state) return monitors;
    const auto screens = Ask<xcb_xinerama_query_screens_reply_t>(
        connection_, xcb_xinerama_query_screens(connection_), xcb_xinerama_query_screens_reply);
    if (!screens) return monitors;
    const xcb_xinerama_screen_info_t* info = xcb_xinerama_query_screens_screen_info(screens.get());
    for (int i = 0; i < xcb_xinerama_query_screens_screen_info_length(screens.get()); ++i) {
        monitors.emplace_back(info[i].x_org, info[i].y_org, info[i].width, info[i].height);
    }
    return monitors;
}

ForeignWindowWatcher::ForeignWindowWatcher(std::uint32_t windowId,
                                           std::function<void(QSize)> resized,
                                           std::function<void()> gone)
    : windowId_(windowId), resized_(std::move(resized)), gone_(std::move(gone)) {
    // A window that cannot be read here starts with an invalid size, so the first successful poll
    // reports its real size through resized.
    size_ = connection_.WindowSize(windowId_).value_or(QSize());
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(PollInterval);
}

void ForeignWindowWatcher::Poll() {
    // ended_ keeps a tick that is already queued after gone_ ran from reporting the end a second
    // time.
    if (ended_) return;
    const auto size = connection_.WindowSize(windowId_);
    if (!size) {
        ended_ = true;
        timer_.stop();
        gone_();
        return;
    }
    if (*size != size_) {
        size_ = *size;
        resized_(size_);
    }
}

std::unique_ptr<QWindow> EmbedInto(QWidget& widget, std::uint32_t windowId) {
    // Together with winId() this forces a native window for the widget, so windowHandle() below
    // has a window to reparent into the foreign one.
    widget.setAttribute(Qt::WA_NativeWindow);
    widget.winId();  // creates the native window that the foreign one will hold
    std::unique_ptr<QWindow> foreign(QWindow::fromWinId(windowId));
    widget.windowHandle()->setParent(foreign.get());
    // The widget sits at the host's top-left corner; sizing it is left to the caller.
    widget.move(0, 0);
    return foreign;
}

}  // namespace tidepane
