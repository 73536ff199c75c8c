#pragma once
// The part the Wayland idle protocols share: the compositor connection and its seat, whose
// input counts. The compositor itself holds the timer back while an application inhibits idle
// (zwp_idle_inhibitor_v1), so these sources honour inhibitors without asking.

#include "platform/idle/IdleSource.h"
#include "platform/wayland/WaylandConnection.h"

#include <memory>

struct wl_seat;

namespace tidepane::idle {

class WaylandIdleSource : public IdleSource {
public:
    ~WaylandIdleSource() override;

protected:
    explicit WaylandIdleSource(std::unique_ptr<wayland::WaylandConnection> connection);
    wayland::WaylandConnection& connection() const { return *connection_; }
    wl_seat* seat() const { return seat_; }
    // Sends the requests just made; events then arrive through the event loop.
    void Flush();

private:
    std::unique_ptr<wayland::WaylandConnection> connection_;
    wl_seat* seat_ = nullptr;
};

}  // namespace tidepane::idle
