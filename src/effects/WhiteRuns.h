#pragma once
// Row scan shared by area slices, barrier spans and snow spans: the runs of white pixels
// (blue, green and red all 255) of a mask, row by row from the top, left to right.

#include "effects/PixelArray.h"

namespace tidepane {

// Calls visit(startX, endX, y) for every run of white pixels; all three are 1-based, endX is
// the first column after the run (width + 1 for a run that reaches the right edge).
template <typename Visit>
void ForEachWhiteRun(const PixelArray& mask, Visit&& visit) {
    const int width = mask.Width();
    for (int y = 0; y < mask.Height(); ++y) {
        int start = -1;
        for (int x = 0; x < width; ++x) {
            const bool white = IsWhite(mask, x, y);
            if (start >= 0 && !white) {
                visit(start + 1, x + 1, y + 1);
                start = -1;
            } else if (start < 0 && white) {
                start = x;
            }
        }
        if (start >= 0) visit(start + 1, width + 1, y + 1);
    }
}

}  // namespace tidepane
