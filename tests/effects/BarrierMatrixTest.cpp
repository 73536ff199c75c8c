/*
 * Checks BarrierMatrix, which marks polygon areas into 1-based cells of flag bits, combines
 * overlapping areas with OR, and answers Test from the two top corners of a span. BarrierFlagsOf
 * is checked too. The fixture's single area lets exact cell numbers be traced from its rectangle.
 */
#include "effects/BarrierMatrix.h"

#include <gtest/gtest.h>

#include "effects/Scene.h"

namespace tidepane {
namespace {

// A 40 x 30 canvas with one barrier area: rectangle columns 10..19, rows 5..9 (0-based pixels).
class BarrierMatrixTest : public ::testing::Test {
protected:
    void SetUp() override {
        matrix.Setup(40, 30);
        matrix.AddArea(Rect(10, 5, 19, 9), BarrierDeleteSnow, scratch);
    }
    static PathPoints Rect(int left, int top, int right, int bottom) {
        return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    }

    BarrierMatrix matrix;
    PixelArray scratch;
};

TEST_F(BarrierMatrixTest, MarksTheAreasRunsOneCellBeyondTheirEnd) {
    // Runs are counted from 1: pixel columns 10..19 are cells 11..20, plus cell 21 beyond.
    for (int x = 11; x <= 21; ++x) EXPECT_EQ(matrix.Cell(x, 6), BarrierDeleteSnow) << x;
    EXPECT_EQ(matrix.Cell(10, 6), 0);
    EXPECT_EQ(matrix.Cell(22, 6), 0);
    // Rows are 1-based in the same way: pixel rows 5..9 are cells 6..10, with no extra row below.
    EXPECT_EQ(matrix.Cell(15, 5), 0);
    EXPECT_EQ(matrix.Cell(15, 10), BarrierDeleteSnow);
    EXPECT_EQ(matrix.Cell(15, 11), 0);
}

TEST_F(BarrierMatrixTest, OverlappingAreasCombineTheirFlags) {
    matrix.AddArea(Rect(15, 0, 30, 7), BarrierHideBubble | BarrierHideSmoke, scratch);
    // Cell 18 of row 7 lies in both areas: the first covers cells 11..21 of rows 6..10, and the
    // second, from pixel rows 0..7, reaches down to row 8.
    EXPECT_EQ(matrix.Cell(18, 7), BarrierDeleteSnow | BarrierHideBubble | BarrierHideSmoke);
    EXPECT_EQ(matrix.Cell(12, 7), BarrierDeleteSnow);
    EXPECT_EQ(matrix.Cell(25, 2), BarrierHideBubble | BarrierHideSmoke);
    EXPECT_EQ(matrix.Cell(18, 9), BarrierDeleteSnow);
}

TEST_F(BarrierMatrixTest, TestReadsBothTopCornersInsideTheMatrixOnly) {
    struct Case { const char* name; int x, y, width; std::uint8_t expected; };
    // Only the corners are read: the straddling span crosses the area, yet both its corners miss
    // it and it gives 0. A corner off the matrix also gives 0, as the left-of-canvas case shows,
    // even though the other corner lies on the marked columns.
    for (const Case c : {
             Case{"left corner inside", 15, 7, 8, BarrierDeleteSnow},
             Case{"right corner inside", 5, 7, 8, BarrierDeleteSnow},
             Case{"both outside, straddling", 2, 7, 30, 0},
             Case{"row above", 15, 4, 8, 0},
             Case{"above the canvas", 15, -1, 8, 0},
             Case{"left of the canvas", -1, 7, 15, 0},
             Case{"right corner at the last column", 15, 7, 40 + 30 - 15, 0},
             Case{"below the canvas", 15, 30, 8, 0},
         }) {
        EXPECT_EQ(matrix.Test(c.x, c.y, c.width), c.expected) << c.name;
    }
}

TEST(BarrierMatrix, AreaOutsideTheCanvasAndUnsetMatrixAreHarmless) {
    BarrierMatrix unset;
    // A matrix that was never set up answers 0.
    EXPECT_EQ(unset.Test(0, 0, 5), 0);

    BarrierMatrix matrix;
    matrix.Setup(20, 10);
    PixelArray scratch;
    // The square reaches far past every edge and is cut to the canvas, so even the corner cells
    // get the flag.
    matrix.AddArea({{-100, -100}, {200, -100}, {200, 200}, {-100, 200}}, BarrierDeleteBubble, scratch);
    EXPECT_EQ(matrix.Test(1, 1, 0), BarrierDeleteBubble);
    EXPECT_EQ(matrix.Test(19, 9, 1), BarrierDeleteBubble);
    // Calling Setup again drops the earlier area, as Test at (5, 5) shows.
    matrix.Setup(20, 10);
    EXPECT_EQ(matrix.Test(5, 5, 1), 0);
}

TEST(BarrierFlagsOf, SumsTheSwitchesOfTheArea) {
    Scene scene;
    scene.Barriers[2].DeleteSnow = true;
    scene.Barriers[2].HideBubble = true;
    scene.Barriers[2].DeleteSmoke = true;
    scene.Barriers[3].DeleteBubble = true;
    scene.Barriers[3].HideSnow = true;
    scene.Barriers[3].HideSmoke = true;
    // Each switch adds its own bit, so the two sets of three switches give distinct sums; an area
    // with no switch set gives 0.
    EXPECT_EQ(BarrierFlagsOf(scene, 2), 1 + 8 + 32);
    EXPECT_EQ(BarrierFlagsOf(scene, 3), 2 + 4 + 16);
    EXPECT_EQ(BarrierFlagsOf(scene, 0), 0);
}

}  // namespace
}  // namespace tidepane
