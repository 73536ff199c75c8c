/*
 * Draws the motif animation as the desktop background on every Wayland output through the wlr
 * layer-shell protocol. Start binds the layer shell, compositor and shm globals, makes an
 * OutputSurface for each output and follows outputs as they come and go. Each OutputSurface has
 * its own animation, two shared-memory buffers and a timer. A configure sizes the buffers and
 * starts the timer. Each tick takes a frame, copies the changed rows into a buffer the compositor
 * is not reading, and asks for a frame callback. A callback still pending at the next tick stops
 * the timer until the compositor asks again, and SetPaused stops every timer.
 */
#include "app/WaylandWallpaper.h"

#include "base/Trace.h"
#include "platform/wayland/WaylandConnection.h"
#include "settings/motif/EffectParameters.h"

// The generated header names a parameter "namespace", a C++ keyword.
#define namespace layer_namespace
#include "wlr-layer-shell-unstable-v1-client-protocol.h"
#undef namespace

#include <QCoreApplication>

#include <wayland-client.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace tidepane {

namespace {

// One shared-memory buffer of the output's size, and the rows in it older than the frame.
struct ShmBuffer {
    wl_buffer* buffer = nullptr;
    std::uint8_t* pixels = nullptr;
    std::size_t bytes = 0;
    bool busy = false;  // the compositor still reads it
    // Stale rows are tracked per buffer because the two buffers last received different frames;
    // top >= bottom means nothing is stale.
    int staleTop = 0;   // rows [staleTop, staleBottom) differ from the current frame
    int staleBottom = 0;

    void MarkStale(int top, int bottom) {
        // An empty range is replaced, otherwise the two ranges are merged. For example, [10,20)
        // and [50,60) become [10,60), so rows 20 to 49 are copied as well.
        if (staleTop >= staleBottom) {
            staleTop = top;
            staleBottom = bottom;
        } else {
            staleTop = std::min(staleTop, top);
            staleBottom = std::max(staleBottom, bottom);
        }
    }
    // Resetting every field also clears `busy` and the stale range, so an empty slot is never
    // picked by Present.
    void Release() {
        if (buffer) wl_buffer_destroy(buffer);
        if (pixels) munmap(pixels, bytes);
        *this = ShmBuffer{};
    }
};

// The compositor's release event is the only thing that clears `busy` and lets Present use the
// buffer again.
const wl_buffer_listener kBufferListener = {
    [](void* data, wl_buffer*) { static_cast<ShmBuffer*>(data)->busy = false; },
};

// A buffer of XRGB pixels (blue, green, red, unused in memory, as the engine's frames) in a
// memory file of its own; nothing when the system refuses the memory.
bool CreateBuffer(wl_shm* shm, QSize size, ShmBuffer& result) {
    // 4 bytes per pixel: 1920x1080 gives a stride of 7680 and 8294400 bytes.
    const int stride = size.width() * 4;
    const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(size.height());
    const int file = memfd_create("tidepane-wallpaper", MFD_CLOEXEC);
    if (file < 0) return false;
    if (ftruncate(file, static_cast<off_t>(bytes)) != 0) {
        close(file);
        return false;
    }
    void* pixels = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    if (pixels == MAP_FAILED) {
        close(file);
        return false;
    }
    // The pool and the file can go right after the buffer is made; the wl_buffer and our mapping
    // keep the memory.
    wl_shm_pool* pool = wl_shm_create_pool(shm, file, static_cast<std::int32_t>(bytes));
    result.buffer = wl_shm_pool_create_buffer(pool, 0, size.width(), size.height(), stride, WL_SHM_FORMAT_XRGB8888);
    wl_shm_pool_destroy(pool);
    close(file);
    result.pixels = static_cast<std::uint8_t*>(pixels);
    result.bytes = bytes;
    // A new buffer counts as stale in full, so its first use copies the whole frame.
    result.MarkStale(0, size.height());
    // The listener holds this ShmBuffer's address, which stays valid because the buffers sit in a
    // fixed std::array inside the surface.
    wl_buffer_add_listener(result.buffer, &kBufferListener, &result);
    return true;
}

}  // namespace

// The wallpaper of one output.
struct WaylandWallpaper::OutputSurface {
    WaylandWallpaper& owner;
    std::uint32_t globalName = 0;
    std::string name;
    std::unique_ptr<Animation> animation;
    wl_surface* surface = nullptr;
    zwlr_layer_surface_v1* layer = nullptr;
    wl_callback* frameRequest = nullptr;  // the compositor has not yet asked for the next frame
    std::array<ShmBuffer, 2> buffers;
    QSize size;
    QTimer timer;
    long long framesPresented = 0;
    bool waiting = false;  // a tick found no frame asked for: the timer rests until one is

    OutputSurface(WaylandWallpaper& wallpaper, const wayland::Output& output)
        : owner(wallpaper), globalName(output.globalName), name(output.name), animation(wallpaper.animations_()) {
        animation->SetRunOverrides(wallpaper.overrides_);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, [this] { Tick(); });
        surface = wl_compositor_create_surface(owner.compositor_);
        // Input passes through to whatever the compositor shows the pointer over.
        wl_region* nothing = wl_compositor_create_region(owner.compositor_);
        // An empty input region lets every click and touch go past the wallpaper.
        wl_surface_set_input_region(surface, nothing);
        wl_region_destroy(nothing);
        layer = zwlr_layer_shell_v1_get_layer_surface(owner.layerShell_, surface, output.output,
                                                      ZWLR_LAYER_SHELL_V1_LAYER_BACKGROUND, "tidepane-wallpaper");
        zwlr_layer_surface_v1_set_anchor(layer, ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM |
                                                    ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT | ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT);
        // An exclusive zone of -1 keeps the surface from being moved aside for panels' zones, so
        // it covers the whole output.
        zwlr_layer_surface_v1_set_exclusive_zone(layer, -1);
        zwlr_layer_surface_v1_set_keyboard_interactivity(layer, ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_NONE);
        // One static listener serves every surface; the data pointer tells which OutputSurface is
        // meant.
        static const zwlr_layer_surface_v1_listener listener = {
            [](void* data, zwlr_layer_surface_v1* configured, std::uint32_t serial, std::uint32_t width,
               std::uint32_t height) {
                // The configure is acknowledged before the new size is used.
                zwlr_layer_surface_v1_ack_configure(configured, serial);
                static_cast<OutputSurface*>(data)->Configure(QSize(static_cast<int>(width), static_cast<int>(height)));
            },
            [](void* data, zwlr_layer_surface_v1*) {
                auto* self = static_cast<OutputSurface*>(data);
                // When the compositor closes the layer surface, the surface is removed the same
                // way as a vanished output.
                self->owner.RemoveOutput(self->globalName);
            },
        };
        zwlr_layer_surface_v1_add_listener(layer, &listener, this);
        wl_surface_commit(surface);  // asks for the first configure
        Trace("Wallpaper on output " + name);
    }

    ~OutputSurface() {
        if (framesPresented > 0) Trace("Frames presented on output " + name + ": " + std::to_string(framesPresented));
        // A pending callback is destroyed first so its listener never reaches a freed surface.
        if (frameRequest) wl_callback_destroy(frameRequest);
        zwlr_layer_surface_v1_destroy(layer);
        wl_surface_destroy(surface);
        for (ShmBuffer& buffer : buffers) buffer.Release();
    }

    void Configure(QSize newSize) {
        // A zero width or height, or the same size again, changes nothing.
        if (newSize.isEmpty() || newSize == size) return;
        size = newSize;
        for (ShmBuffer& buffer : buffers) {
            // If memory is refused, that slot stays empty and Present never picks it; when both
            // fail, no frame is shown.
            buffer.Release();
            if (!CreateBuffer(owner.shm_, size, buffer)) Trace("No memory for a wallpaper buffer on output " + name);
        }
        animation->Prepare(ViewMode::FullScreen, size, {});
        timer.start(FrameIntervalMs(animation->FrameRate()));
        // Ticking at once draws the first frame without waiting one interval.
        Tick();
    }

    void Tick() {
        // Nothing is drawn while paused or before the first configure gives a size.
        if (owner.paused_ || size.isEmpty()) return;
        if (frameRequest) {
            // The compositor shows this output's surface nowhere now: rest until it asks.
            if (!waiting) {
                waiting = true;
                timer.stop();
                Trace("Wallpaper paused on output " + name + "; frames presented: " + std::to_string(framesPresented));
            }
            return;
        }
        // The frame is taken only when the compositor has asked for one, so no frames pile up
        // unseen.
        const FrameOrders orders = animation->FrameTick(ViewMode::FullScreen, false, true);
        if (orders.present) Present(orders.changed);
        if (orders.nextMotif) NextMotif();
    }

    void NextMotif() {
        animation->EndMotif();
        animation->Prepare(ViewMode::FullScreen, size, {});
        timer.setInterval(FrameIntervalMs(animation->FrameRate()));
        // A new motif marks every row of both buffers stale, so each copies the whole first frame.
        for (ShmBuffer& buffer : buffers) buffer.MarkStale(0, size.height());
    }

    void Present(const std::optional<QRegion>& changed) {
        const PixelArray& frame = animation->Frame();
        // Rows are limited to whichever is shorter, the surface or the frame.
        const int height = std::min(size.height(), frame.Height());
        const std::vector<QRect> parts = changed ? std::vector<QRect>(changed->begin(), changed->end())
                                                 : std::vector<QRect>{QRect(0, 0, size.width(), height)};
        for (const QRect& part : parts) {
            // Both buffers get each part. For example, if rows 0–9 change while buffer B is busy,
            // they go into A now, and B keeps [0,10) stale and copies those rows when it is next
            // used.
            for (ShmBuffer& buffer : buffers) buffer.MarkStale(std::max(part.top(), 0), std::min(part.bottom() + 1, height));
        }
        const auto free = std::find_if(buffers.begin(), buffers.end(), [](const ShmBuffer& b) { return b.buffer && !b.busy; });
        // The marked rows stay stale until a buffer is free.
        if (free == buffers.end()) return;  // both still on the screen: this frame's rows wait
        // The copy width is kept within both the frame's row and the buffer's row.
        const std::size_t rowBytes = std::min<std::size_t>(frame.Stride(), static_cast<std::size_t>(size.width()) * 4);
        // The whole stale range is copied, including rows left over from earlier frames this
        // buffer missed.
        for (int y = free->staleTop; y < free->staleBottom; ++y) {
            std::memcpy(free->pixels + static_cast<std::size_t>(y) * size.width() * 4, frame.Row(y), rowBytes);
        }
        free->staleTop = free->staleBottom = 0;
        wl_surface_attach(surface, free->buffer, 0, 0);
        // Damage covers full-width rows of each changed part, in buffer coordinates.
        for (const QRect& part : parts) wl_surface_damage_buffer(surface, 0, part.top(), size.width(), part.height());
        static const wl_callback_listener asked = {
            [](void* data, wl_callback* callback, std::uint32_t) {
                auto* self = static_cast<OutputSurface*>(data);
                wl_callback_destroy(callback);
                // Clearing the request lets the next tick draw again.
                self->frameRequest = nullptr;
                self->Resume();
            },
        };
        // The callback is requested before the commit, so it belongs to this frame.
        frameRequest = wl_surface_frame(surface);
        wl_callback_add_listener(frameRequest, &asked, this);
        wl_surface_commit(surface);
        // The buffer stays busy until the compositor's release event.
        free->busy = true;
        ++framesPresented;
    }

    // The compositor asked for a frame again, or the wallpaper is no longer paused.
    void Resume() {
        // Nothing happens while paused, or when the timer never stopped.
        if (owner.paused_ || !waiting) return;
        waiting = false;
        Trace("Wallpaper resumed on output " + name + "; frames presented: " + std::to_string(framesPresented));
        // Without an argument, start reuses the last interval set.
        timer.start();
    }
};

WaylandWallpaper::WaylandWallpaper(AnimationFactory animations, RunOverrides overrides)
    : animations_(std::move(animations)), overrides_(std::move(overrides)) {}

WaylandWallpaper::~WaylandWallpaper() {
    // Surfaces go first because their objects were made from the globals destroyed below.
    surfaces_.clear();
    if (layerShell_) zwlr_layer_shell_v1_destroy(layerShell_);
    if (shm_) wl_shm_destroy(shm_);
    if (compositor_) wl_compositor_destroy(compositor_);
}

std::string WaylandWallpaper::Start() {
    connection_ = wayland::WaylandConnection::Connect();
    // Errors come back as text for the user, and an empty string means the wallpaper runs.
    if (!connection_) return "there is no Wayland compositor to connect to (WAYLAND_DISPLAY)";
    layerShell_ = connection_->Bind<zwlr_layer_shell_v1>(zwlr_layer_shell_v1_interface, 1);
    if (!layerShell_) {
        return "the compositor does not offer the wlr layer-shell protocol (zwlr_layer_shell_v1), which puts "
               "a surface on the desktop's background layer; sway, other wlroots compositors, KDE Plasma and "
               "COSMIC offer it, GNOME does not";
    }
    compositor_ = connection_->Bind<wl_compositor>(wl_compositor_interface, 4);
    shm_ = connection_->Bind<wl_shm>(wl_shm_interface, 1);
    if (!compositor_ || !shm_) return "the compositor offers no wl_compositor or wl_shm";
    // Outputs known now get surfaces here; later ones come through outputAdded.
    for (const wayland::Output& output : connection_->outputs()) AddOutput(output);
    QObject::connect(connection_.get(), &wayland::WaylandConnection::outputAdded, connection_.get(),
                     [this](const wayland::Output& output) { AddOutput(output); });
    QObject::connect(connection_.get(), &wayland::WaylandConnection::outputRemoved, connection_.get(),
                     [this](std::uint32_t globalName) { RemoveOutput(globalName); });
    // The session ends with the compositor.
    QObject::connect(connection_.get(), &wayland::WaylandConnection::disconnected, connection_.get(),
                     [] { QCoreApplication::exit(0); });
    connection_->DispatchInEventLoop();
    return {};
}

void WaylandWallpaper::AddOutput(const wayland::Output& output) {
    surfaces_.push_back(std::make_unique<OutputSurface>(*this, output));
}

void WaylandWallpaper::RemoveOutput(std::uint32_t globalName) {
    // The layer surface's "closed" comes from inside its own listener: let the call return first.
    QMetaObject::invokeMethod(connection_.get(), [this, globalName] {
        // Erasing the entry runs OutputSurface's destructor, which destroys its Wayland objects
        // and buffers.
        std::erase_if(surfaces_, [globalName](const auto& s) { return s->globalName == globalName; });
    }, Qt::QueuedConnection);
}

void WaylandWallpaper::RestartMotifs() {
    for (const auto& surface : surfaces_) {
        // Surfaces without a size are skipped; their first configure prepares a motif anyway.
        if (!surface->size.isEmpty()) surface->NextMotif();
    }
}

void WaylandWallpaper::SetPaused(bool paused) {
    // Setting the same state again does nothing.
    if (paused == paused_) return;
    paused_ = paused;
    for (const auto& surface : surfaces_) {
        if (paused) {
            surface->timer.stop();
        } else if (!surface->waiting) {
            surface->timer.start();
        } else if (!surface->frameRequest) {
            surface->Resume();
        }
    }
}

}  // namespace tidepane
