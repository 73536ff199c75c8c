#pragma once
// Background music: at most one piece open at a time (the program's one "TidepaneSound"
// alias), played once or repeated. The program owns one Sound; the screen saver and the
// music page share it. Without a playback device there is simply no music.

#include "music/MediaDevice.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace tidepane {

class Sound {
public:
    // A null device plays nothing: every start fails quietly.
    explicit Sound(std::unique_ptr<MediaDevice> device);

    // Opens the file and plays it from the start, repeating when loop is set, without
    // waiting for the backend, so it may run while the program starts. False when a piece is
    // already open, or the file cannot be opened or played; a piece that opened but did not
    // play stays open until StopMusic. A file the backend finds unplayable only later plays
    // nothing: its mode is not "playing".
    bool StartMusic(const std::filesystem::path& file, bool loop);
    // Opens the file without playing it and waits until its length is known. False when a
    // piece is already open or the file cannot be played.
    bool OpenMusic(const std::filesystem::path& file);
    // Stops and closes the open piece; harmless when nothing is open.
    void StopMusic();

    // Length and position of the open piece in milliseconds, 0 when nothing is open.
    std::int32_t MusicLength() const;
    std::int32_t MusicPosition() const;
    // The device's mode word ("playing" while it plays), "" when nothing is open.
    std::string MusicMode() const;
    // Set by a successful StartMusic, cleared by StopMusic.
    bool IsMusicPlaying() const { return playing_; }

private:
    bool Open(const std::filesystem::path& file);
    MediaStatus Status() const;

    std::unique_ptr<MediaDevice> device_;
    bool open_ = false;
    bool playing_ = false;
};

}  // namespace tidepane
