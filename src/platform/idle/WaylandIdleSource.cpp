/*
 * Owns the compositor connection and the seat for the idle protocols, forwards the connection's
 * loss as lost(), and starts dispatching on the Qt event loop so protocol events reach the
 * subclasses' listeners.
 */
#include "platform/idle/WaylandIdleSource.h"

#include <wayland-client.h>

namespace tidepane::idle {

WaylandIdleSource::WaylandIdleSource(std::unique_ptr<wayland::WaylandConnection> connection)
    : connection_(std::move(connection)), seat_(connection_->Bind<wl_seat>(wl_seat_interface, 1)) {
    connect(connection_.get(), &wayland::WaylandConnection::disconnected, this, &IdleSource::lost);
    connection_->DispatchInEventLoop();
}

WaylandIdleSource::~WaylandIdleSource() {
    // The seat is destroyed in the body, while the connection member it came from still exists.
    if (seat_ != nullptr) wl_seat_destroy(seat_);
}

void WaylandIdleSource::Flush() { wl_display_flush(connection_->display()); }

}  // namespace tidepane::idle
