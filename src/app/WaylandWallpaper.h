#pragma once
// The live wallpaper on a Wayland compositor: a surface on the background layer of every
// output (the wlr layer-shell protocol), each with an animation of its own, drawn into
// shared-memory buffers of which only the changed rows are copied and sent as damage. An
// output draws a frame only after the compositor asked for one (a frame callback), so an output
// hidden by a full-screen window or switched off costs nothing while the others go on. Outputs
// that come and go are followed.

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Animation.h"

struct wl_compositor;
struct wl_shm;
struct zwlr_layer_shell_v1;

namespace tidepane {

namespace wayland {
class WaylandConnection;
struct Output;
}  // namespace wayland

class WaylandWallpaper {
public:
    using AnimationFactory = std::function<std::unique_ptr<Animation>()>;

    WaylandWallpaper(AnimationFactory animations, RunOverrides overrides);
    ~WaylandWallpaper();
    WaylandWallpaper(const WaylandWallpaper&) = delete;
    WaylandWallpaper& operator=(const WaylandWallpaper&) = delete;

    // Connects to the compositor and puts a surface on every output; an empty text when it
    // runs, else what is missing (no compositor, or one without layer-shell).
    std::string Start();
    // Every output starts the motif anew (the current motif changed).
    void RestartMotifs();
    // Pauses every output (on battery) or lets them draw again.
    void SetPaused(bool paused);

private:
    struct OutputSurface;
    void AddOutput(const wayland::Output& output);
    void RemoveOutput(std::uint32_t globalName);

    AnimationFactory animations_;
    RunOverrides overrides_;
    std::unique_ptr<wayland::WaylandConnection> connection_;
    wl_compositor* compositor_ = nullptr;
    wl_shm* shm_ = nullptr;
    zwlr_layer_shell_v1* layerShell_ = nullptr;
    std::vector<std::unique_ptr<OutputSurface>> surfaces_;
    bool paused_ = false;
};

}  // namespace tidepane
