#pragma once
// Loading the motif's picture and drawing it onto the canvas, and the reasons of pictures that
// could not be loaded, in words.

#include <cstdint>
#include <filesystem>
#include <string>

#include "effects/PixelArray.h"
#include "engine/Graphics.h"

namespace tidepane {

// Decodes a picture file into picture at the picture's own size (transparent parts black).
// On failure picture is empty; a picture of zero width or height counts as a failure.
PictureProblem LoadPictureFile(Graphics& graphics, const std::filesystem::path& file, PixelArray& picture);

// Draws the whole source stretched into (x, y, width, height) of destination with a
// high-quality filter; the proportions are the caller's choice. Failures are silent: the
// destination keeps its content.
void DrawPictureScaled(Graphics& graphics, int x, int y, int width, int height,
                       const PixelArray& source, PixelArray& destination);

// The number of the text that says why, in the text tables; 0 for no problem.
std::int32_t PictureProblemTextNumber(PictureProblem problem);

// The file's name and why it could not be loaded, in the current language: "/x/lake.jpg: The
// file is missing."; empty for no problem.
std::string PictureProblemText(const std::filesystem::path& file, PictureProblem problem);

}  // namespace tidepane
