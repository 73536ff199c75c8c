/*
 * Turns one area's outline into its row runs by drawing the area into a scratch mask.
 */
#include "effects/Slices.h"

#include "effects/FillArea.h"
#include "effects/WhiteRuns.h"

namespace tidepane {

void BuildAreaSlices(int a_Area, const PathPoints& points, PixelArray& mask, AreaSlices& target) {
    // The mask is shared by all areas, so white left over from an earlier area would otherwise
    // become slices here.
    mask.Clear();
    FillArea(mask, points, White);
    clsSlices slices;
    ForEachWhiteRun(mask, [&slices](int startX, int endX, int y) {
        slices.AddSlice(clsSlice{startX, endX, y});
    });
    target[a_Area] = std::move(slices);
}

}  // namespace tidepane
