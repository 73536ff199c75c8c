#pragma once
// The path editor without its widgets: fifteen paths of point handles over the zoomed picture,
// the current path, the pressed point, the undo and redo steps, the filter tab and the zoom.
// Every operation works in picture twips at the current zoom and writes each change of a path
// into its record of the motif at once, as a zoom-1 point string. Each edit of the paths (a
// point moved, added or removed, a path new or deleted, all paths deleted, an effect changed)
// is one step that can be undone and redone; zooming and scrolling are none.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "dialog/path/PathGeometry.h"
#include "dialog/path/PathHandles.h"
#include "dialog/path/PathEditHistory.h"
#include "dialog/path/PathViewport.h"
#include "settings/motif/SettingsMotive.h"

#include <optional>

namespace tidepane {

// What an operation asks to tell the user.
enum class PathEditorNotice {
    None,
    PointNotRemoved,  // text 40
    PointNotAdded,    // texts 45 and 46
    TooManyPaths,     // text 143
};

class PathEditorModel {
public:
    // The records are the motif's path records; the model writes into them.
    explicit PathEditorModel(clsSettingsMotive& motive);

    const PathSet& Paths() const { return paths_; }
    const PathHandles& Path(int index) const { return paths_[static_cast<std::size_t>(index)]; }
    const PathViewport& Viewport() const { return viewport_; }
    double Zoom() const { return viewport_.Zoom(); }

    // The selected path, 0-based; -1 means none. Specified as CurrentPath.
    int CurrentPath() const { return currentPath_; }
    void SetCurrentPath(int index);
    bool HasCurrentPath() const { return currentPath_ >= 0 && currentPath_ < kAreaCount; }
    // The point last pressed (specified as PressedPoint) and the path it belongs to.
    int PressedPoint() const { return pressedPoint_; }
    int PressedPath() const { return pressedPath_; }
    // The pressed point when it belongs to the current path: the point the keys move.
    bool HasSelectedPoint() const;

    // Filter tab of SSTabPathes, 0 ... 5.
    int FilterTab() const { return filterTab_; }
    void SetFilterTab(int tab) { filterTab_ = tab; }
    // ChkHidePathPoints: while set, no handle shows.
    bool PointsHidden() const { return pointsHidden_; }
    void SetPointsHidden(bool hidden) { pointsHidden_ = hidden; }
    bool HandlesShown(int index) const;
    bool AreaShown(int index) const;

    // Builds every path from its record's point string and effect (a path of more than one
    // point without an effect becomes "Ripple") at the current zoom. Writes nothing; there is
    // nothing to undo or redo afterwards.
    void LoadFromRecords();
    // The zoom-1 point strings the writers store: "" for a path of one point.
    std::array<std::string, kAreaCount> PointStringsForWriters() const;

    // IsInShape with this editor's paths and zoom.
    int IsInShape(double x, double y, std::string_view effect, bool zoom1) const;

    // A mouse button pressed on a handle: makes its path current; a move until the release
    // is one step.
    void PressHandle(int path, int index);
    // The left button moves the pressed handle's centre to the mouse, kept on the picture.
    void DragPressedHandle(PicturePoint mouse);
    // The button released after a press on a handle: its path is current and stored.
    void ReleasePressedHandle();
    // The left button released on the picture off the handles: the first path of the filter's
    // effect whose area holds the point becomes current. True on a hit.
    bool SelectAreaAt(PicturePoint click);
    // "Punkt hinzufügen" at the click position.
    PathEditorNotice AddPoint(PicturePoint click);
    // "Punkt entfernen" of the pressed point.
    PathEditorNotice RemovePressedPoint();
    // Moves the selected point by whole twips of the stored string, as a point move that can
    // be undone. False when no point is selected.
    bool NudgeSelectedPoint(int dx, int dy);

    PathEditorNotice NewPath();
    // Deletes the current path, or trims the only path in use to three points. False when
    // nothing changed.
    bool DeleteCurrentPath();
    // Clears all paths and starts path 1 as a new "Ripple" triangle.
    void ResetAllPaths();
    // Takes back the last step, or makes the last step taken back again. False when there
    // was none.
    bool Undo();
    bool Redo();
    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }
    // An effect button: the current path in use takes the effect.
    void SetEffect(std::string_view effect);
    // "Klein" (75) or "Groß" (150) for every path.
    void SetPathPointSize(int size);

    void ZoomIn();
    void ZoomOut();
    // Zoom 1 without scroll range (after OK and a new background picture).
    void ResetZoom();
    void MagnifyAt(PicturePoint anchor);
    void ReduceAt(PicturePoint anchor);
    bool DragHand(PicturePoint& anchor, PicturePoint mouse);
    void ScrollTo(int horizontalValue, int verticalValue);

private:
    PathHandles& MutablePath(int index) { return paths_[static_cast<std::size_t>(index)]; }
    cPathpoints& Record(int index) { return motive_.m_PathPoints[static_cast<std::size_t>(index)]; }
    void StorePointString(int index);
    void PlaceNewTriangle(int index, std::string_view effect);
    void MoveHandle(int path, int index, double left, double top);
    void ScaleAll(double factor);
    // The state of the given paths, or of all.
    PathsState State(std::vector<int> indices) const;
    PathsState State() const;
    // The state now of the paths a step holds.
    PathsState StateOfPaths(const PathsState& step) const;
    void Restore(const PathsState& state);
    // Runs an edit and keeps the state before it as a step when it changed anything.
    template <typename Edit>
    auto AsStep(Edit edit);
    void RecordStepFrom(PathsState before);

    clsSettingsMotive& motive_;
    PathSet paths_;
    PathViewport viewport_;
    int currentPath_ = 0;
    int pressedPath_ = -1;
    int pressedPoint_ = 0;
    PathEditHistory history_;
    std::optional<PathsState> pressState_;  // from a press on a handle to its release
    int filterTab_ = 0;
    bool pointsHidden_ = false;
};

}  // namespace tidepane
