#pragma once
// MediaDevice over Qt Multimedia (the GStreamer backend plays MP3, WMA, MIDI and WAV, and
// paces playback in real time even without a sound card). Lives on the UI thread; needs a
// running Qt application and its event loop.

#include "music/MediaDevice.h"

#include <memory>

class QAudioOutput;
class QMediaPlayer;

namespace tidepane {

class QtMediaDevice final : public MediaDevice {
public:
    QtMediaDevice();
    ~QtMediaDevice() override;

    bool open(const std::filesystem::path& file) override;
    // Runs a local event loop without user input until the backend has decided, with a cap.
    bool waitUntilLoaded() override;
    bool play(bool repeat) override;
    void stop() override;
    void close() override;
    MediaStatus status() const override;

private:
    bool Loaded() const;
    void OnEndOfMedia();

    std::unique_ptr<QAudioOutput> output_;
    std::unique_ptr<QMediaPlayer> player_;
    bool repeat_ = false;
    bool failed_ = false;  // the backend reported an error for the open piece
};

}  // namespace tidepane
