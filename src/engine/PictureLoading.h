#pragma once
// Loading the motif's picture and drawing it onto the canvas, and the messages for failed
// picture operations.

#include <filesystem>
#include <string>

#include "effects/PixelArray.h"
#include "engine/Graphics.h"
#include "engine/UserMessages.h"

namespace tidepane {

// Decodes a picture file into picture at the picture's own size (transparent parts black).
// On failure picture is empty; a picture of zero width or height counts as a failure.
GpStatus LoadPictureFile(Graphics& graphics, const std::filesystem::path& file,
                         PixelArray& picture);

// Draws the whole source stretched into (x, y, width, height) of destination with a
// high-quality filter; the proportions are the caller's choice. Failures are silent: the
// destination keeps its content.
void DrawPictureScaled(Graphics& graphics, int x, int y, int width, int height,
                       const PixelArray& source, PixelArray& destination);

// The English description of a status number ("Invalid Parameter." for 2).
std::string GdiplusStatusText(GpStatus status);

// For a failed status tells the user (caption "GDI Error", the description followed by
// " GDI+ Error:" and the number) and returns the status; Ok passes silently.
GpStatus CheckGdiplusStatus(UserMessages& messages, GpStatus status);

}  // namespace tidepane
