#pragma once
// The live wallpaper switched from the settings window: on means an XDG autostart entry that
// runs "TidepaneSaver --wallpaper" with every session, and the wallpaper running now; off
// removes the entry and ends a running wallpaper (SIGTERM to the process that holds its lock).

#include <string>

#include "dialog/window/WallpaperOption.h"

namespace tidepane {

inline constexpr const char* kWallpaperAutostartName = "tidepane-wallpaper";

class WallpaperControl final : public WallpaperSwitch {
public:
    // `program` is the path of TidepaneSaver; the lock file is that of the running wallpaper.
    WallpaperControl(std::string program, std::string lockPath);

    bool IsOn() const override;
    Status SetOn(bool on) override;

private:
    std::string program_;
    std::string lockPath_;
};

}  // namespace tidepane
