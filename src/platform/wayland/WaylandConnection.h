#pragma once
// A client connection to the Wayland compositor of its own, beside Qt's, for the parts that speak
// protocols Qt does not (the idle watch, the wallpaper layer). It lists the compositor's globals,
// binds them by interface, follows the outputs (monitors) as they come and go, and dispatches
// events either through Qt's event loop or, in a tool without one, by blocking round trips.
//
//   auto connection = WaylandConnection::Connect();   // WAYLAND_DISPLAY; nullptr without one
//   auto* seat = connection->Bind<wl_seat>(wl_seat_interface, 1);
//   auto* notifier = connection->Bind<ext_idle_notifier_v1>(ext_idle_notifier_v1_interface, 1);
//   ... requests, listeners ...
//   connection->DispatchInEventLoop();   // from now on events arrive while Qt's loop runs
//
// Protocol code for other interfaces comes from cmake/WaylandProtocols.cmake. Objects bound
// through Bind belong to the caller, who destroys them before the connection goes.

#include <QObject>
#include <QRect>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct wl_display;
struct wl_interface;
struct wl_output;
struct wl_registry;
struct zxdg_output_manager_v1;
class QSocketNotifier;

namespace tidepane::wayland {

// One global the compositor announced.
struct Global {
    std::uint32_t name = 0;  // the registry's number for it
    std::string interface;   // e.g. "wl_seat", "ext_idle_notifier_v1"
    std::uint32_t version = 0;
};

// One output as its last "done" event described it.
struct Output {
    std::uint32_t globalName = 0;
    wl_output* output = nullptr;
    std::string name;  // e.g. "HEADLESS-1", "DP-2"; empty from compositors older than wl_output 4
    QRect geometry;    // place and size in the compositor's layout (logical pixels, as Qt's screens);
                       // without xdg-output, the output's own position and its mode's pixels
};

class WaylandConnection : public QObject {
    Q_OBJECT
public:
    // Connects to the compositor named by `socketName`, or by WAYLAND_DISPLAY when null, and
    // waits until its globals and outputs are known. nullptr when there is no compositor.
    static std::unique_ptr<WaylandConnection> Connect(const char* socketName = nullptr);
    ~WaylandConnection() override;
    WaylandConnection(const WaylandConnection&) = delete;
    WaylandConnection& operator=(const WaylandConnection&) = delete;

    wl_display* display() const { return display_; }
    const std::vector<Global>& globals() const { return globals_; }
    const std::vector<Output>& outputs() const { return outputs_; }
    bool Offers(std::string_view interface) const;

    // Binds the first global of `interface` at the lower of its version and `maxVersion`;
    // nullptr when the compositor offers none.
    void* BindGlobal(const wl_interface& interface, std::uint32_t maxVersion);
    template <class Proxy>
    Proxy* Bind(const wl_interface& interface, std::uint32_t maxVersion) {
        return static_cast<Proxy*>(BindGlobal(interface, maxVersion));
    }
    // The version a bound object got: the lower of the offered one and the asked one.
    std::uint32_t BoundVersion(const wl_interface& interface, std::uint32_t maxVersion) const;

    // Sends what is queued and waits until the compositor has answered all of it, dispatching
    // the events on the way; false once the connection is lost.
    bool Roundtrip();
    // From now on events are read and dispatched whenever the compositor sends some, and
    // requests are sent before Qt's event loop waits.
    void DispatchInEventLoop();

signals:
    void outputAdded(const tidepane::wayland::Output& output);
    void outputChanged(const tidepane::wayland::Output& output);
    void outputRemoved(std::uint32_t globalName);
    // The compositor went away or ended the connection for a protocol error.
    void disconnected();

private:
    explicit WaylandConnection(wl_display* display);
    const Global* FindGlobal(std::string_view interface) const;
    void Dispatch();
    void OnGlobal(std::uint32_t name, const char* interface, std::uint32_t version);
    void OnGlobalRemoved(std::uint32_t name);
    struct PendingOutput;
    struct Listeners;

    void FollowLayout(PendingOutput& output);
    void OnOutputDone(PendingOutput& output);
    Output* FindOutput(wl_output* output);

    wl_display* display_ = nullptr;
    wl_registry* registry_ = nullptr;
    zxdg_output_manager_v1* layout_ = nullptr;  // the outputs' places in the compositor's layout
    std::vector<Global> globals_;
    std::vector<Output> outputs_;                        // announced by at least one "done"
    std::vector<std::unique_ptr<PendingOutput>> bound_;  // every bound output with its partial state
    QSocketNotifier* notifier_ = nullptr;
    bool lost_ = false;
};

}  // namespace tidepane::wayland
