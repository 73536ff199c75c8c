#pragma once
// Frames into a video file through GStreamer: the frames go in through an appsrc, the file's
// extension picks the encoder and the container (".webm": VP9 in WebM, ".mp4": H.264 in MP4).

#include <cstdint>
#include <memory>
#include <string>

#include "base/Result.h"
#include "effects/PixelArray.h"

namespace tidepane {

class VideoEncoder {
public:
    // Builds the pipeline writing file; fails, naming the Debian package that brings a missing
    // encoder or muxer, for an extension it does not know, or when the file cannot be written.
    static Result<std::shared_ptr<VideoEncoder>> Open(const std::string& file, int width, int height,
                                                      int framesPerSecond);
    ~VideoEncoder();
    VideoEncoder(const VideoEncoder&) = delete;
    VideoEncoder& operator=(const VideoEncoder&) = delete;

    // Hands one frame of the opened size to the encoder; it waits while the encoder is a few
    // frames behind, so frames never pile up in memory, and fails when the encoder failed.
    Status Add(const PixelArray& frame);
    // Ends the stream and waits until the file is written whole.
    Status Finish();

private:
    struct Pipeline;
    explicit VideoEncoder(std::unique_ptr<Pipeline> pipeline);
    std::unique_ptr<Pipeline> pipeline_;
};

// The extensions VideoEncoder writes, for messages: ".webm, .mp4".
std::string VideoExtensions();

}  // namespace tidepane
