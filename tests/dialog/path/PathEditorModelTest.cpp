#include "dialog/path/PathEditorModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "dialog/path/PathRecords.h"

namespace tidepane {
namespace {

class PathEditorModelTest : public ::testing::Test {
protected:
    void Load(testing::PathRecords paths) {
        testing::SetPathRecords(motive, paths);
        model.LoadFromRecords();
    }
    const std::string& Stored(int pathNumber) const { return testing::PathRecord(motive, pathNumber).PathPointString(); }
    const std::string& StoredEffect(int pathNumber) const { return testing::PathRecord(motive, pathNumber).Effect; }
    void Drag(int path, int index, PicturePoint to) {
        model.PressHandle(path, index);
        model.DragPressedHandle(to);
        model.ReleasePressedHandle();
    }
    void ZoomTo(double zoom) {
        while (model.Zoom() < zoom) model.ZoomIn();
        while (model.Zoom() > zoom) model.ZoomOut();
    }

    clsSettingsMotive motive;
    PathEditorModel model{motive};
};

constexpr const char* kFourPoints = "100,100;1000,120;900,900;150,800";
constexpr const char* kTriangle = "2000,2000;2500,2000;2300,2600";

TEST_F(PathEditorModelTest, LoadingTagsOldPathsAsWavesAndWritesNothing) {
    Load({{kFourPoints, ""}, {"5,5", ""}, {"garbage;;x", "Snow"}});
    EXPECT_EQ(model.Path(0).Tag, "Ripple");
    EXPECT_EQ(model.Path(1).Tag, "") << "a single point is no area";
    EXPECT_EQ(StoredEffect(1), "");
    EXPECT_EQ(Stored(3), "garbage;;x") << "the record keeps its text until the path is edited";
    EXPECT_EQ(model.PointStringsForWriters()[1], "");
    EXPECT_EQ(model.PointStringsForWriters()[2], "0,0;0,0");
}

TEST_F(PathEditorModelTest, NewPathIsA400TwipTriangleAtTheVisibleCentre) {
    // Centre (2497.5, 1867.5): corners (2557.5, 1727.5), (2357.5, 2127.5), (2757.5, 2127.5).
    EXPECT_EQ(model.NewPath(), PathEditorNotice::None);
    EXPECT_EQ(model.CurrentPath(), 0);
    EXPECT_EQ(Stored(1), "2498,1668;2298,2068;2698,2068");
    EXPECT_EQ(StoredEffect(1), "Ripple");

    // At zoom 2 the same corners hold half the picture distance: centres / 2 - 37.5.
    ZoomTo(2.0);
    EXPECT_EQ(model.NewPath(), PathEditorNotice::None);
    EXPECT_EQ(model.CurrentPath(), 1);
    EXPECT_EQ(Stored(2), "1200,785;1100,985;1300,985");
}

TEST_F(PathEditorModelTest, NewPathOnTheSnowTabIsASnowPathAndTheTabShowsOnlySnow) {
    Load({{kFourPoints, "Ripple"}});
    model.SetFilterTab(2);
    model.NewPath();
    EXPECT_EQ(model.Path(1).Tag, "Snow");
    EXPECT_EQ(StoredEffect(2), "Snow");
    EXPECT_FALSE(model.AreaShown(0));
    EXPECT_FALSE(model.HandlesShown(0));
    EXPECT_TRUE(model.HandlesShown(1));
    model.SetPointsHidden(true);
    EXPECT_FALSE(model.HandlesShown(1));
    EXPECT_TRUE(model.AreaShown(1));
}

TEST_F(PathEditorModelTest, SixteenthPathIsRefused) {
    for (int n = 0; n < kPathCount; ++n) ASSERT_EQ(model.NewPath(), PathEditorNotice::None);
    EXPECT_EQ(model.NewPath(), PathEditorNotice::TooManyPaths);
}

TEST_F(PathEditorModelTest, DragAtZoomTwoKeepsEveryUntouchedPoint) {
    Load({{kFourPoints, "Ripple"}, {kTriangle, "Smoke"}});
    ZoomTo(2.0);
    // The centre goes to (3000, 500) at zoom 2: zoom-1 corner (1462.5, 212.5), rounded to even.
    Drag(0, 1, {3000, 500});
    EXPECT_EQ(Stored(1), "100,100;1402,152;900,900;150,800");
    ZoomTo(1.0);
    const auto written = model.PointStringsForWriters();
    EXPECT_EQ(written[0], "100,100;1402,152;900,900;150,800");
    EXPECT_EQ(written[1], kTriangle);
    EXPECT_EQ(Stored(2), kTriangle);
}

TEST_F(PathEditorModelTest, DraggedHandleStaysOnThePicture) {
    Load({{kFourPoints, "Ripple"}});
    ZoomTo(1.5);
    Drag(0, 0, {-900, 99999});
    const PathHandle& handle = model.Path(0).Handles[0];
    EXPECT_DOUBLE_EQ(handle.CentreX(), 0.0);
    EXPECT_DOUBLE_EQ(handle.CentreY(), model.Viewport().PictureHeight());
}

TEST_F(PathEditorModelTest, UndoRestoresThePositionBeforeThePressOnce) {
    Load({{kFourPoints, "Ripple"}});
    Drag(0, 2, {2000, 2000});
    EXPECT_NE(Stored(1), kFourPoints);
    model.Undo();
    EXPECT_EQ(Stored(1), kFourPoints);
    Drag(0, 2, {2000, 2000});
    const std::string moved = Stored(1);
    model.ZoomIn();
    model.Undo();
    model.ZoomOut();
    EXPECT_EQ(model.PointStringsForWriters()[0], kFourPoints) << "undo after a zoom step";
    model.Undo();
    EXPECT_EQ(model.PointStringsForWriters()[0], kFourPoints);
    EXPECT_FALSE(model.UndoRecord().Path);
}

TEST_F(PathEditorModelTest, PointsAreAddedOnlyInsideASegmentsBox) {
    Load({{"500,0;1000,500;500,1000;0,500", "Ripple"}, {"5,5;1005,5;1005,1005;5,1005", "Ripple"}});
    model.SetCurrentPath(0);
    EXPECT_EQ(model.AddPoint({900, 300}), PathEditorNotice::None);
    EXPECT_EQ(Stored(1), "500,0;802,202;1000,500;500,1000;0,500");
    model.SetCurrentPath(1);
    EXPECT_EQ(model.AddPoint({600, 110}), PathEditorNotice::PointNotAdded);
    EXPECT_EQ(model.Path(1).Count(), 4);
}

TEST_F(PathEditorModelTest, RemovingKeepsThreePoints) {
    Load({{kFourPoints, "Ripple"}, {kTriangle, "Ripple"}});
    model.PressHandle(0, 1);
    EXPECT_EQ(model.RemovePressedPoint(), PathEditorNotice::None);
    EXPECT_EQ(Stored(1), "100,100;900,900;150,800");
    model.PressHandle(0, 1);
    EXPECT_EQ(model.RemovePressedPoint(), PathEditorNotice::PointNotRemoved);
    model.PressHandle(0, 0);
    model.SetCurrentPath(1);
    EXPECT_EQ(model.RemovePressedPoint(), PathEditorNotice::PointNotRemoved) << "the pressed point is of another path";
}

TEST_F(PathEditorModelTest, DeletingLeavesTheAreasOwnSettings) {
    Load({{kFourPoints, "Ripple"}, {kTriangle, "Bubble"}});
    clsBubbleSetting own;
    own.BubbleCount = 77;
    motive.m_PathesSettings[AreaKey(2)] = own;
    model.SetCurrentPath(1);
    ASSERT_TRUE(model.DeleteCurrentPath());
    EXPECT_FALSE(model.Path(1).InUse());
    EXPECT_EQ(Stored(2), "");
    EXPECT_EQ(StoredEffect(2), "");
    EXPECT_EQ(model.CurrentPath(), 1);
    model.SetFilterTab(3);
    model.NewPath();
    EXPECT_EQ(StoredEffect(2), "Bubble");
    ASSERT_NE(OwnSettingOf<clsBubbleSetting>(motive.m_PathesSettings, 2), nullptr);
    EXPECT_EQ(OwnSettingOf<clsBubbleSetting>(motive.m_PathesSettings, 2)->BubbleCount, 77);

    model.SetFilterTab(4);
    model.ResetAllPaths();
    EXPECT_EQ(Stored(1), "2498,1668;2298,2068;2698,2068");
    EXPECT_EQ(StoredEffect(1), "Ripple") << "whatever the filter tab";
    EXPECT_EQ(Stored(2), "");
    EXPECT_EQ(motive.m_PathesSettings.count(AreaKey(2)), 1U);
}

TEST_F(PathEditorModelTest, TheOnlyPathInUseIsTrimmedToThreePoints) {
    Load({{}, {"0,0;100,0;200,0;300,100;0,100", "Smoke"}});
    model.SetCurrentPath(0);
    EXPECT_TRUE(model.DeleteCurrentPath());
    EXPECT_EQ(Stored(2), "0,0;100,0;200,0");
    EXPECT_FALSE(model.DeleteCurrentPath());
    EXPECT_EQ(model.Path(1).Count(), 3);
}

TEST_F(PathEditorModelTest, ArrowKeysMoveByOneStoredTwipAtAnyZoom) {
    Load({{kFourPoints, "Ripple"}});
    ZoomTo(2.5);
    EXPECT_FALSE(model.NudgeSelectedPoint(1, 0)) << "no point pressed yet";
    model.PressHandle(0, 2);
    model.ReleasePressedHandle();
    ASSERT_TRUE(model.NudgeSelectedPoint(1, 0));
    EXPECT_EQ(Stored(1), "100,100;1000,120;901,900;150,800");
    ASSERT_TRUE(model.NudgeSelectedPoint(0, -1));
    EXPECT_EQ(Stored(1), "100,100;1000,120;901,899;150,800");
    model.Undo();
    EXPECT_EQ(Stored(1), "100,100;1000,120;901,900;150,800");
}

TEST_F(PathEditorModelTest, PointSizeSwitchKeepsTheStrings) {
    Load({{kFourPoints, "Ripple"}, {kTriangle, "Snow"}});
    ZoomTo(3.0);
    const double centre = model.Path(1).Handles[2].CentreY();
    model.SetPathPointSize(kLargePathPointSize);
    EXPECT_LE(std::abs(model.Path(1).Handles[2].CentreY() - centre), 1.0);
    EXPECT_DOUBLE_EQ(model.Path(5).Handles[0].Size, kLargePathPointSize) << "free paths too";
    model.SetPathPointSize(kSmallPathPointSize);
    EXPECT_DOUBLE_EQ(model.Path(1).Handles[2].CentreY(), centre);
    EXPECT_EQ(model.PointStringsForWriters()[0], kFourPoints);
    EXPECT_EQ(model.PointStringsForWriters()[1], kTriangle);
}

TEST_F(PathEditorModelTest, EffectButtonsTagOnlyPathsInUse) {
    Load({{kFourPoints, "Ripple"}});
    model.SetEffect("Delete");
    EXPECT_EQ(StoredEffect(1), "Delete");
    model.SetCurrentPath(3);
    model.SetEffect("Snow");
    EXPECT_EQ(model.Path(3).Tag, "");
    EXPECT_EQ(StoredEffect(4), "");
}

}  // namespace
}  // namespace tidepane
