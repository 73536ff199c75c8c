#include "platform/idle/KdeIdleSource.h"

#include <idle-client-protocol.h>

namespace tidepane::idle {
namespace {

void OnIdle(void* data, org_kde_kwin_idle_timeout*) { static_cast<KdeIdleSource*>(data)->OnIdle(); }
void OnResumed(void*, org_kde_kwin_idle_timeout*) {}
constexpr org_kde_kwin_idle_timeout_listener kListener{OnIdle, OnResumed};

}  // namespace

std::unique_ptr<IdleSource> KdeIdleSource::Create(std::unique_ptr<wayland::WaylandConnection>& connection) {
    if (!connection->Offers(org_kde_kwin_idle_interface.name) || !connection->Offers("wl_seat")) return nullptr;
    return std::unique_ptr<IdleSource>(new KdeIdleSource(std::move(connection)));
}

KdeIdleSource::KdeIdleSource(std::unique_ptr<wayland::WaylandConnection> connection)
    : WaylandIdleSource(std::move(connection)) {
    manager_ = this->connection().Bind<org_kde_kwin_idle>(org_kde_kwin_idle_interface, 1);
}

KdeIdleSource::~KdeIdleSource() {
    Release();
    org_kde_kwin_idle_destroy(manager_);
}

QString KdeIdleSource::Describe() const { return QStringLiteral("KDE's Wayland protocol org_kde_kwin_idle"); }

void KdeIdleSource::Watch(std::chrono::milliseconds timeout) {
    // A new timeout counts its time from now; the old one is no longer needed.
    Release();
    timeout_ = org_kde_kwin_idle_get_idle_timeout(manager_, seat(), static_cast<std::uint32_t>(timeout.count()));
    org_kde_kwin_idle_timeout_add_listener(timeout_, &kListener, this);
    Flush();
}

void KdeIdleSource::OnIdle() {
    // Once per watch: the next idle time is counted by the next watch.
    Release();
    emit idle();
}

void KdeIdleSource::Release() {
    if (timeout_ != nullptr) org_kde_kwin_idle_timeout_release(timeout_);
    timeout_ = nullptr;
}

}  // namespace tidepane::idle
