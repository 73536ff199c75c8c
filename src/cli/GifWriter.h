#pragma once
// Frames into a GIF that repeats without end: each frame gets its own palette of 256 colours from
// libimagequant (dithered), and giflib writes the file as it goes.

#include <memory>

#include "cli/VideoWriter.h"

namespace tidepane {

class GifWriter final : public VideoWriter {
public:
    static Result<std::shared_ptr<VideoWriter>> Open(const VideoTarget& target);
    ~GifWriter() override;
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;

    Status Add(const PixelArray& frame) override;
    Status Finish() override;

private:
    struct Encoder;
    explicit GifWriter(std::unique_ptr<Encoder> encoder);
    std::unique_ptr<Encoder> encoder_;
};

}  // namespace tidepane
