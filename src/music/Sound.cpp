/*
 * Wraps one MediaDevice so that at most one piece is open at a time, tracked by open_. OpenMusic
 * and StartMusic both go through Open. StopMusic stops and closes the device and clears both
 * flags. The status queries return an empty MediaStatus whenever nothing is open.
 */
#include "music/Sound.h"

#include <utility>

namespace tidepane {

Sound::Sound(std::unique_ptr<MediaDevice> device) : device_(std::move(device)) {}

bool Sound::Open(const std::filesystem::path& file) {
    if (open_ || !device_ || !device_->open(file)) return false;
    open_ = true;
    return true;
}

bool Sound::OpenMusic(const std::filesystem::path& file) {
    if (!Open(file)) return false;
    // A failed wait leaves nothing open on the device, so only the flag is cleared, without
    // calling close.
    if (!device_->waitUntilLoaded()) open_ = false;
    return open_;
}

bool Sound::StartMusic(const std::filesystem::path& file, bool loop) {
    if (!Open(file) || !device_->play(loop)) return false;
    playing_ = true;
    return true;
}

void Sound::StopMusic() {
    if (open_) {
        device_->stop();
        device_->close();
        open_ = false;
    }
    playing_ = false;
}

MediaStatus Sound::Status() const { return open_ ? device_->status() : MediaStatus{}; }

std::int32_t Sound::MusicLength() const { return Status().lengthMs; }
std::int32_t Sound::MusicPosition() const { return Status().positionMs; }
std::string Sound::MusicMode() const { return Status().mode; }

}  // namespace tidepane
