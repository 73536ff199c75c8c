#pragma once
// The MediaDevice of the programs: it loads the playback module libTidepaneMusic (where
// PrivateLibraryCandidates says) when the first piece is opened, and plays through the
// device the module makes. A program without music never loads the media framework; without
// the module there is simply no music.

#include <memory>

#include "music/MediaDevice.h"

namespace tidepane {

class PlaybackModule final : public MediaDevice {
public:
    PlaybackModule();
    ~PlaybackModule() override;

    bool open(const std::filesystem::path& file) override;
    bool waitUntilLoaded() override;
    bool play(bool repeat) override;
    void stop() override;
    void close() override;
    MediaStatus status() const override;

private:
    // The module's device, loading the module on the first call; null without it.
    MediaDevice* Device();

    std::unique_ptr<MediaDevice> device_;
    bool loadTried_ = false;
};

}  // namespace tidepane
