/*
 * Keeps one Wayland client connection. It records every global the registry announces, binds each
 * wl_output of version 2 or newer and, when the compositor offers xdg-output, that output's layout
 * description. It publishes an Output on each "done" through outputAdded or outputChanged, and
 * emits outputRemoved when the global goes. Connect makes two round trips, so globals and first
 * output descriptions are in place on return; DispatchInEventLoop then hands reading to a Qt
 * socket notifier. Loss is latched in lost_ and signalled once through disconnected().
 */
#include "platform/wayland/WaylandConnection.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <wayland-client.h>
#include <xdg-output-unstable-v1-client-protocol.h>

#include <algorithm>

namespace tidepane::wayland {

// An output's state while its events arrive; it becomes visible in outputs() on "done".
struct WaylandConnection::PendingOutput {
    // The listeners receive only the PendingOutput, so they reach OnOutputDone through this
    // pointer.
    WaylandConnection* connection = nullptr;
    // The copy published on done; OnOutputDone fills its geometry from one of the two rectangles
    // below.
    Output state;
    zxdg_output_v1* logical = nullptr;  // the output in the compositor's layout, where offered
    QRect modeGeometry;                 // what wl_output says: its own position, pixels of the mode
    QRect logicalGeometry;              // what the layout says: position and size after scaling
};

// The newest wl_output this code understands (4 adds the output's name).
constexpr std::uint32_t kOutputVersion = 4;
// wl_output before version 2 sends no "done"; such compositors are long gone.
constexpr std::uint32_t kOldestOutputVersion = 2;
// From version 3 on, the layout's description of an output ends with the output's own "done".
constexpr std::uint32_t kOutputLayoutVersion = 3;

namespace {

// The xdg-output object goes first. wl_output is released, which tells the compositor, when the
// binding is new enough for that request; older bindings can only be destroyed on the client side.
void ReleaseOutput(wl_output* output, zxdg_output_v1* logical) {
    if (logical != nullptr) zxdg_output_v1_destroy(logical);
    if (wl_output_get_version(output) >= WL_OUTPUT_RELEASE_SINCE_VERSION) {
        wl_output_release(output);
    } else {
        wl_output_destroy(output);
    }
}

}  // namespace

// Static trampolines for libwayland's C listeners. The registry ones get the WaylandConnection as
// data; the output and xdg-output ones get the PendingOutput that OnGlobal or FollowLayout
// registered.
struct WaylandConnection::Listeners {
    static void Global(void* data, wl_registry*, std::uint32_t name, const char* interface, std::uint32_t version) {
        static_cast<WaylandConnection*>(data)->OnGlobal(name, interface, version);
    }
    static void GlobalRemove(void* data, wl_registry*, std::uint32_t name) {
        static_cast<WaylandConnection*>(data)->OnGlobalRemoved(name);
    }
    static constexpr wl_registry_listener kRegistry{Global, GlobalRemove};

    static PendingOutput& Pending(void* data) { return *static_cast<PendingOutput*>(data); }
    // Only the position is kept; physical size, subpixel layout, make, model and transform are
    // ignored.
    static void Geometry(void* data, wl_output*, std::int32_t x, std::int32_t y, std::int32_t, std::int32_t,
                         std::int32_t, const char*, const char*, std::int32_t) {
        Pending(data).modeGeometry.moveTo(x, y);
    }
    static void Mode(void* data, wl_output*, std::uint32_t flags, std::int32_t width, std::int32_t height,
                     std::int32_t) {
        // Only the current mode sets the size: a monitor that lists 1920x1080 as current and
        // 1280x720 as another mode keeps 1920x1080.
        if ((flags & WL_OUTPUT_MODE_CURRENT) != 0) Pending(data).modeGeometry.setSize(QSize(width, height));
    }
    // Every done, the first and each one after a change, republishes the output.
    static void Done(void* data, wl_output*) { Pending(data).connection->OnOutputDone(Pending(data)); }
    static void Scale(void*, wl_output*, std::int32_t) {}
    // Name events come only from version 4, the highest OnGlobal binds; against older compositors
    // the name keeps Output's default.
    static void Name(void* data, wl_output*, const char* name) { Pending(data).state.name = name; }
    static void Description(void*, wl_output*, const char*) {}
    // The initializer order must match wl_output_listener's event order: geometry, mode, done,
    // scale, name, description.
    static constexpr wl_output_listener kOutput{Geometry, Mode, Done, Scale, Name, Description};

    static void LogicalPosition(void* data, zxdg_output_v1*, std::int32_t x, std::int32_t y) {
        Pending(data).logicalGeometry.moveTo(x, y);
    }
    static void LogicalSize(void* data, zxdg_output_v1*, std::int32_t width, std::int32_t height) {
        Pending(data).logicalGeometry.setSize(QSize(width, height));
    }
    static void LogicalDone(void* data, zxdg_output_v1* logical) {
        // Before kOutputLayoutVersion the xdg-output ends with its own done, so the output is
        // republished here with the logical geometry. Done ignores its wl_output argument, so
        // nullptr does no harm.
        if (zxdg_output_v1_get_version(logical) < kOutputLayoutVersion) Done(data, nullptr);
    }
    static void LogicalName(void*, zxdg_output_v1*, const char*) {}
    static void LogicalDescription(void*, zxdg_output_v1*, const char*) {}
    static constexpr zxdg_output_v1_listener kLogical{LogicalPosition, LogicalSize, LogicalDone, LogicalName,
                                                      LogicalDescription};
};

// nullptr when no Wayland display is named, the connection fails, or either first round trip
// fails; a null socketName lets libwayland read the environment.
std::unique_ptr<WaylandConnection> WaylandConnection::Connect(const char* socketName) {
    // Without a name libwayland would try "wayland-0" even in an X11 session.
    if (socketName == nullptr && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_SOCKET")) {
        return nullptr;
    }
    wl_display* display = wl_display_connect(socketName);
    if (display == nullptr) return nullptr;
    // The constructor attaches the registry listener before any round trip. On a failed round trip
    // this object's destructor disconnects the display.
    std::unique_ptr<WaylandConnection> connection(new WaylandConnection(display));
    // The first round trip brings the globals, the second the outputs' first descriptions.
    if (!connection->Roundtrip() || !connection->Roundtrip()) return nullptr;
    return connection;
}

WaylandConnection::WaylandConnection(wl_display* display) : display_(display) {
    registry_ = wl_display_get_registry(display_);
    wl_registry_add_listener(registry_, &Listeners::kRegistry, this);
}

// The notifier goes first so no Dispatch runs during teardown; output objects, the layout manager
// and the registry follow, and the display is disconnected last, after the objects made from it.
WaylandConnection::~WaylandConnection() {
    delete notifier_;
    for (const auto& output : bound_) ReleaseOutput(output->state.output, output->logical);
    if (layout_ != nullptr) zxdg_output_manager_v1_destroy(layout_);
    wl_registry_destroy(registry_);
    wl_display_disconnect(display_);
}

// A linear search by interface name; with several globals of one interface, such as wl_output, it
// returns the earliest still present.
const Global* WaylandConnection::FindGlobal(std::string_view interface) const {
    const auto global = std::find_if(globals_.begin(), globals_.end(),
                                     [&](const Global& candidate) { return candidate.interface == interface; });
    return global == globals_.end() ? nullptr : &*global;
}

bool WaylandConnection::Offers(std::string_view interface) const { return FindGlobal(interface) != nullptr; }

// 0 when not offered, otherwise the lower of the compositor's version and maxVersion: a compositor
// at 5 and maxVersion 1 gives 1, the version BindGlobal would bind.
std::uint32_t WaylandConnection::BoundVersion(const wl_interface& interface, std::uint32_t maxVersion) const {
    const Global* global = FindGlobal(interface.name);
    return global == nullptr ? 0 : std::min(global->version, maxVersion);
}

// Binds the first matching global at that same lower version; nullptr when it is not offered. The
// caller owns the returned object and destroys it.
void* WaylandConnection::BindGlobal(const wl_interface& interface, std::uint32_t maxVersion) {
    const Global* global = FindGlobal(interface.name);
    if (global == nullptr) return nullptr;
    return wl_registry_bind(registry_, global->name, &interface, std::min(global->version, maxVersion));
}

// The first failure latches lost_ and emits disconnected(); later calls return false without
// touching the display.
bool WaylandConnection::Roundtrip() {
    if (!lost_ && wl_display_roundtrip(display_) < 0) {
        lost_ = true;
        emit disconnected();
    }
    return !lost_;
}

void WaylandConnection::DispatchInEventLoop() {
    if (notifier_ != nullptr) return;
    // The notifier has no parent; the destructor deletes it.
    notifier_ = new QSocketNotifier(wl_display_get_fd(display_), QSocketNotifier::Read);
    connect(notifier_, &QSocketNotifier::activated, this, &WaylandConnection::Dispatch);
    // Requests made by handlers wait in the client's buffer until flushed; send them before
    // the loop goes to sleep.
    connect(QCoreApplication::eventDispatcher(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
        if (!lost_) wl_display_flush(display_);
    });
    // Events read during the round trips may already sit in libwayland's queue, and the notifier
    // fires only when new data arrives, so they are dispatched once now.
    Dispatch();
}

void WaylandConnection::Dispatch() {
    if (lost_) return;
    // Events read during an earlier round trip may still wait in the queue: dispatch them
    // first, then read what the socket holds (reading does not block) and dispatch that.
    bool failed = false;
    while (!failed && wl_display_prepare_read(display_) != 0) failed = wl_display_dispatch_pending(display_) < 0;
    if (!failed) {
        // Requests made by the handlers just run are sent before reading.
        wl_display_flush(display_);
        failed = wl_display_read_events(display_) < 0 || wl_display_dispatch_pending(display_) < 0;
    }
    if (!failed) return;
    lost_ = true;
    // A dead socket can stay readable, so the notifier is disabled to keep it from firing again
    // and again.
    notifier_->setEnabled(false);
    emit disconnected();
}

void WaylandConnection::OnGlobal(std::uint32_t name, const char* interface, std::uint32_t version) {
    // Every global is recorded, including ones this class never binds, so Offers and BindGlobal
    // work for any interface.
    globals_.push_back({name, interface, version});
    // The layout manager is bound once, at most at kOutputLayoutVersion. Outputs bound before it
    // appeared get their xdg-output here; later ones get it in OnGlobal.
    if (globals_.back().interface == zxdg_output_manager_v1_interface.name && layout_ == nullptr) {
        layout_ = static_cast<zxdg_output_manager_v1*>(wl_registry_bind(
            registry_, name, &zxdg_output_manager_v1_interface, std::min(version, kOutputLayoutVersion)));
        for (const auto& output : bound_) FollowLayout(*output);
    }
    // Outputs older than kOldestOutputVersion stay in globals_ but are never bound.
    if (globals_.back().interface != wl_output_interface.name || version < kOldestOutputVersion) return;
    // The PendingOutput lives on the heap so the address given to its listeners stays the same as
    // bound_ grows.
    auto pending = std::make_unique<PendingOutput>();
    pending->connection = this;
    pending->state.globalName = name;
    pending->state.output = static_cast<wl_output*>(
        wl_registry_bind(registry_, name, &wl_output_interface, std::min(version, kOutputVersion)));
    wl_output_add_listener(pending->state.output, &Listeners::kOutput, pending.get());
    if (layout_ != nullptr) FollowLayout(*pending);
    bound_.push_back(std::move(pending));
}

void WaylandConnection::FollowLayout(PendingOutput& output) {
    output.logical = zxdg_output_manager_v1_get_xdg_output(layout_, output.state.output);
    zxdg_output_v1_add_listener(output.logical, &Listeners::kLogical, &output);
}

// The global leaves globals_. If it was a bound output, that output is dropped from outputs_, its
// objects are released and its PendingOutput is freed. outputRemoved is emitted only when a done
// had announced it.
void WaylandConnection::OnGlobalRemoved(std::uint32_t name) {
    std::erase_if(globals_, [&](const Global& global) { return global.name == name; });
    const auto bound = std::find_if(bound_.begin(), bound_.end(),
                                    [&](const auto& output) { return output->state.globalName == name; });
    if (bound == bound_.end()) return;
    wl_output* output = (*bound)->state.output;
    // Checked before the erase below, after which FindOutput can no longer find it.
    const bool announced = FindOutput(output) != nullptr;
    std::erase_if(outputs_, [&](const Output& known) { return known.output == output; });
    ReleaseOutput(output, (*bound)->logical);
    // The PendingOutput is freed only after ReleaseOutput has destroyed the objects that carry it
    // as listener data.
    bound_.erase(bound);
    if (announced) emit outputRemoved(name);
}

void WaylandConnection::OnOutputDone(PendingOutput& pending) {
    // A default QRect is invalid, so until xdg-output reports a size, or when it is not offered,
    // the current mode's pixel size at the wl_output position is used.
    pending.state.geometry = pending.logicalGeometry.isValid() ? pending.logicalGeometry : pending.modeGeometry;
    // A done for an output already published overwrites its copy and emits outputChanged; the
    // first done appends it and emits outputAdded.
    if (Output* known = FindOutput(pending.state.output)) {
        *known = pending.state;
        emit outputChanged(*known);
    } else {
        outputs_.push_back(pending.state);
        emit outputAdded(outputs_.back());
    }
}

// Matches by the wl_output object, not by the global's name; nullptr before the output's first
// done.
Output* WaylandConnection::FindOutput(wl_output* output) {
    const auto known = std::find_if(outputs_.begin(), outputs_.end(),
                                    [&](const Output& candidate) { return candidate.output == output; });
    return known == outputs_.end() ? nullptr : &*known;
}

}  // namespace tidepane::wayland
