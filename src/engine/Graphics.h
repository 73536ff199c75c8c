#pragma once
// The graphics the engine needs from the platform, in terms of our own pixel buffers:
// decoding picture files, drawing a picture scaled into a buffer, and measuring and drawing
// text. The platform layer implements it (QtGraphics); tests may pass their own.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "effects/PixelArray.h"

namespace tidepane {

// Why a picture could not be loaded.
enum class PictureProblem {
    None,
    Missing,      // no file of that name
    Unreadable,   // not a regular file, or it may not or cannot be read
    NotAPicture,  // none of the picture formats, damaged, or without pixels
    TooLarge,     // more pixels than the decoder may take
    TooMuchWork,  // decoding would take far too long (a JPEG of endless scans)
};

// A font as a text line describes it.
struct TextFont {
    std::string FaceName = "Arial";
    // Negative: the character (em) height in pixels; 0: the platform's default size.
    std::int32_t Height = 0;
    std::int32_t Weight = 400;  // 400 normal, 700 bold
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;

    bool operator==(const TextFont&) const = default;
};

// Width and height in pixels of the box a text occupies.
struct TextSize {
    float Width = 0.0F;
    float Height = 0.0F;
};

class Graphics {
public:
    virtual ~Graphics() = default;

    // Decodes a picture file (BMP, JPG, GIF, PNG, TIF) into picture at the picture's own size;
    // transparent parts become black, the unused byte of every pixel is 0. A picture far larger
    // than any screen may come back scaled down, proportions kept. On failure picture is empty
    // and the problem says why.
    virtual PictureProblem LoadPicture(const std::filesystem::path& file, PixelArray& picture) = 0;

    // Draws the whole source, stretched with a high-quality filter, into the rectangle
    // (x, y, width, height) of destination, cut at the destination's borders. Pixels outside
    // the rectangle keep their content; the unused byte of drawn pixels is 0. Nothing is drawn
    // for an empty source, destination or rectangle.
    virtual void DrawScaled(const PixelArray& source, PixelArray& destination, int x, int y,
                                int width, int height) = 0;

    // The box of a single-line text in the font, measured as typographers do: the advance
    // width of the text without padding and without trailing blanks, and the line height.
    virtual TextSize MeasureText(const TextFont& font, std::string_view text) = 0;

    // Draws a single-line text with the top-left of its box at (x, y) of target, in colour
    // (0x00BBGGRR) at opacity alpha (0 ... 255), anti-aliased when asked. Drawing is cut at
    // target's borders; the unused byte of drawn pixels is 0.
    virtual void DrawText(PixelArray& target, int x, int y, const TextFont& font,
                          std::string_view text, std::uint32_t colour, int alpha,
                          bool antiAlias) = 0;
};

}  // namespace tidepane
