/*
 * Tests `PathEditorModel` against a `clsSettingsMotive` record. `Load` writes point strings and
 * effect tags into the record and then calls `LoadFromRecords`. The checks read back either the
 * record (`Stored`, `StoredEffect`) or the strings rebuilt from the model's handles
 * (`PointStringsForWriters`), and they expect the two to agree after every edit. The cases cover
 * tagging on load, where new paths are placed, dragging at several zooms, undo and redo over every
 * kind of edit, adding and removing points, deleting paths, arrow-key nudges, the handle-size
 * switch and effect tags.
 */
#include "dialog/path/PathEditorModel.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "dialog/path/PathRecords.h"

namespace tidepane {
namespace {

class PathEditorModelTest : public ::testing::Test {
protected:
    void Load(testing::PathRecords paths) {
        testing::SetPathRecords(motive, paths);
        model.LoadFromRecords();
    }
    // `Stored` and `StoredEffect` take a 1-based path number while the model's paths are indexed
    // from 0, so `Stored(1)` is the record of `model.Path(0)`.
    const std::string& Stored(int pathNumber) const { return testing::PathRecord(motive, pathNumber).PathPointString(); }
    const std::string& StoredEffect(int pathNumber) const { return testing::PathRecord(motive, pathNumber).Effect; }
    void Drag(int path, int index, PicturePoint to) {
        model.PressHandle(path, index);
        model.DragPressedHandle(to);
        model.ReleasePressedHandle();
    }
    // Stops at the largest zoom step not above the target. When the target is not itself a step,
    // the first loop overshoots and the second loop comes back below it.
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
    // The first path has four points and no tag, so it becomes "Ripple". A single point does not
    // enclose an area and stays untagged. The unreadable third string stays in the record but is
    // written out as "0,0;0,0".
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
    // Each stored corner is the drawn corner less 60, rounded to even. For example, 2557.5 - 60 =
    // 2497.5 becomes 2498, and 1727.5 - 60 = 1667.5 becomes 1668.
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
    // The new path takes its effect from the filter tab. On tab 2 only snow paths show their area,
    // and a path's handles are also hidden once `SetPointsHidden` is on.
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
    // Every area slot can be filled, and the next new path returns `TooManyPaths` instead of
    // replacing one.
    for (int n = 0; n < kAreaCount; ++n) ASSERT_EQ(model.NewPath(), PathEditorNotice::None);
    EXPECT_EQ(model.NewPath(), PathEditorNotice::TooManyPaths);
}

TEST_F(PathEditorModelTest, DragAtZoomTwoKeepsEveryUntouchedPoint) {
    Load({{kFourPoints, "Ripple"}, {kTriangle, "Smoke"}});
    ZoomTo(2.0);
    // The centre goes to (3000, 500) at zoom 2: zoom-1 corner (1462.5, 212.5), rounded to even.
    Drag(0, 1, {3000, 500});
    // Only the dragged point changes, and the second path comes through the zoom round trip
    // unchanged.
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
    // The target is far outside the picture, so the centre is clamped to x = 0 and to the bottom
    // edge of the picture.
    Drag(0, 0, {-900, 99999});
    const PathHandle& handle = model.Path(0).Handles[0];
    EXPECT_DOUBLE_EQ(handle.CentreX(), 0.0);
    EXPECT_DOUBLE_EQ(handle.CentreY(), model.Viewport().PictureHeight());
}

TEST_F(PathEditorModelTest, UndoAfterZoomingPutsThePointBackWhereItWasOnThePicture) {
    Load({{kFourPoints, "Ripple"}});
    Drag(0, 2, {2000, 2000});
    const PathHandles moved = model.Path(0);
    model.ZoomIn();
    model.ZoomIn();
    ASSERT_TRUE(model.Undo());
    EXPECT_EQ(Stored(1), kFourPoints);
    EXPECT_EQ(model.PointStringsForWriters()[0], kFourPoints) << "the handles at zoom 2 as well";
    // The handle centre is zoom × (stored + 60 + 37.5): 2 × (900 + 97.5) = 1995 at zoom 2.
    EXPECT_DOUBLE_EQ(model.Path(0).Handles[2].CentreX(), 2 * (900 + 60 + 37.5));
    model.SetPathPointSize(kLargePathPointSize);
    ASSERT_TRUE(model.Redo());
    model.ZoomOut();
    model.ZoomOut();
    // Redo restores the point but draws it with the handle size in force now, not the size it had
    // when it was moved.
    EXPECT_EQ(model.Path(0).Handles[2].Size, kLargePathPointSize) << "the handle size of now";
    EXPECT_NEAR(model.Path(0).Handles[2].CentreX(), moved.Handles[2].CentreX(), 1.0);
    EXPECT_FALSE(model.Redo());
    ASSERT_TRUE(model.Undo());
    // After undo and redo there is exactly one step left, so neither the two zooms nor the size
    // change were recorded.
    EXPECT_FALSE(model.Undo()) << "zooming and the handle size are no steps";
}

// Every path edit is one step. Each case edits the two paths below; then undo ("U") and redo
// ("R") must give back exactly the paths after the edit with the given number (0: as loaded).
class UndoSequenceTest : public PathEditorModelTest {
protected:
    using Paths = std::array<std::pair<std::string, std::string>, kAreaCount>;
    // Takes a snapshot of every area's record string and effect. It also checks that the strings
    // rebuilt from the handles match the record, so no step can leave the two out of sync.
    Paths Now() const {
        Paths paths;
        const auto written = model.PointStringsForWriters();
        for (int n = 0; n < kAreaCount; ++n) {
            paths[static_cast<std::size_t>(n)] = {Stored(n + 1), StoredEffect(n + 1)};
            EXPECT_EQ(written[static_cast<std::size_t>(n)], Stored(n + 1)) << "handles and record of path " << n + 1;
        }
        return paths;
    }
};

TEST_F(UndoSequenceTest, EachEditIsOneStepBackAndForth) {
    using Edit = std::function<void(PathEditorModel&)>;
    const Edit move = [](PathEditorModel& m) {
        m.PressHandle(0, 2);
        m.DragPressedHandle({2000, 2000});
        m.DragPressedHandle({2100, 1500});
        m.ReleasePressedHandle();
    };
    const Edit add = [](PathEditorModel& m) {
        m.SetCurrentPath(0);
        // The point is given in zoomed picture units, so it lands on the same spot at whatever
        // zoom the case is at.
        ASSERT_EQ(m.AddPoint({500 * m.Zoom(), 205 * m.Zoom()}), PathEditorNotice::None);
    };
    const Edit remove = [](PathEditorModel& m) {
        m.PressHandle(0, 3);
        m.ReleasePressedHandle();
        ASSERT_EQ(m.RemovePressedPoint(), PathEditorNotice::None);
    };
    const Edit newPath = [](PathEditorModel& m) { ASSERT_EQ(m.NewPath(), PathEditorNotice::None); };
    const Edit deletePath = [](PathEditorModel& m) {
        m.SetCurrentPath(1);
        ASSERT_TRUE(m.DeleteCurrentPath());
    };
    const Edit deleteAll = [](PathEditorModel& m) { m.ResetAllPaths(); };
    const Edit effect = [](PathEditorModel& m) {
        m.SetCurrentPath(1);
        m.SetEffect("Bubble");
    };
    const Edit nudge = [](PathEditorModel& m) {
        m.PressHandle(0, 0);
        m.ReleasePressedHandle();
        // Nudging needs a pressed point, which the press and release just before provide.
        ASSERT_TRUE(m.NudgeSelectedPoint(0, 3));
    };
    const Edit zoomIn = [](PathEditorModel& m) { m.ZoomIn(); };
    struct Case {
        const char* name;
        std::vector<Edit> edits;
        const char* steps;
        std::size_t expected;
    };
    const Case cases[] = {
        {"move", {move}, "U", 0},
        {"move, undo, redo", {move}, "UR", 1},
        {"add a point", {add}, "U", 0},
        {"remove a point", {remove}, "U", 0},
        {"new path", {newPath}, "U", 0},
        {"delete a path", {deletePath}, "U", 0},
        {"delete all paths", {deleteAll}, "U", 0},
        {"change the effect", {effect}, "U", 0},
        {"arrow key", {nudge}, "U", 0},
        {"three points drawn, a path deleted", {newPath, add, move, deletePath}, "UUU", 1},
        {"... and one redone", {newPath, add, move, deletePath}, "UUUR", 2},
        {"everything undone and redone", {move, add, remove, newPath, deletePath, effect, nudge, deleteAll},
         "UUUUUUUURRRRRRRR", 8},
        {"more undos than steps", {move, add}, "UUUU", 0},
        {"more redos than steps", {move, add}, "UURRRR", 2},
        {"a zoom step is none", {move, zoomIn, add}, "UU", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's model is shared by all the cases, so zoom and record are reset first and
        // every case starts from the same two loaded paths.
        model.ResetZoom();
        motive.m_PathPoints = {};
        Load({{kFourPoints, "Ripple"}, {kTriangle, "Smoke"}});
        std::vector<Paths> after{Now()};
        for (const Edit& edit : c.edits) {
            edit(model);
            after.push_back(Now());
        }
        // Extra undos or redos beyond the available steps do nothing, as the "more undos" and
        // "more redos" cases expect.
        for (const char* step = c.steps; *step; ++step) {
            if (*step == 'U') model.Undo();
            else model.Redo();
        }
        // `after[k]` is the state after the k-th edit, so the expected index says how many edits
        // should still be in effect.
        EXPECT_EQ(Now(), after[c.expected]) << c.name;
    }
}

TEST_F(UndoSequenceTest, ANewEditDropsWhatCouldBeRedoneAndAPressWithoutMoveIsNoStep) {
    Load({{kFourPoints, "Ripple"}, {kTriangle, "Smoke"}});
    const Paths loaded = Now();
    model.PressHandle(0, 1);
    model.ReleasePressedHandle();
    // A press and release with no move changes nothing and leaves nothing to undo.
    EXPECT_FALSE(model.CanUndo());
    Drag(0, 1, {1500, 1500});
    ASSERT_TRUE(model.Undo());
    EXPECT_TRUE(model.CanRedo());
    model.NewPath();
    // A new edit after an undo discards the step that could have been redone.
    EXPECT_FALSE(model.CanRedo());
    EXPECT_FALSE(model.Redo());
    ASSERT_TRUE(model.Undo());
    EXPECT_EQ(Now(), loaded);
    EXPECT_FALSE(model.Undo());
}

TEST_F(UndoSequenceTest, KeepsTheLast500Steps) {
    Load({{kFourPoints, "Ripple"}});
    model.PressHandle(0, 0);
    model.ReleasePressedHandle();
    std::vector<Paths> after{Now()};
    // There are 510 nudges, with the first argument alternating between 1 and 0, and each one is
    // recorded as a step.
    for (int step = 1; step <= 510; ++step) {
        ASSERT_TRUE(model.NudgeSelectedPoint(step % 2 == 0 ? 1 : 0, 1));
        after.push_back(Now());
    }
    int undone = 0;
    while (model.Undo()) ++undone;
    // Only the last 500 steps are kept, so undoing stops at the state after the 10th nudge.
    EXPECT_EQ(undone, 500);
    EXPECT_EQ(Now(), after[10]);
}

TEST_F(PathEditorModelTest, PointsAreAddedOnlyInsideASegmentsBox) {
    Load({{"500,0;1000,500;500,1000;0,500", "Ripple"}, {"5,5;1005,5;1005,1005;5,1005", "Ripple"}});
    model.SetCurrentPath(0);
    EXPECT_EQ(model.AddPoint({900, 300}), PathEditorNotice::None);
    // (900, 300) lies in the box of the edge from (500, 0) to (1000, 500). The new point is placed
    // on that edge at (802, 202), between the two corners.
    EXPECT_EQ(Stored(1), "500,0;802,202;1000,500;500,1000;0,500");
    model.SetCurrentPath(1);
    // Every edge of this square is horizontal or vertical, so its box has no inside, and a point
    // just inside the top edge cannot be inserted.
    EXPECT_EQ(model.AddPoint({600, 110}), PathEditorNotice::PointNotAdded);
    EXPECT_EQ(model.Path(1).Count(), 4);
}

TEST_F(PathEditorModelTest, RemovingKeepsThreePoints) {
    Load({{kFourPoints, "Ripple"}, {kTriangle, "Ripple"}});
    model.PressHandle(0, 1);
    EXPECT_EQ(model.RemovePressedPoint(), PathEditorNotice::None);
    EXPECT_EQ(Stored(1), "100,100;900,900;150,800");
    model.PressHandle(0, 1);
    // The path is down to three points and removing another is refused.
    EXPECT_EQ(model.RemovePressedPoint(), PathEditorNotice::PointNotRemoved);
    model.PressHandle(0, 0);
    model.SetCurrentPath(1);
    // The point pressed belongs to path 0 while path 1 is current, so nothing is removed.
    EXPECT_EQ(model.RemovePressedPoint(), PathEditorNotice::PointNotRemoved) << "the pressed point is of another path";
}

TEST_F(PathEditorModelTest, DeletingLeavesTheAreasOwnSettings) {
    Load({{kFourPoints, "Ripple"}, {kTriangle, "Bubble"}});
    clsBubbleSetting own;
    own.BubbleCount = 77;
    motive.m_PathesSettings[AreaKey(2)] = own;
    model.SetCurrentPath(1);
    ASSERT_TRUE(model.DeleteCurrentPath());
    // Deleting clears the path's string and tag but keeps the area's own settings under
    // `AreaKey(2)`.
    EXPECT_FALSE(model.Path(1).InUse());
    EXPECT_EQ(Stored(2), "");
    EXPECT_EQ(StoredEffect(2), "");
    EXPECT_EQ(model.CurrentPath(), 1);
    model.SetFilterTab(3);
    model.NewPath();
    // The new path reuses the freed second slot and takes "Bubble" from filter tab 3. It finds the
    // kept `BubbleCount` of 77 still in place.
    EXPECT_EQ(StoredEffect(2), "Bubble");
    ASSERT_NE(OwnSettingOf<clsBubbleSetting>(motive.m_PathesSettings, 2), nullptr);
    EXPECT_EQ(OwnSettingOf<clsBubbleSetting>(motive.m_PathesSettings, 2)->BubbleCount, 77);

    model.SetFilterTab(4);
    model.ResetAllPaths();
    // Resetting leaves one default triangle tagged "Ripple" whatever the filter tab, and the
    // settings of other areas stay in the map.
    EXPECT_EQ(Stored(1), "2498,1668;2298,2068;2698,2068");
    EXPECT_EQ(StoredEffect(1), "Ripple") << "whatever the filter tab";
    EXPECT_EQ(Stored(2), "");
    EXPECT_EQ(motive.m_PathesSettings.count(AreaKey(2)), 1U);
}

TEST_F(PathEditorModelTest, TheOnlyPathInUseIsTrimmedToThreePoints) {
    Load({{}, {"0,0;100,0;200,0;300,100;0,100", "Smoke"}});
    model.SetCurrentPath(0);
    EXPECT_TRUE(model.DeleteCurrentPath());
    // The path in use cannot disappear, so deleting it keeps only its first three points. The
    // second delete has nothing left to do and returns false.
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
    // At zoom 2.5 a nudge still moves the stored point by exactly one twip. 900 becomes 901 and
    // then 900 becomes 899.
    EXPECT_EQ(Stored(1), "100,100;1000,120;901,900;150,800");
    ASSERT_TRUE(model.NudgeSelectedPoint(0, -1));
    EXPECT_EQ(Stored(1), "100,100;1000,120;901,899;150,800");
    // Undo takes back only the last nudge.
    model.Undo();
    EXPECT_EQ(Stored(1), "100,100;1000,120;901,900;150,800");
}

TEST_F(PathEditorModelTest, PointSizeSwitchKeepsTheStrings) {
    Load({{kFourPoints, "Ripple"}, {kTriangle, "Snow"}});
    ZoomTo(3.0);
    const double centre = model.Path(1).Handles[2].CentreY();
    model.SetPathPointSize(kLargePathPointSize);
    // At zoom 3 a bigger handle may move the centre by up to one unit because of rounding.
    // Switching back restores the exact centre, and the strings never change.
    EXPECT_LE(std::abs(model.Path(1).Handles[2].CentreY() - centre), 1.0);
    // Path 5 is not in use and still gets the new size.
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
    // A path not in use cannot be tagged, so the effect button leaves both the model and the
    // record empty.
    EXPECT_EQ(model.Path(3).Tag, "");
    EXPECT_EQ(StoredEffect(4), "");
}

}  // namespace
}  // namespace tidepane
