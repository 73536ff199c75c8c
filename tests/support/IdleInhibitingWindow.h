/*
 * The constructor connects to the given socket, binds four globals, maps a 64 by 64 toplevel and
 * attaches the inhibitor. IsShown reports whether every step got through; a failure part way
 * leaves the window half built and IsShown false. Release drops only the inhibitor, and the
 * destructor calls it before destroying the other objects in reverse order of creation.
 */
#pragma once
// A small Wayland window that holds an idle inhibitor, as a video player does: a mapped
// xdg-shell toplevel with a grey buffer and a zwp_idle_inhibitor_v1 on its surface. Events are
// read only by the round trips here, which is enough for a window nobody looks at.

#include "platform/wayland/WaylandConnection.h"

#include <idle-inhibit-unstable-v1-client-protocol.h>
#include <xdg-shell-client-protocol.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <string>

namespace tidepane::testing {

class IdleInhibitingWindow {
public:
    explicit IdleInhibitingWindow(const std::string& socket)
        : connection_(wayland::WaylandConnection::Connect(socket.c_str())) {
        if (!connection_) return;
        compositor_ = connection_->Bind<wl_compositor>(wl_compositor_interface, 4);
        shm_ = connection_->Bind<wl_shm>(wl_shm_interface, 1);
        shell_ = connection_->Bind<xdg_wm_base>(xdg_wm_base_interface, 1);
        inhibitManager_ = connection_->Bind<zwp_idle_inhibit_manager_v1>(zwp_idle_inhibit_manager_v1_interface, 1);
        // A compositor without any of these globals leaves the window unbuilt and IsShown false.
        if (compositor_ == nullptr || shm_ == nullptr || shell_ == nullptr || inhibitManager_ == nullptr) return;
        xdg_wm_base_add_listener(shell_, &kShellListener, nullptr);

        surface_ = wl_compositor_create_surface(compositor_);
        xdgSurface_ = xdg_wm_base_get_xdg_surface(shell_, surface_);
        xdg_surface_add_listener(xdgSurface_, &kSurfaceListener, nullptr);
        toplevel_ = xdg_surface_get_toplevel(xdgSurface_);
        // xdg-shell requires this first commit to carry no buffer; the compositor answers it with
        // a configure, which Configure acknowledges during the round trip.
        wl_surface_commit(surface_);
        if (!connection_->Roundtrip()) return;  // brings the first configure, acknowledged

        const int fd = memfd_create("idle-inhibiting-window", MFD_CLOEXEC);
        // The pool holds 64 rows of 256 bytes, 16384 bytes in all.
        if (fd < 0 || ftruncate(fd, kStride * kSize) != 0) return;
        if (void* pixels = mmap(nullptr, kStride * kSize, PROT_WRITE, MAP_SHARED, fd, 0); pixels != MAP_FAILED) {
            // Setting every byte to 0x80 gives a mid grey in XRGB8888; if mapping fails, the
            // buffer keeps the memfd's zero bytes.
            std::memset(pixels, 0x80, kStride * kSize);
            munmap(pixels, kStride * kSize);
        }
        wl_shm_pool* pool = wl_shm_create_pool(shm_, fd, kStride * kSize);
        buffer_ = wl_shm_pool_create_buffer(pool, 0, kSize, kSize, kStride, WL_SHM_FORMAT_XRGB8888);
        // Buffers created from a pool stay valid after the pool is destroyed, so neither the pool
        // nor the fd is held longer.
        wl_shm_pool_destroy(pool);
        close(fd);
        wl_surface_attach(surface_, buffer_, 0, 0);
        wl_surface_commit(surface_);
        inhibitor_ = zwp_idle_inhibit_manager_v1_create_inhibitor(inhibitManager_, surface_);
        // The round trip makes the compositor process the attach, the commit and the inhibitor
        // before IsShown can become true.
        shown_ = connection_->Roundtrip();
    }
    ~IdleInhibitingWindow() {
        if (!connection_) return;
        // The inhibitor is destroyed first, while its surface still exists.
        Release();
        if (toplevel_ != nullptr) xdg_toplevel_destroy(toplevel_);
        if (xdgSurface_ != nullptr) xdg_surface_destroy(xdgSurface_);
        if (surface_ != nullptr) wl_surface_destroy(surface_);
        if (buffer_ != nullptr) wl_buffer_destroy(buffer_);
        if (inhibitManager_ != nullptr) zwp_idle_inhibit_manager_v1_destroy(inhibitManager_);
        if (shell_ != nullptr) xdg_wm_base_destroy(shell_);
        if (shm_ != nullptr) wl_shm_destroy(shm_);
        if (compositor_ != nullptr) wl_compositor_destroy(compositor_);
        // Sends the destroy requests before connection_ is destroyed after this body.
        connection_->Roundtrip();
    }
    IdleInhibitingWindow(const IdleInhibitingWindow&) = delete;
    IdleInhibitingWindow& operator=(const IdleInhibitingWindow&) = delete;

    // Whether the window is up with its inhibitor.
    bool IsShown() const { return shown_; }

    // Lets go of the inhibitor; the window stays.
    void Release() {
        if (inhibitor_ == nullptr) return;
        zwp_idle_inhibitor_v1_destroy(inhibitor_);
        inhibitor_ = nullptr;
        // After this round trip the compositor has handled the destroy, so a test can check idle
        // behaviour right after Release.
        connection_->Roundtrip();
    }

private:
    static constexpr int kSize = 64;
    // Four bytes per XRGB8888 pixel.
    static constexpr int kStride = kSize * 4;

    // The user data is unused; both callbacks only answer the compositor's serial.
    static void Ping(void*, xdg_wm_base* shell, std::uint32_t serial) { xdg_wm_base_pong(shell, serial); }
    static void Configure(void*, xdg_surface* surface, std::uint32_t serial) { xdg_surface_ack_configure(surface, serial); }
    static constexpr xdg_wm_base_listener kShellListener{Ping};
    static constexpr xdg_surface_listener kSurfaceListener{Configure};

    std::unique_ptr<wayland::WaylandConnection> connection_;
    wl_compositor* compositor_ = nullptr;
    wl_shm* shm_ = nullptr;
    xdg_wm_base* shell_ = nullptr;
    zwp_idle_inhibit_manager_v1* inhibitManager_ = nullptr;
    wl_surface* surface_ = nullptr;
    xdg_surface* xdgSurface_ = nullptr;
    xdg_toplevel* toplevel_ = nullptr;
    wl_buffer* buffer_ = nullptr;
    zwp_idle_inhibitor_v1* inhibitor_ = nullptr;
    bool shown_ = false;
};

}  // namespace tidepane::testing
