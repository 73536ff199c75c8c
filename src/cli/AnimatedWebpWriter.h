#pragma once
// Frames into an animated WebP that repeats without end, through libwebp's animation encoder.

#include <memory>

#include "cli/VideoWriter.h"

namespace tidepane {

class AnimatedWebpWriter final : public VideoWriter {
public:
    static Result<std::shared_ptr<VideoWriter>> Open(const VideoTarget& target);
    ~AnimatedWebpWriter() override;
    AnimatedWebpWriter(const AnimatedWebpWriter&) = delete;
    AnimatedWebpWriter& operator=(const AnimatedWebpWriter&) = delete;

    Status Add(const PixelArray& frame) override;
    // Assembles the animation and writes the file.
    Status Finish() override;

private:
    struct Encoder;
    explicit AnimatedWebpWriter(std::unique_ptr<Encoder> encoder);
    std::unique_ptr<Encoder> encoder_;
};

}  // namespace tidepane
