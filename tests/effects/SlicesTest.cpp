#include "effects/Slices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "effects/FillArea.h"
#include "effects/WhiteRuns.h"

namespace tidepane {
namespace {

std::vector<clsSlice> SlicesOf(const PathPoints& points, int boxWidth, int boxHeight) {
    PixelArray mask(boxWidth, boxHeight);
    AreaSlices target;
    BuildAreaSlices(3, points, mask, target);
    EXPECT_EQ(target.count(3), 1U);
    return target[3].GetSlices();
}

// Every slice lies inside the box, has at least one pixel, and slices come row by row from the
// top and left to right without overlapping.
void ExpectWellFormed(const std::vector<clsSlice>& slices, int boxWidth, int boxHeight) {
    for (std::size_t i = 0; i < slices.size(); ++i) {
        const clsSlice& s = slices[i];
        ASSERT_GE(s.StartX, 1);
        ASSERT_LT(s.StartX, s.endX);
        ASSERT_LE(s.endX, boxWidth + 1);
        ASSERT_GE(s.Y, 1);
        ASSERT_LE(s.Y, boxHeight);
        if (i > 0) {
            const clsSlice& p = slices[i - 1];
            ASSERT_TRUE(p.Y < s.Y || (p.Y == s.Y && p.endX < s.StartX)) << "slice " << i;
        }
    }
}

std::vector<clsSlice> Rows(int startX, int endX, int firstY, int lastY) {
    std::vector<clsSlice> rows;
    for (int y = firstY; y <= lastY; ++y) rows.push_back({startX, endX, y});
    return rows;
}

TEST(ForEachWhiteRun, OnlyPureWhiteCountsAsInside) {
    // Row of five white pixels whose third is off in one channel: two runs, the second one
    // reaching the right edge.
    for (const int channel : {ChannelBlue, ChannelGreen, ChannelRed}) {
        PixelArray mask(5, 2);
        for (int x = 0; x < 5; ++x) SetPixelColour(mask, x, 1, White);
        mask.PixelAt(2, 1)[channel] = 254;
        std::vector<clsSlice> runs;
        ForEachWhiteRun(mask, [&runs](int startX, int endX, int y) { runs.push_back({startX, endX, y}); });
        EXPECT_EQ(runs, (std::vector<clsSlice>{{1, 3, 2}, {4, 6, 2}})) << "channel " << channel;
    }
}

TEST(BuildAreaSlices, RectangleCoversItsOutlineColumnsAndRows) {
    // Interior columns 0..8 and rows 0..3, the outline adds column 9 and row 4.
    const PathPoints square = {{0, 0}, {9, 0}, {9, 4}, {0, 4}};
    EXPECT_EQ(SlicesOf(square, 20, 10), Rows(1, 11, 1, 5));
    // The same square in a box exactly as wide: runs reach the right edge, endX = width + 1.
    EXPECT_EQ(SlicesOf(square, 10, 5), Rows(1, 11, 1, 5));
}

TEST(BuildAreaSlices, TriangleNarrowsRowByRow) {
    const std::vector<clsSlice> slices = SlicesOf({{0, 0}, {8, 0}, {0, 8}}, 10, 10);
    std::vector<clsSlice> expected;
    for (int y = 0; y <= 8; ++y) expected.push_back({1, 10 - y, y + 1});
    EXPECT_EQ(slices, expected);
}

TEST(BuildAreaSlices, ConcaveShapeGivesTwoSlicesWhereItIsSplit) {
    // A U: two 3-pixel legs over rows 0..5, joined by the bottom rows 6..8.
    const PathPoints u = {{0, 0}, {2, 0}, {2, 6}, {7, 6}, {7, 0}, {9, 0}, {9, 8}, {0, 8}};
    const std::vector<clsSlice> slices = SlicesOf(u, 12, 10);
    ExpectWellFormed(slices, 12, 10);
    for (int y = 1; y <= 6; ++y) {
        std::vector<clsSlice> row;
        for (const clsSlice& s : slices) {
            if (s.Y == y) row.push_back(s);
        }
        EXPECT_EQ(row, (std::vector<clsSlice>{{1, 4, y}, {8, 11, y}})) << "row " << y;
    }
    EXPECT_EQ(slices.back(), (clsSlice{1, 11, 9}));
}

TEST(FillArea, SelfCrossingStarLeavesItsCentreEmpty) {
    // A five-pointed star drawn in one stroke: by the even-odd rule the inner pentagon is
    // crossed twice and stays empty, while the points are filled.
    PathPoints star;
    for (int i = 0; i < 5; ++i) {
        const double angle = -std::numbers::pi / 2 + i * 4 * std::numbers::pi / 5;
        star.push_back({static_cast<int>(std::lround(50 + 45 * std::cos(angle))),
                        static_cast<int>(std::lround(50 + 45 * std::sin(angle)))});
    }
    PixelArray mask(100, 100);
    FillArea(mask, star, White);
    EXPECT_FALSE(IsWhite(mask, 50, 52));
    EXPECT_TRUE(IsWhite(mask, 50, 15));  // inside the top point
    EXPECT_FALSE(IsWhite(mask, 10, 10));
}

TEST(BuildAreaSlices, DegenerateAndOutsideAreasGiveDefinedSlices) {
    struct Case {
        const char* name;
        PathPoints points;
        std::vector<clsSlice> expected;
    };
    const std::vector<Case> cases = {
        {"no points", {}, {}},
        {"one point", {{3, 3}}, {}},
        {"two points draw their line", {{1, 2}, {4, 2}}, {{2, 6, 3}}},
        {"entirely left of and above the box", {{-20, -20}, {-5, -20}, {-5, -5}}, {}},
        {"entirely below the box", {{0, 12}, {9, 12}, {9, 30}}, {}},
        {"cut at the top-left corner", {{-5, -5}, {4, -5}, {4, 4}, {-5, 4}}, Rows(1, 6, 1, 5)},
        {"far beyond every edge", {{-2000000000, -2000000000}, {2000000000, -2000000000},
                                   {2000000000, 2000000000}, {-2000000000, 2000000000}},
         Rows(1, 11, 1, 10)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SlicesOf(c.points, 10, 10), c.expected) << c.name;
    }
}

TEST(BuildAreaSlices, HundredThousandPointPolygons) {
    // A circle of radius 40 drawn with 100 000 points: one slice per row, symmetric around 50.
    PathPoints circle;
    for (int i = 0; i < 100000; ++i) {
        const double angle = 2 * std::numbers::pi * i / 100000;
        circle.push_back({static_cast<int>(std::lround(50 + 40 * std::cos(angle))),
                          static_cast<int>(std::lround(50 + 40 * std::sin(angle)))});
    }
    const std::vector<clsSlice> round = SlicesOf(circle, 101, 101);
    ExpectWellFormed(round, 101, 101);
    ASSERT_EQ(round.size(), 81U);
    EXPECT_EQ(round.front().Y, 11);
    const clsSlice& middle = round[40];
    EXPECT_EQ(middle, (clsSlice{11, 92, 51}));

    // 100 000 random points, crossing each other everywhere, half of them outside the box.
    std::mt19937 generator(7);
    std::uniform_int_distribution<int> coordinate(-60, 180);
    PathPoints scribble;
    for (int i = 0; i < 100000; ++i) scribble.push_back({coordinate(generator), coordinate(generator)});
    ExpectWellFormed(SlicesOf(scribble, 120, 90), 120, 90);
}

TEST(BuildAreaSlices, ReplacesTheAreasEarlierSlicesAndKeepsOtherAreas) {
    PixelArray mask(10, 10);
    AreaSlices target;
    BuildAreaSlices(1, {{0, 0}, {9, 0}, {9, 9}, {0, 9}}, mask, target);
    BuildAreaSlices(2, {{0, 0}, {3, 0}, {3, 1}, {0, 1}}, mask, target);
    BuildAreaSlices(1, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, mask, target);
    EXPECT_EQ(target[1].GetSlices(), Rows(1, 3, 1, 2));
    EXPECT_EQ(target[2].GetSlices(), Rows(1, 5, 1, 2));
}

}  // namespace
}  // namespace tidepane
