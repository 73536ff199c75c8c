#pragma once
// Graphics over QtGui: QImageReader decodes pictures (TIF through the image-formats plugins),
// QImage and QPainter scale and draw straight on our pixel buffers, QFont measures and draws
// text. Text needs a running QGuiApplication.

#include <QFont>
#include <QImage>

#include <vector>

#include "engine/Graphics.h"

namespace tidepane {

// A copy of the pixels as a picture Qt can show.
QImage ImageOfPixels(const PixelArray& pixels);
// A copy of the picture's pixels; the unused byte of each is 0.
PixelArray PixelsOfImage(const QImage& image);

class QtGraphics final : public Graphics {
public:
    // Pictures with more pixels than this are decoded scaled down to it, proportions kept:
    // still more than an 8K screen shows.
    static constexpr long long MaxPicturePixels = 40'000'000;
    // Memory the decoder may use for one picture, in megabytes; a picture that needs more
    // (and cannot be decoded scaled down) is refused as too large. A picture whose decoding
    // would take far too long (see PictureFile.h) is refused before decoding.
    static constexpr int DecodeLimitMegabytes = 512;

    PictureProblem LoadPicture(const std::filesystem::path& file, PixelArray& picture) override;
    void DrawScaled(const PixelArray& source, PixelArray& destination, int x, int y, int width,
                    int height) override;
    TextSize MeasureText(const TextFont& font, std::string_view text) override;
    void DrawText(PixelArray& target, int x, int y, const TextFont& font, std::string_view text,
                  std::uint32_t colour, int alpha, bool antiAlias) override;

private:
    struct CachedFont {
        TextFont Font;
        bool AntiAliased;
        QFont Qt;
    };
    const QFont& FontFor(const TextFont& font, bool antiAliased);

    // The fonts of the last few text lines, so a frame does not build its fonts again.
    std::vector<CachedFont> fonts_;
};

}  // namespace tidepane
