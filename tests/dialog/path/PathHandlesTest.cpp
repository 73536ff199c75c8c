/*
 * Checks how a path's text of "x,y" pairs becomes square handles and back. LoadPathFromString
 * reads the pairs into handles of the size set beforehand, and PointStringOfHandles turns the
 * handle centres back into the same pairs at a given zoom. ScalePathHandles and SetPathPointSize
 * move the handles without changing that string. Loading drops points outside what the frame can
 * hold, and it reads only a fixed number of items. ClearPath keeps one handle.
 */
#include "dialog/path/PathHandles.h"

#include <gtest/gtest.h>

#include <string>

namespace tidepane {
namespace {

// The size is set before loading, so every loaded handle is built at it; the default is the small
// size.
PathHandles Loaded(const std::string& points, int size = kSmallPathPointSize) {
    PathHandles path;
    SetPathPointSize(path, size);
    LoadPathFromString(path, points);
    return path;
}

// Joins count copies of item with a semicolon between them and none before the first, so a count
// of zero gives an empty string.
std::string Repeated(const std::string& item, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += (i == 0 ? "" : ";") + item;
    return text;
}

TEST(PathHandlesTest, PairIsTheSmallHandlesCornerLessSixty) {
    const PathHandles small = Loaded("10,10;200,10;100,150");
    ASSERT_EQ(small.Count(), 3);
    EXPECT_EQ(small.Tag, "Ripple");
    // Pair 200 gives the corner 200 + 60 = 260, and the centre 200 + 97.5 = 297.5 puts the small
    // handle 75 twips across.
    EXPECT_DOUBLE_EQ(small.Handles[1].Left, 260.0);
    EXPECT_DOUBLE_EQ(small.Handles[2].CentreY(), 247.5) << "the stored value is the centre less 97.5";
    EXPECT_EQ(PointStringOfHandles(small), "10,10;200,10;100,150");

    // A big handle carries the offset nearest((150 - 75) / 2) = 38.
    const PathHandles big = Loaded("10,10;200,10;100,150", kLargePathPointSize);
    // 10 + 60 - 38 = 32, so the big handle's centre, 32 + 75 = 107, lies half a twip before the
    // small handle's 107.5.
    EXPECT_DOUBLE_EQ(big.Handles[0].Left, 32.0);
    EXPECT_EQ(PointStringOfHandles(big), "10,10;200,10;100,150");
}

TEST(PathHandlesTest, ZoomedHandlesGiveTheZoomOneStringOfTheirCentres) {
    // Handle 3's centre is (2497 + 97.5) x zoom; dividing by the zoom and rounding must still give
    // the loaded integers, the negative -97 included.
    for (const double zoom : {1.5, 2.0, 2.5, 3.5, 4.0}) {
        PathHandles path = Loaded("0,0;4000,17;-97,3600;2497,1867");
        ScalePathHandles(path, zoom, zoom);
        EXPECT_DOUBLE_EQ(path.Handles[3].CentreX(), (2497 + 97.5) * zoom);
        EXPECT_EQ(PointStringOfHandles(path, zoom), "0,0;4000,17;-97,3600;2497,1867") << zoom;
    }
}

TEST(PathHandlesTest, PointSizeSwitchMovesCentresByHalfATwipAndBack) {
    PathHandles path = Loaded("10,10;201,11;100,150");
    const double centre = path.Handles[1].CentreX();
    // Switching to the big size returns the corner shift of -38, and switching back returns +38,
    // so the two switches cancel.
    EXPECT_DOUBLE_EQ(SetPathPointSize(path, kLargePathPointSize), -38.0);
    EXPECT_DOUBLE_EQ(path.Handles[1].CentreX(), centre - 0.5);
    EXPECT_EQ(PointStringOfHandles(path), "10,10;201,11;100,150");
    EXPECT_DOUBLE_EQ(SetPathPointSize(path, kSmallPathPointSize), 38.0);
    EXPECT_DOUBLE_EQ(path.Handles[1].CentreX(), centre);
    EXPECT_DOUBLE_EQ(path.Handles[1].Size, kSmallPathPointSize);
}

struct LoadCase {
    const char* name;
    std::string points;
    std::string loaded;  // the point string of the handles afterwards
    int count;
};

TEST(PathHandlesTest, LoadingSkipsWhatTheFrameCannotHold) {
    const LoadCase cases[] = {
        {"empty items", ";10,10;;20,20;", "10,10;20,20", 2},
        {"garbage reads as 0", "abc;5x,7y;,", "0,0;5,7;0,0", 3},
        {"one point", "10,10", "10,10", 1},
        {"right and bottom edge", "4934,0;4935,0;0,3674;0,3675", "4934,0;0,3674", 2},
        {"first point dropped", "9000,9000;1,2;3,4", "1,2;3,4", 2},
        {"far beyond the left and top edge held a frame out", "-4995,0;-99999,0;0,-3735;0,-99999",
         "-4995,0;-4995,0;0,-3735;0,-3735", 4},
        {"numbers beyond any integer", std::string(400, '9') + ",1;-" + std::string(400, '9') + ",1;1,1",
         "-4995,1;1,1", 2},
    };
    // The count and the point string read back together show which items were kept, held at an
    // edge or dropped.
    for (const LoadCase& test : cases) {
        const PathHandles path = Loaded(test.points);
        EXPECT_EQ(path.Count(), test.count) << test.name;
        EXPECT_EQ(PointStringOfHandles(path), test.loaded) << test.name;
    }
    EXPECT_EQ(Loaded("").Tag, "") << "a string without points leaves the path free";
}

TEST(PathHandlesTest, LoadsTheFirstThousandItemsOfAHugeString) {
    // 1001 items give only kMaxLoadedPathItems handles; the leading empty item below uses up one
    // of them.
    EXPECT_EQ(Loaded(Repeated("1,2", 1001)).Count(), kMaxLoadedPathItems);
    // Empty and dropped items count among the thousand.
    EXPECT_EQ(Loaded(";" + Repeated("1,2", 1000)).Count(), kMaxLoadedPathItems - 1);
    EXPECT_EQ(Loaded(Repeated("1,2", 100000)).Count(), kMaxLoadedPathItems);
}

TEST(PathHandlesTest, ClearKeepsHandleZeroWithItsSize) {
    PathHandles path = Loaded("10,10;200,10;100,150", kLargePathPointSize);
    // The cleared path has no tag and is not in use, yet handle 0 keeps the big size, so an added
    // point takes that size.
    ClearPath(path);
    EXPECT_EQ(path.Count(), 1);
    EXPECT_EQ(path.Tag, "");
    EXPECT_FALSE(path.InUse());
    AddPathPoint(path, 5.0, 6.0);
    EXPECT_DOUBLE_EQ(path.Handles[1].Size, kLargePathPointSize);
}

}  // namespace
}  // namespace tidepane
