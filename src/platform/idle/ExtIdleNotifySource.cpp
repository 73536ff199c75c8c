/*
 * Watches for idle through ext-idle-notify-v1. Create first checks that the compositor offers the
 * notifier and a seat, and only then takes over the connection; the constructor binds the
 * notifier. Each Watch asks for a fresh notification whose idled event reaches OnIdle through
 * kListener, with this source as the listener data. OnIdle drops the notification before emitting
 * idle(), so each Watch gives at most one idle() and the caller must call Watch again for the
 * next.
 */
#include "platform/idle/ExtIdleNotifySource.h"

#include <ext-idle-notify-v1-client-protocol.h>

namespace tidepane::idle {
namespace {

void OnIdled(void* data, ext_idle_notification_v1*) { static_cast<ExtIdleNotifySource*>(data)->OnIdle(); }
void OnResumed(void*, ext_idle_notification_v1*) {}
constexpr ext_idle_notification_v1_listener kListener{OnIdled, OnResumed};

}  // namespace

std::unique_ptr<IdleSource> ExtIdleNotifySource::Create(std::unique_ptr<wayland::WaylandConnection>& connection) {
    if (!connection->Offers(ext_idle_notifier_v1_interface.name) || !connection->Offers("wl_seat")) return nullptr;
    // The connection is moved out only here, so on nullptr the caller still holds it for the next
    // candidate.
    return std::unique_ptr<IdleSource>(new ExtIdleNotifySource(std::move(connection)));
}

ExtIdleNotifySource::ExtIdleNotifySource(std::unique_ptr<wayland::WaylandConnection> connection)
    : WaylandIdleSource(std::move(connection)) {
    notifier_ = this->connection().Bind<ext_idle_notifier_v1>(ext_idle_notifier_v1_interface, 1);
}

ExtIdleNotifySource::~ExtIdleNotifySource() {
    // The notification is destroyed before the notifier it was made from.
    Release();
    ext_idle_notifier_v1_destroy(notifier_);
}

QString ExtIdleNotifySource::Describe() const { return QStringLiteral("the Wayland protocol ext-idle-notify-v1"); }

void ExtIdleNotifySource::Watch(std::chrono::milliseconds timeout) {
    // A new notification counts its time from now; the old one is no longer needed.
    Release();
    notification_ = ext_idle_notifier_v1_get_idle_notification(notifier_, static_cast<std::uint32_t>(timeout.count()),
                                                                seat());
    ext_idle_notification_v1_add_listener(notification_, &kListener, this);
    // Sends the request now instead of waiting for the event loop's next flush, so the
    // compositor's timer starts close to the moment of the call.
    Flush();
}

void ExtIdleNotifySource::OnIdle() {
    // Once per watch: the next idle time is counted by the next watch.
    Release();
    emit idle();
}

void ExtIdleNotifySource::Release() {
    if (notification_ != nullptr) ext_idle_notification_v1_destroy(notification_);
    notification_ = nullptr;
}

}  // namespace tidepane::idle
