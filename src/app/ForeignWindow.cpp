#include "app/ForeignWindow.h"

#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

namespace tidepane {

XConnection::XConnection() : connection_(xcb_connect(nullptr, nullptr)) {}

XConnection::~XConnection() {
    if (connection_) xcb_disconnect(connection_);
}

bool XConnection::IsOpen() const {
    return connection_ && xcb_connection_has_error(connection_) == 0;
}

std::optional<QSize> XConnection::WindowSize(std::uint32_t windowId) const {
    if (!IsOpen() || windowId == 0) return std::nullopt;
    xcb_generic_error_t* error = nullptr;
    xcb_get_geometry_reply_t* reply =
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, windowId), &error);
    std::free(error);
    if (!reply) return std::nullopt;
    const QSize size(reply->width, reply->height);
    std::free(reply);
    return size;
}

ForeignWindowWatcher::ForeignWindowWatcher(std::uint32_t windowId,
                                           std::function<void(QSize)> resized,
                                           std::function<void()> gone)
    : windowId_(windowId), resized_(std::move(resized)), gone_(std::move(gone)) {
    size_ = connection_.WindowSize(windowId_).value_or(QSize());
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(PollInterval);
}

void ForeignWindowWatcher::Poll() {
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
    widget.setAttribute(Qt::WA_NativeWindow);
    widget.winId();  // creates the native window that the foreign one will hold
    std::unique_ptr<QWindow> foreign(QWindow::fromWinId(windowId));
    widget.windowHandle()->setParent(foreign.get());
    widget.move(0, 0);
    return foreign;
}

}  // namespace tidepane
