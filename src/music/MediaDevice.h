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

    // Prepares a file for playback. False when it cannot be played (missing, a folder, not
    // audio, no decoder, no playback at all); nothing is open then. After true the length is
    // known.
    virtual bool open(const std::filesystem::path& file) = 0;
    // Plays the open piece from its start; with repeat it starts over at its end, forever.
    virtual bool play(bool repeat) = 0;
    virtual void stop() = 0;
    // Releases the open piece; harmless when nothing is open.
    virtual void close() = 0;
    virtual MediaStatus status() const = 0;
};

}  // namespace tidepane
