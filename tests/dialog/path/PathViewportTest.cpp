/*
 * Checks the path editor's viewport. Zoom moves in steps between 1 and 4, and each step returns
 * the new zoom over the old one. A scroll bar's maximum is twice the zoom above zoom 1 and 0 at
 * zoom 1. One scroll unit is the extra picture size, (zoom - 1) x 4995 across and x 3735 down,
 * divided by that maximum. MagnifyAt and ReduceAt zoom and put the bars on an anchor, and DragHand
 * scrolls one unit once the hand has moved past one.
 */
#include "dialog/path/PathViewport.h"

#include <gtest/gtest.h>

namespace tidepane {
namespace {

// Steps in from zoom 1 until the zoom is at least the one asked for; the ratios asserted below
// show that the zooms used here are reached exactly.
PathViewport AtZoom(double zoom) {
    PathViewport viewport;
    while (viewport.Zoom() < zoom) viewport.ZoomIn();
    return viewport;
}

TEST(PathViewportTest, ZoomStepsStopAtTheirLimits) {
    PathViewport viewport = AtZoom(3.5);
    EXPECT_TRUE(viewport.ZoomInEnabled());
    EXPECT_DOUBLE_EQ(viewport.ZoomIn(), 4.0 / 3.5);
    EXPECT_DOUBLE_EQ(viewport.Zoom(), 4.0);
    EXPECT_FALSE(viewport.ZoomInEnabled());
    // At zoom 4 the maximum is 8, twice the zoom, as it is 3 at 1.5 and 4 at 2.
    EXPECT_EQ(viewport.HorizontalMaximum(), 8);
    EXPECT_DOUBLE_EQ(viewport.ZoomIn(), 1.0) << "nothing moves beyond 4";
    EXPECT_DOUBLE_EQ(viewport.Zoom(), 4.0);
    EXPECT_DOUBLE_EQ(viewport.ZoomOut(), 3.5 / 4.0);
    EXPECT_TRUE(viewport.ZoomInEnabled());

    viewport = AtZoom(1.5);
    viewport.ScrollTo(3, 3);
    // Returning to zoom 1 leaves the bars with no range, so the earlier scroll to (3, 3) puts the
    // picture back at the origin.
    EXPECT_DOUBLE_EQ(viewport.ZoomOut(), 1.0 / 1.5);
    EXPECT_FALSE(viewport.ZoomOutEnabled());
    EXPECT_EQ(viewport.HorizontalMaximum(), 0);
    EXPECT_EQ(viewport.VerticalMaximum(), 0);
    EXPECT_DOUBLE_EQ(viewport.PictureLeft(), 0.0);
    EXPECT_DOUBLE_EQ(viewport.PictureTop(), 0.0);
    EXPECT_DOUBLE_EQ(viewport.ZoomOut(), 1.0) << "nothing moves below 1";
}

TEST(PathViewportTest, ScrollBarsPlaceThePicture) {
    PathViewport viewport = AtZoom(1.5);
    EXPECT_EQ(viewport.HorizontalMaximum(), 3);
    viewport.ScrollTo(2, 1);
    // One unit is (7492.5 - 4995) / 3 = 832.5 twips across and (5602.5 - 3735) / 3 = 622.5 down.
    EXPECT_DOUBLE_EQ(viewport.PictureLeft(), -1665.0);
    EXPECT_DOUBLE_EQ(viewport.PictureTop(), -622.5);
    // The visible centre is the scroll offset plus half the zoom-1 frame, 4995 / 2 = 2497.5 and
    // 3735 / 2 = 1867.5.
    EXPECT_DOUBLE_EQ(viewport.VisibleCentre().X, 1665.0 + 2497.5);
    EXPECT_DOUBLE_EQ(viewport.VisibleCentre().Y, 622.5 + 1867.5);
    // Values are held within 0 and the maximum: 9 becomes 3 and -3 becomes 0.
    viewport.ScrollTo(9, -3);
    EXPECT_EQ(viewport.HorizontalValue(), 3);
    EXPECT_EQ(viewport.VerticalValue(), 0);
}

TEST(PathViewportTest, MagnifiersPlaceTheScrollBarsOnTheAnchor) {
    PathViewport viewport;
    EXPECT_DOUBLE_EQ(viewport.MagnifyAt({1000, 2000}), 1.5);
    // nearest(1.5 * 1000 / (7492.5 / 3)) = nearest(0.60) and nearest(1.5 * 2000 / 1867.5) = nearest(1.61).
    EXPECT_EQ(viewport.HorizontalValue(), 1);
    EXPECT_EQ(viewport.VerticalValue(), 2);
    // Two vertical units of 622.5 at zoom 1.5 give -1245.
    EXPECT_DOUBLE_EQ(viewport.PictureTop(), -1245.0);

    viewport = AtZoom(2.5);
    EXPECT_DOUBLE_EQ(viewport.ReduceAt({6000, 4000}), 2.0 / 2.5);
    // nearest(6000 / (9990 / 4)) = nearest(2.40), nearest(4000 / (7470 / 4)) = nearest(2.14).
    EXPECT_EQ(viewport.HorizontalValue(), 2);
    EXPECT_EQ(viewport.VerticalValue(), 2);
    // Two more reductions reach zoom 1, where the bars have no range.
    viewport.ReduceAt({6000, 4000});
    viewport.ReduceAt({6000, 4000});
    EXPECT_EQ(viewport.HorizontalValue(), 0);
    EXPECT_DOUBLE_EQ(viewport.ReduceAt({6000, 4000}), 1.0);

    viewport = AtZoom(4.0);
    EXPECT_DOUBLE_EQ(viewport.MagnifyAt({100, 100}), 1.0);
}

TEST(PathViewportTest, HandScrollsOneUnitTowardsTheHand) {
    PathViewport viewport = AtZoom(2.0);
    viewport.ScrollTo(2, 2);
    // Units: (9990 - 4995) / 4 = 1248.75 across, (7470 - 3735) / 4 = 933.75 down.
    PicturePoint anchor{3000, 3000};
    // 1248 across is under one unit of 1248.75 and 900 down is under 933.75, so nothing scrolls
    // and the anchor stays.
    EXPECT_FALSE(viewport.DragHand(anchor, {4248, 3900}));
    EXPECT_TRUE(viewport.DragHand(anchor, {4300, 3000}));
    EXPECT_EQ(viewport.HorizontalValue(), 1) << "a hand moving right shows more of the left";
    EXPECT_DOUBLE_EQ(anchor.X, 4300.0);
    // A move of 1000 up exceeds 933.75, so the vertical value goes from 2 to 3 and shows more of
    // the bottom.
    EXPECT_TRUE(viewport.DragHand(anchor, {4300, 2000}));
    EXPECT_EQ(viewport.VerticalValue(), 3);
    EXPECT_DOUBLE_EQ(viewport.PictureTop(), -3 * 933.75);

    // At zoom 1 there is no range, so no drag scrolls.
    PathViewport flat;
    EXPECT_FALSE(flat.DragHand(anchor, {0, 0}));
}

}  // namespace
}  // namespace tidepane
