#pragma once
// The start logo: a grey picture (brightness on black) that the frame cycle adds into the
// first frames of a motif.

#include <string_view>

#include "effects/PixelArray.h"

namespace tidepane {

// The compiled-in logo.
PixelArray StartLogoPicture();

// A binary greymap ("P5", 8-bit) as a grey pixel array; empty when the bytes are not one.
PixelArray GreymapPicture(std::string_view bytes);

}  // namespace tidepane
