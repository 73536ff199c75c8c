#include "dialog/path/PathGeometry.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace tidepane {
namespace {

PathHandles PathOf(const std::string& points, const std::string& tag) {
    PathHandles path;
    LoadPathFromString(path, points);
    path.Tag = tag;
    return path;
}

// Pairs p stand for centres p + 97.5 at zoom 1, rounded to whole twips (halves to even).
TEST(PathGeometryTest, PointGoesIntoTheFirstSegmentWhoseBoxStrictlyHoldsTheClick) {
    // A square has only horizontal and vertical edges: no click ever adds a point.
    const PathHandles square = PathOf("5,5;1005,5;1005,1005;5,1005", "Ripple");
    const std::pair<double, double> clicks[] = {{600, 110}, {600, 102}, {110, 600}, {600, 600}};
    for (const auto& [x, y] : clicks) {
        EXPECT_EQ(SegmentInsertIndex(square, x, y), -1) << x << "," << y;
    }
    // Centres (598, 98), (1098, 598), (598, 1098), (98, 598).
    const PathHandles diamond = PathOf("500,0;1000,500;500,1000;0,500", "Ripple");
    struct Case {
        double x, y;
        int index;
    } cases[] = {
        {300, 300, 0},  // between the last point and point 0
        {99, 99, 0},
        {900, 300, 1},
        {900, 900, 2},
        {300, 900, 3},
        {598, 300, -1},  // on the border of two boxes
        {98, 300, -1},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(SegmentInsertIndex(diamond, test.x, test.y), test.index) << test.x << "," << test.y;
    }
}

TEST(PathGeometryTest, ClickInOverlapSelectsTheLowerPathOfTheFilter) {
    PathSet paths;
    paths[2] = PathOf("0,0;1000,0;1000,1000;0,1000", "Snow");
    paths[4] = PathOf("500,500;1500,500;1500,1500;500,1500", "Ripple");
    paths[6] = PathOf("500,500;1500,500;1500,1500;500,1500", "Snow");
    EXPECT_EQ(IsInShape(paths, 800, 800, kAllEffects, false, 1.0), 2);
    EXPECT_EQ(IsInShape(paths, 1200, 1200, kAllEffects, false, 1.0), 4);
    EXPECT_EQ(IsInShape(paths, 1200, 1200, "Snow", false, 1.0), 6);
    EXPECT_EQ(IsInShape(paths, 3000, 3000, kAllEffects, false, 1.0), -1);

    // A pentagram: the winding rule counts its middle, which the outline goes round twice.
    paths[8] = PathOf("1500,500;2088,2309;549,1191;2451,1191;912,2309", "Bubble");
    EXPECT_EQ(IsInShape(paths, 1597, 1597, "Bubble", false, 1.0), 8);

    // At zoom 2 the picture coordinates double; the zoom-1 flag tests in zoom-1 twips.
    for (PathHandles& path : paths) ScalePathHandles(path, 2.0, 2.0);
    EXPECT_EQ(IsInShape(paths, 2400, 2400, kAllEffects, false, 2.0), 4);
    EXPECT_EQ(IsInShape(paths, 1200, 1200, kAllEffects, false, 2.0), 2);
    EXPECT_EQ(IsInShape(paths, 1200, 1200, kAllEffects, true, 2.0), 4);
}

TEST(PathGeometryTest, VisibleAndAbsoluteIndexCountThePathsOfOneEffect) {
    PathSet paths;
    for (const int n : {1, 4, 9}) paths[static_cast<std::size_t>(n)].Tag = "Smoke";
    paths[2].Tag = "Ripple";
    struct Case {
        int absolute, visible;
    } cases[] = {{-1, -1}, {0, -1}, {1, 0}, {3, 0}, {4, 1}, {9, 2}, {14, 2}};
    for (const Case& test : cases) EXPECT_EQ(VisIndex(paths, test.absolute, "Smoke"), test.visible) << test.absolute;
    EXPECT_EQ(AbsoluteIndex(paths, 0, "Smoke"), 1);
    EXPECT_EQ(AbsoluteIndex(paths, 2, "Smoke"), 9);
    EXPECT_EQ(AbsoluteIndex(paths, 3, "Smoke"), -1);
    EXPECT_EQ(AbsoluteIndex(paths, -1, "Smoke"), -1);
    EXPECT_EQ(AbsoluteIndex(paths, 0, "Delete"), -1);
}

TEST(PathGeometryTest, FilterTabsShowThePathsOfTheirEffect) {
    const PathHandles snow = PathOf("0,0;100,0;0,100", "Snow");
    const PathHandles free;
    EXPECT_EQ(FilterTabEffect(2), "Snow");
    EXPECT_EQ(FilterTabEffect(0), kAllEffects);
    EXPECT_TRUE(ShownByFilter(snow, 0));
    EXPECT_TRUE(ShownByFilter(snow, 2));
    EXPECT_FALSE(ShownByFilter(snow, 1));
    EXPECT_FALSE(ShownByFilter(free, 0));
}

}  // namespace
}  // namespace tidepane
