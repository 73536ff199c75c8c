#pragma once
// The grey sprite pictures the particle effects add into the frame: brightness on black, the
// same value in blue, green and red (the blender reads only blue).

#include "effects/PixelArray.h"

namespace tidepane {

// The snow flake, 8 x 8: a soft round dot.
PixelArray SnowDotPicture();

// The bubble, 8 x 8: a bright ring with a dark centre.
PixelArray BubbleDotPicture();

// The two smoke puffs, soft uneven wisps: type 0 a wide one of 100 x 48 pixels peaking at 152,
// type 1 a taller one of 52 x 58 peaking at 143. Both fade to nearly black at every border.
// Any other type gives the wide puff.
inline constexpr int PuffTypes = 2;
PixelArray PuffPicture(int type);

}  // namespace tidepane
