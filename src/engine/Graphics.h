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

// Result of a picture or text operation. The numbers are the GDI+ status numbers, so the
// messages the user sees keep their codes (GdiplusStatusText).
using GpStatus = std::int32_t;

namespace GdiplusStatus {
inline constexpr GpStatus Ok = 0;
inline constexpr GpStatus GenericError = 1;
inline constexpr GpStatus InvalidParameter = 2;
inline constexpr GpStatus OutOfMemory = 3;
inline constexpr GpStatus ObjectBusy = 4;
inline constexpr GpStatus InsufficientBuffer = 5;
inline constexpr GpStatus NotImplemented = 6;
inline constexpr GpStatus Win32Error = 7;
inline constexpr GpStatus WrongState = 8;
inline constexpr GpStatus Aborted = 9;
inline constexpr GpStatus FileNotFound = 10;
inline constexpr GpStatus ValueOverflow = 11;
inline constexpr GpStatus AccessDenied = 12;
inline constexpr GpStatus UnknownImageFormat = 13;
inline constexpr GpStatus FontFamilyNotFound = 14;
inline constexpr GpStatus FontStyleNotFound = 15;
inline constexpr GpStatus NotTrueTypeFont = 16;
inline constexpr GpStatus UnsupportedGdiplusVersion = 17;
inline constexpr GpStatus GdiplusNotInitialized = 18;
inline constexpr GpStatus PropertyNotFound = 19;
inline constexpr GpStatus PropertyNotSupported = 20;
}  // namespace GdiplusStatus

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
    // and the status says why (FileNotFound, AccessDenied, UnknownImageFormat, OutOfMemory, ...).
    virtual GpStatus LoadPicture(const std::filesystem::path& file, PixelArray& picture) = 0;

    // Draws the whole source, stretched with a high-quality filter, into the rectangle
    // (x, y, width, height) of destination, cut at the destination's borders. Pixels outside
    // the rectangle keep their content; the unused byte of drawn pixels is 0.
    virtual GpStatus DrawScaled(const PixelArray& source, PixelArray& destination, int x, int y,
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
