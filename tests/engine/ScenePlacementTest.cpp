// Picture placement, area point mapping and the area boxes of scene setup.

#include <gtest/gtest.h>

#include "engine/ScenePlacement.h"
#include "base/NumberConventions.h"

namespace tidepane {
namespace {

struct FitCase {
    int canvasWidth, canvasHeight, pictureWidth, pictureHeight;
    bool maximize;
    int sizePercent;
    PictureSize drawn;
    int left, top;
};

TEST(ScenePlacement, FitsAndCentresThePicture) {
    const FitCase cases[] = {
        {1024, 768, 400, 300, true, 100, {1024, 768}, 0, 0},      // maximised: the whole canvas
        {1280, 800, 400, 300, true, 50, {1280, 800}, 0, 0},       // size applies to proportional pictures only
        {1280, 800, 400, 300, false, 100, {1067, 800}, 106, 0},   // too tall: fit the height; 106.5 -> 106
        {1280, 800, 400, 100, false, 100, {1280, 320}, 0, 240},   // too wide: fit the width
        {1280, 800, 400, 300, false, 50, {534, 400}, 373, 200},   // half of 1067 x 800, centred
        {9000, 2000, 3000, 1000, false, 100, {6000, 2000}, 1500, 0},  // beyond 8191 pixels
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.canvasWidth << "x" << c.canvasHeight << " picture " << c.pictureWidth
                                          << "x" << c.pictureHeight << " size " << c.sizePercent);
        const PictureSize drawn =
            FitPicture(c.canvasWidth, c.canvasHeight, c.pictureWidth, c.pictureHeight, c.maximize, c.sizePercent);
        EXPECT_EQ(drawn, c.drawn);
        Scene scene;
        scene.CanvasWidth = c.canvasWidth;
        scene.CanvasHeight = c.canvasHeight;
        PlacePicture(scene, drawn);
        EXPECT_EQ(scene.PictureLeft, c.left);
        EXPECT_EQ(scene.PictureTop, c.top);
    }
}

class AreaMapping : public ::testing::Test {
protected:
    AreaMapping() {
        scene.CanvasWidth = 1280;
        scene.CanvasHeight = 800;
        PlacePicture(scene, {1067, 800});
    }
    void Path(int n, const char* effect, const char* points) {
        motive.m_PathPoints[static_cast<std::size_t>(n - 1)].Effect = effect;
        scene.AreaEffects[static_cast<std::size_t>(n - 1)] = effect;
        motive.m_PathPoints[static_cast<std::size_t>(n - 1)].SetPathPointString(points);
    }
    void MapAll() {
        MapAreaPoints(scene, motive);
        ComputeAreaBoxes(scene);
        MapAreaBoxPoints(scene, motive);
    }

    Scene scene;
    clsSettingsMotive motive;
};

TEST_F(AreaMapping, StoredPointsLandOnTheDrawnPicture) {
    Path(1, "Ripple", "0,0;4995,0;;4995,3735");
    MapAll();
    ASSERT_EQ(scene.AreaPoints.size(), 15U);
    const PathPoints& points = scene.AreaPoints[0];
    ASSERT_EQ(points.size(), 3U) << "the empty point is skipped";
    EXPECT_EQ(points[0].X, static_cast<int>(nearest(97.5 * 1067 / 4995)) + 106);
    EXPECT_EQ(points[0].Y, static_cast<int>(nearest(97.5 * 800 / 3735)));
    EXPECT_EQ(points[2].X, static_cast<int>(nearest((4995 + 97.5) * 1067 / 4995)) + 106);

    const cPathSize box = scene.AreaBoxes.at(1);
    EXPECT_EQ(box.X, points[0].X);
    EXPECT_EQ(box.W, points[2].X - points[0].X);
    EXPECT_EQ(scene.AreasLeft, points[0].X);
    EXPECT_EQ(scene.WaveAreasBottom, points[2].Y);
    // Box-relative points start at the all-areas box.
    EXPECT_EQ(scene.AreaBoxPoints.at(1)[0], (cPathPoint{0, 0}));
    EXPECT_TRUE(scene.AreaBoxPoints.at(2).empty());
}

TEST_F(AreaMapping, FarOutPointsAreHeldAFrameOutAndTheAreasBoxToTheCanvas) {
    Path(1, "Ripple", "-15000000,-15000000;15000000,-15000000;15000000,15000000");
    MapAll();
    const PathPoints& points = scene.AreaPoints[0];
    ASSERT_EQ(points.size(), 3U);
    EXPECT_EQ(points[0].X, static_cast<int>(nearest((-4995 + 97.5) * 1067 / 4995)) + 106);
    EXPECT_EQ(points[0].Y, static_cast<int>(nearest((-3735 + 97.5) * 800 / 3735)));
    EXPECT_EQ(points[1].X, static_cast<int>(nearest((2 * 4995 + 97.5) * 1067 / 4995)) + 106);
    // The area keeps its own box; the all-areas box, which sizes the buffers, is the canvas.
    EXPECT_EQ(scene.AreaBoxes.at(1).X, points[0].X);
    EXPECT_EQ(scene.AreaBoxes.at(1).W, points[1].X - points[0].X);
    EXPECT_EQ(scene.WaveAreasLeft, points[0].X);
    EXPECT_EQ(scene.AreasLeft, 0);
    EXPECT_EQ(scene.AreasTop, 0);
    EXPECT_EQ(scene.AreasRight, 1280);
    EXPECT_EQ(scene.AreasBottom, 800);
    EXPECT_EQ(scene.AreaBoxPoints.at(1)[0], points[0]) << "box-relative to the canvas corner";

    // An area wholly beside the canvas leaves an empty box.
    Path(1, "Bubble", "9000,0;9900,0;9900,900");
    MapAll();
    EXPECT_EQ(scene.AreasWidth(), 0);
    EXPECT_EQ(scene.AreasLeft, 1280);
}

TEST_F(AreaMapping, BoxesWithoutQualifyingAreasKeepTheirValues) {
    Path(1, "Ripple", "100,100;900,100;900,700");
    MapAll();
    const int waveLeft = scene.WaveAreasLeft;
    const int waveBottom = scene.WaveAreasBottom;

    // The next motif has no wave area: the wave box stays, the all-areas box follows.
    Path(1, "", "");
    Path(2, "Bubble", "2000,2000;3000,2000;3000,3000");
    MapAll();
    EXPECT_EQ(scene.WaveAreasLeft, waveLeft);
    EXPECT_EQ(scene.WaveAreasBottom, waveBottom);
    EXPECT_EQ(scene.AreasLeft, scene.AreaPoints[1][0].X);
    const int areasRight = scene.AreasRight;

    // No area with two points: both boxes stay, the per-area boxes are gone.
    Path(2, "Bubble", "2000,2000");
    MapAll();
    EXPECT_EQ(scene.AreasRight, areasRight);
    EXPECT_EQ(scene.WaveAreasLeft, waveLeft);
    EXPECT_TRUE(scene.AreaBoxes.empty());
}

}  // namespace
}  // namespace tidepane
