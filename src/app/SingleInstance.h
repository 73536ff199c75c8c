#pragma once
// The single-instance guard of the display window: a per-user lock named after the window's
// title "KorvaniTidepane". The display window holds it while it is open; a second start
// that finds it held ends quietly. A lock left by a crashed process counts as free.

#include <QLockFile>

#include <memory>
#include <string>

namespace tidepane {

inline constexpr const char* kDisplayWindowTitle = "KorvaniTidepane";

class DisplayWindowLock {
public:
    // The lock file lives in the user's runtime folder ($XDG_RUNTIME_DIR, else the temporary
    // folder with the user id in the name).
    DisplayWindowLock();
    explicit DisplayWindowLock(const std::string& lockFilePath);

    // Takes the lock; false when another display window holds it.
    bool TryAcquire();
    bool IsHeld() const { return held_; }
    void Release();

private:
    std::unique_ptr<QLockFile> lock_;
    bool held_ = false;
};

// The default lock file path.
std::string DisplayWindowLockPath();

// Takes the lock for a new display window. When another display window holds it, traces
// "KorvaniTidepane found" and returns false; else traces "KorvaniTidepane not found".
bool FindNoDisplayWindow(DisplayWindowLock& lock);

}  // namespace tidepane
