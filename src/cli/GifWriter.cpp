/*
 * Writes frames as a GIF animation that repeats without end. Open creates the file with giflib,
 * writes the screen descriptor and the looping application extension, and makes the libimagequant
 * settings. Each Add turns one BGRx frame into RGBA, finds its own palette, and writes a timing
 * extension, an image descriptor with that palette and the rows of palette indices. Finish closes
 * the file. The Encoder owns both library handles and the two scratch buffers, which are sized
 * once in Open from the target's width and height, and its frame count sets each frame's delay.
 */
#include "cli/GifWriter.h"

#include <gif_lib.h>
#include <libimagequant.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tidepane {

namespace {

// 1 (best) ... 10 (fastest); 8 keeps the colours close at a small part of the default's time.
constexpr int kQuantizerSpeed = 8;
constexpr int kPaletteSize = 256;

}  // namespace

struct GifWriter::Encoder {
    GifFileType* gif = nullptr;
    liq_attr* quantizer = nullptr;
    int framesPerSecond = 25;
    // Frames written so far, which is also the index DelayOf gets for the next frame.
    long long frames = 0;
    std::vector<std::uint8_t> rgba;     // the frame handed to the quantizer
    std::vector<std::uint8_t> indices;  // the frame in palette entries

    // Finish clears gif after closing, so the file is closed here only when Open failed partway or
    // Finish never ran.
    ~Encoder() {
        if (gif != nullptr) EGifCloseFile(gif, nullptr);
        if (quantizer != nullptr) liq_attr_destroy(quantizer);
    }
    // Reads gif->Error, so it may only be called while the file is still open.
    Failure Failed(std::string_view what) const { return Failure{std::string(what) + ": " + GifErrorString(gif->Error)}; }
    // A frame's delay in hundredths of a second; they add up to the frames' times, so a rate
    // that does not divide 100 keeps its pace.
    int DelayOf(long long frame) const {
        // At 30 frames per second the start times are 0, 3 (3.33), 7 (6.67) and 10, so the delays
        // run 3, 4, 3 and three frames last exactly a tenth of a second.
        const auto start = [this](long long f) { return std::lround(static_cast<double>(f) * 100.0 / framesPerSecond); };
        return static_cast<int>(start(frame + 1) - start(frame));
    }
};

Result<std::shared_ptr<VideoWriter>> GifWriter::Open(const VideoTarget& target) {
    auto encoder = std::make_unique<Encoder>();
    encoder->framesPerSecond = target.framesPerSecond;
    int error = 0;
    // false lets an existing file be overwritten.
    encoder->gif = EGifOpenFileName(target.file.c_str(), false, &error);
    if (encoder->gif == nullptr) return Failure{"cannot write \"" + target.file + "\": " + GifErrorString(error)};
    encoder->quantizer = liq_attr_create();
    if (encoder->quantizer == nullptr) return Failure{"cannot write \"" + target.file + "\": no memory for the quantizer"};
    liq_set_speed(encoder->quantizer, kQuantizerSpeed);
    encoder->rgba.resize(static_cast<std::size_t>(target.width) * target.height * 4);
    encoder->indices.resize(static_cast<std::size_t>(target.width) * target.height);

    GifFileType* gif = encoder->gif;
    // Asks for GIF89, the version that carries the timing and application extensions.
    EGifSetGifVersion(gif, true);
    // The application extension that makes players repeat the animation (0: without end).
    static constexpr GifByteType kLoopForever[] = {1, 0, 0};
    static constexpr char kNetscape[] = "NETSCAPE2.0";
    // No global colour map is written, so every frame has to bring its own local one.
    if (EGifPutScreenDesc(gif, target.width, target.height, 8, 0, nullptr) == GIF_ERROR ||
        EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
        EGifPutExtensionBlock(gif, sizeof kNetscape - 1, kNetscape) == GIF_ERROR ||
        EGifPutExtensionBlock(gif, sizeof kLoopForever, kLoopForever) == GIF_ERROR ||
        EGifPutExtensionTrailer(gif) == GIF_ERROR) {
        return encoder->Failed("cannot write \"" + target.file + "\"");
    }
    return std::shared_ptr<VideoWriter>(new GifWriter(std::move(encoder)));
}

GifWriter::GifWriter(std::unique_ptr<Encoder> encoder) : encoder_(std::move(encoder)) {}

GifWriter::~GifWriter() = default;

Status GifWriter::Add(const PixelArray& frame) {
    Encoder& e = *encoder_;
    const int width = frame.Width();
    const int height = frame.Height();
    // The frame's BGRx pixels as the quantizer's RGBA.
    const std::uint8_t* in = frame.Data();
    // Swaps bytes 0 and 2 and makes every pixel opaque, so the quantizer never picks a transparent
    // colour.
    for (std::size_t i = 0; i < e.rgba.size(); i += 4) {
        e.rgba[i] = in[i + 2];
        e.rgba[i + 1] = in[i + 1];
        e.rgba[i + 2] = in[i];
        e.rgba[i + 3] = 255;
    }
    // A gamma of 0 keeps the library's default.
    liq_image* image = liq_image_create_rgba(e.quantizer, e.rgba.data(), width, height, 0);
    liq_result* quantized = nullptr;
    // On any failure the partial results are freed and the frame count stays unchanged.
    if (image == nullptr || liq_image_quantize(image, e.quantizer, &quantized) != LIQ_OK ||
        liq_write_remapped_image(quantized, image, e.indices.data(), e.indices.size()) != LIQ_OK) {
        if (quantized != nullptr) liq_result_destroy(quantized);
        if (image != nullptr) liq_image_destroy(image);
        return Failure{"cannot find the colours of a frame"};
    }
    // The map always has 256 entries, but only the quantizer's count of them is filled below.
    ColorMapObject* colours = GifMakeMapObject(kPaletteSize, nullptr);
    const liq_palette* palette = liq_get_palette(quantized);
    for (unsigned i = 0; i < palette->count; ++i) {
        colours->Colors[i] = GifColorType{palette->entries[i].r, palette->entries[i].g, palette->entries[i].b};
    }
    // The palette belongs to the result, so the result is destroyed only after its colours are
    // copied.
    liq_result_destroy(quantized);
    liq_image_destroy(image);

    // Each frame covers the whole screen, so leaving the previous frame in place never shows
    // through.
    GraphicsControlBlock timing{DISPOSE_DO_NOT, false, e.DelayOf(e.frames), NO_TRANSPARENT_COLOR};
    GifByteType extension[4];
    const auto extensionSize = static_cast<int>(EGifGCBToExtension(&timing, extension));
    bool written = EGifPutExtension(e.gif, GRAPHICS_EXT_FUNC_CODE, extensionSize, extension) != GIF_ERROR &&
                   EGifPutImageDesc(e.gif, 0, 0, width, height, false, colours) != GIF_ERROR;
    // Rows go top to bottom, and writing stops at the first row that fails.
    for (int y = 0; written && y < height; ++y) {
        written = EGifPutLine(e.gif, e.indices.data() + static_cast<std::size_t>(y) * width, width) != GIF_ERROR;
    }
    GifFreeMapObject(colours);
    if (!written) return e.Failed("cannot write a frame");
    // Counted only after a full write, so a failed frame does not shift later delays.
    ++e.frames;
    return {};
}

Status GifWriter::Finish() {
    int error = 0;
    const int closed = EGifCloseFile(encoder_->gif, &error);
    // Cleared so that the destructor does not close the handle a second time.
    encoder_->gif = nullptr;
    if (closed == GIF_ERROR) return Failure{std::string("cannot finish the file: ") + GifErrorString(error)};
    return {};
}

}  // namespace tidepane
