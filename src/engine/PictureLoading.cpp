#include "engine/PictureLoading.h"

#include <array>
#include <string_view>

namespace tidepane {

GpStatus LoadPictureFile(Graphics& graphics, const std::filesystem::path& file,
                         PixelArray& picture) {
    GpStatus status = graphics.LoadPicture(file, picture);
    if (status == GdiplusStatus::Ok && picture.IsEmpty()) status = GdiplusStatus::InvalidParameter;
    if (status != GdiplusStatus::Ok) picture.Resize(0, 0);
    return status;
}

void DrawPictureScaled(Graphics& graphics, int x, int y, int width, int height,
                       const PixelArray& source, PixelArray& destination) {
    if (source.IsEmpty() || destination.IsEmpty() || width <= 0 || height <= 0) return;
    graphics.DrawScaled(source, destination, x, y, width, height);
}

std::string GdiplusStatusText(GpStatus status) {
    static constexpr std::array<std::string_view, 21> texts = {
        "",
        "Generic Error.",
        "Invalid Parameter.",
        "Out Of Memory.",
        "Object Busy.",
        "Insufficient Buffer.",
        "Not Implemented.",
        "Win32 Error.",
        "Wrong State.",
        "Aborted.",
        "File Not Found.",
        "Value Overflow.",
        "Access Denied.",
        "Unknown Image Format.",
        "FontFamily Not Found.",
        "FontStyle Not Found.",
        "Not TrueType Font.",
        "Unsupported Gdiplus Version.",
        "Gdiplus Not Initialized.",
        "Property Not Found.",
        "Property Not Supported.",
    };
    if (status < 1 || status >= static_cast<GpStatus>(texts.size())) return "Unknown GDI+ Error.";
    return std::string(texts[static_cast<std::size_t>(status)]);
}

GpStatus CheckGdiplusStatus(UserMessages& messages, GpStatus status) {
    if (status == GdiplusStatus::Ok) return status;
    messages.ShowMessage("GDI Error",
                         GdiplusStatusText(status) + " GDI+ Error:" + std::to_string(status),
                         MessageIcon::None);
    return status;
}

}  // namespace tidepane
