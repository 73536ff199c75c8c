#pragma once
// The port the Sound module plays through: one piece at a time that is opened, played,
// stopped, closed and asked for its state. Times are milliseconds.

#include <cstdint>
#include <filesystem>
#include <string>

namespace tidepane {

struct MediaStatus {
    std::int32_t lengthMs = 0;
    std::int32_t positionMs = 0;
    std::string mode;  // "playing", "paused" or "stopped"; "" when nothing is open
};

class MediaDevice {
public:
    virtual ~MediaDevice() = default;

    // Prepares a file for playback and returns at once. False when it cannot be played at
    // all (missing, a folder, no playback); nothing is open then. A file the backend later
    // finds unplayable (not audio, no decoder) plays nothing and reports the mode "stopped".
    virtual bool open(const std::filesystem::path& file) = 0;
    // Waits until the backend knows whether the open piece plays and how long it is. False
    // when it does not play; nothing is open then. Input waits meanwhile, but other events
    // run: never call it while the program starts.
    virtual bool waitUntilLoaded() = 0;
    // Plays the open piece from its start; with repeat it starts over at its end, forever.
    virtual bool play(bool repeat) = 0;
    virtual void stop() = 0;
    // Releases the open piece; harmless when nothing is open.
    virtual void close() = 0;
    virtual MediaStatus status() const = 0;
};

}  // namespace tidepane
