#pragma once
// Frames into a video file through GStreamer: the frames go in through an appsrc, are encoded
// and muxed by the elements the format names.

#include <memory>
#include <span>
#include <string_view>
#include <utility>

#include "cli/VideoWriter.h"

namespace tidepane {

// The GStreamer elements of one format, and the Debian package of each element that may be missing.
struct GStreamerChain {
    std::string_view videoEncoder;  // with its settings and output caps
    std::string_view soundEncoder;  // an element name alone
    std::string_view muxer;
    std::span<const std::pair<std::string_view, std::string_view>> packages;  // element, package
};

// With music, the sound track is the music from its start, cut to the video's length with a
// fade-out over the last second.
class GStreamerVideoWriter final : public VideoWriter {
public:
    static Result<std::shared_ptr<VideoWriter>> Open(const VideoTarget& target, const GStreamerChain& chain);
    ~GStreamerVideoWriter() override;
    GStreamerVideoWriter(const GStreamerVideoWriter&) = delete;
    GStreamerVideoWriter& operator=(const GStreamerVideoWriter&) = delete;

    // Waits while the encoder is a few frames behind, so frames never pile up in memory.
    Status Add(const PixelArray& frame) override;
    Status Finish() override;

private:
    struct Pipeline;
    explicit GStreamerVideoWriter(std::unique_ptr<Pipeline> pipeline);
    std::unique_ptr<Pipeline> pipeline_;
};

}  // namespace tidepane
