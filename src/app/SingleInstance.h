#pragma once
// Per-user locks between the copies of the program that run at once: the single-instance
// guard of the display window, named after the window's title "KorvaniTidepane" (the
// display window holds it while it is open; a second start that finds it held ends
// quietly), and the music lock (only one copy plays music). A lock left by a crashed
// process counts as free.

#include <QLockFile>

#include <memory>
#include <string>
#include <string_view>

namespace tidepane {

inline constexpr const char* kDisplayWindowTitle = "KorvaniTidepane";
inline constexpr const char* kMusicLockName = "TidepaneMusic";
// Held by the live wallpaper while it runs.
inline constexpr const char* kWallpaperLockName = "TidepaneWallpaper";

class UserLock {
public:
    explicit UserLock(const std::string& lockFilePath);

    // Takes the lock; false when another process holds it.
    bool TryAcquire();
    bool IsHeld() const { return held_; }
    void Release();

private:
    std::unique_ptr<QLockFile> lock_;
    bool held_ = false;
};

// The user's folder for lock files: $XDG_RUNTIME_DIR, else the temporary folder.
std::string UserLockFolder();
// The file of the lock `name` in `folder` (the user id is added to the name in the shared
// temporary folder); another extension names another per-user file, such as a socket.
std::string UserLockPath(const std::string& folder, std::string_view name, std::string_view extension = ".lock");

// Takes the display window's lock for a new display window. When another display window
// holds it, traces "KorvaniTidepane found" and returns false; else traces "KorvaniTidepane
// not found".
bool FindNoDisplayWindow(UserLock& lock);
// The same check without taking the lock: the still preview only looks, so a screen saver
// may start while it runs.
bool LookForNoDisplayWindow(UserLock& lock);

}  // namespace tidepane
