#pragma once
// What the playback module libTidepaneMusic exports: one routine that makes a playback device.

#include "music/MediaDevice.h"

namespace tidepane {

inline constexpr const char* kMediaModuleName = "TidepaneMusic";
inline constexpr const char* kMediaModuleFactory = "CreateTidepaneMediaDevice";

// A new playback device over Qt Multimedia; the caller owns it.
using CreateMediaDeviceFunction = MediaDevice* (*)();

}  // namespace tidepane
