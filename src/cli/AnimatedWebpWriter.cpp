/*
 * Encodes frames into an animated WebP through libwebp's animation encoder. Open configures the
 * encoder and writes an empty target file. Each Add imports one BGRX frame, timed by its index.
 * Finish adds the closing timestamp, assembles the data and overwrites the file. Encoder holds the
 * libwebp handle, the settings and the frame count across these calls, and deletes the handle when
 * it is destroyed.
 */
#include "cli/AnimatedWebpWriter.h"

#include <webp/encode.h>
#include <webp/mux.h>

#include <string>
#include <string_view>

#include "base/AtomicFileWrite.h"

namespace tidepane {

namespace {

// Lossy frames of good quality; method 2 of 0 (fastest) ... 6 keeps long exports bearable.
constexpr float kQuality = 80.0F;
constexpr int kMethod = 2;

}  // namespace

struct AnimatedWebpWriter::Encoder {
    WebPAnimEncoder* animation = nullptr;
    WebPConfig config{};
    VideoTarget target;
    // Counts only frames added successfully, and gives each frame's start time: at 30 frames per
    // second, frame 7 starts at 7 * 1000 / 30 = 233 ms, with the integer division rounding down.
    long long frames = 0;

    ~Encoder() {
        if (animation != nullptr) WebPAnimEncoderDelete(animation);
    }
    // The time in milliseconds at which frame i starts.
    int StartOf(long long frame) const { return static_cast<int>(frame * 1000 / target.framesPerSecond); }
    // Joins the given context with libwebp's own error text for this encoder.
    Failure Failed(std::string_view what) const {
        return Failure{std::string(what) + ": " + WebPAnimEncoderGetError(animation)};
    }
};

Result<std::shared_ptr<VideoWriter>> AnimatedWebpWriter::Open(const VideoTarget& target) {
    auto encoder = std::make_unique<Encoder>();
    encoder->target = target;
    WebPAnimEncoderOptions options;
    // Both init calls return 0 when the linked libwebp's version does not match its headers.
    if (WebPAnimEncoderOptionsInit(&options) == 0 || WebPConfigInit(&encoder->config) == 0) {
        return Failure{"cannot write \"" + target.file + "\": libwebp does not match the one this program was built with"};
    }
    options.anim_params.loop_count = 0;  // repeat without end
    encoder->config.quality = kQuality;
    encoder->config.method = kMethod;
    // A null encoder is reported as a lack of memory for these dimensions.
    encoder->animation = WebPAnimEncoderNew(target.width, target.height, &options);
    if (encoder->animation == nullptr) {
        return Failure{"cannot write \"" + target.file + "\": no memory for a " + std::to_string(target.width) +
                       " x " + std::to_string(target.height) + " animation"};
    }
    // An empty file now, so a folder that cannot be written fails before any frame is drawn.
    if (const Status written = WriteFileContents(target.file, {}); !written) return Failure{written.reason()};
    // Any earlier return destroys the unique_ptr, whose Encoder deletes the libwebp handle.
    return std::shared_ptr<VideoWriter>(new AnimatedWebpWriter(std::move(encoder)));
}

AnimatedWebpWriter::AnimatedWebpWriter(std::unique_ptr<Encoder> encoder) : encoder_(std::move(encoder)) {}

AnimatedWebpWriter::~AnimatedWebpWriter() = default;

Status AnimatedWebpWriter::Add(const PixelArray& frame) {
    Encoder& e = *encoder_;
    WebPPicture picture;
    if (WebPPictureInit(&picture) == 0) return Failure{"libwebp does not match the one this program was built with"};
    picture.width = frame.Width();
    picture.height = frame.Height();
    // The BGRX import fills the ARGB buffer this selects.
    picture.use_argb = 1;
    const bool imported = WebPPictureImportBGRX(&picture, frame.Data(), static_cast<int>(frame.Stride())) != 0;
    // Add runs only after a successful import, and the picture is freed on every path before
    // returning.
    const bool added = imported && WebPAnimEncoderAdd(e.animation, &picture, e.StartOf(e.frames), &e.config) != 0;
    WebPPictureFree(&picture);
    if (!imported) return Failure{"no memory for a frame of the animation"};
    if (!added) return e.Failed("cannot encode a frame");
    // Incrementing only after success leaves the timeline unchanged when a frame fails.
    ++e.frames;
    return {};
}

Status AnimatedWebpWriter::Finish() {
    Encoder& e = *encoder_;
    // The end time of the last frame gives it its length.
    if (WebPAnimEncoderAdd(e.animation, nullptr, e.StartOf(e.frames), nullptr) == 0) {
        return e.Failed("cannot end the animation");
    }
    WebPData data;
    WebPDataInit(&data);
    if (WebPAnimEncoderAssemble(e.animation, &data) == 0) return e.Failed("cannot assemble the animation");
    // This overwrites the empty file that Open wrote with the assembled bytes.
    const Status written =
        WriteFileContents(e.target.file, std::string_view(reinterpret_cast<const char*>(data.bytes), data.size));
    // data owns libwebp's buffer and is released before the write's status is returned.
    WebPDataClear(&data);
    return written;
}

}  // namespace tidepane
