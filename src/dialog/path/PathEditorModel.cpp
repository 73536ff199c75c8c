/*
 * Keeps the editor's paths as handle lists at the current zoom, and after each change of a path
 * writes it back into its motif record as a zoom-1 point string through StorePointString. Edits
 * run inside AsStep, which snapshots every path and record, runs the edit and hands the snapshot
 * to RecordStepFrom, where unchanged paths are dropped so only a real change becomes an undo step.
 * A handle drag works differently: PressHandle takes the snapshot, DragPressedHandle moves without
 * recording, and ReleasePressedHandle turns the snapshot into one step. Undo and Redo restore
 * saved states rescaled to the zoom and handle size of now. Zooming only rescales the handles and
 * records no step.
 */
#include "dialog/path/PathEditorModel.h"

#include <algorithm>
#include <utility>

#include "base/NumberConventions.h"
#include "effects/Scene.h"

namespace tidepane {

namespace {

// A new path is a triangle this many twips wide and high, at any zoom.
constexpr double kTriangleHalf = 200.0;
// The triangle's corners are handle corners shifted like the pairs of a point string.
constexpr double kCornerShift = 60.0;
// A path the editor manages keeps at least this many points.
constexpr int kMinManagedPoints = 3;

}  // namespace

PathEditorModel::PathEditorModel(clsSettingsMotive& motive) : motive_(motive) {}

// Snapshots all paths before the edit so any path it touches can come back; RecordStepFrom later
// drops the untouched ones. The edit's return value passes through unchanged, which lets each
// caller return its notice or flag.
template <typename Edit>
auto PathEditorModel::AsStep(Edit edit) {
    PathsState before = State();
    auto result = edit();
    RecordStepFrom(std::move(before));
    return result;
}

void PathEditorModel::SetCurrentPath(int index) { currentPath_ = index; }

// Needs the press to lie in the current path and its index still to be inside that path, since a
// removal or an undo can shorten the path after the press.
bool PathEditorModel::HasSelectedPoint() const {
    return HasCurrentPath() && pressedPath_ == currentPath_ && pressedPoint_ >= 0 &&
           pressedPoint_ < Path(currentPath_).Count();
}

bool PathEditorModel::HandlesShown(int index) const { return !pointsHidden_ && ShownByFilter(Path(index), filterTab_); }

bool PathEditorModel::AreaShown(int index) const { return ShownByFilter(Path(index), filterTab_); }

// Point strings are stored at zoom 1, so each loaded path is scaled by the current zoom. History
// and press snapshot are cleared because they hold handles of the paths being replaced, and
// pressedPath_ -1 drops the selected point.
void PathEditorModel::LoadFromRecords() {
    for (int n = 0; n < kAreaCount; ++n) {
        PathHandles& path = MutablePath(n);
        const cPathpoints& record = Record(n);
        LoadPathFromString(path, record.PathPointString());
        // An empty effect with a three-point string gives Ripple, while an empty effect with a
        // one-point string keeps the empty tag, so a free path stays without an effect.
        path.Tag = record.Effect.empty() && record.PathPointCount() > 1 ? std::string(AreaEffect::Ripple) : record.Effect;
        ScalePathHandles(path, Zoom(), Zoom());
    }
    history_.Clear();
    pressState_.reset();
    pressedPath_ = -1;
}

std::array<std::string, kAreaCount> PathEditorModel::PointStringsForWriters() const {
    std::array<std::string, kAreaCount> strings;
    for (int n = 0; n < kAreaCount; ++n) {
        // Paths not in use keep the empty default string; PointStringOfHandles is given the zoom
        // so the writers get zoom-1 twips.
        if (Path(n).InUse()) strings[static_cast<std::size_t>(n)] = PointStringOfHandles(Path(n), Zoom());
    }
    return strings;
}

int PathEditorModel::IsInShape(double x, double y, std::string_view effect, bool zoom1) const {
    return tidepane::IsInShape(paths_, x, y, effect, zoom1, Zoom());
}

// The snapshot is taken once here rather than at each drag move, so the whole move from press to
// release becomes a single step in ReleasePressedHandle.
void PathEditorModel::PressHandle(int path, int index) {
    pressState_ = State();
    currentPath_ = path;
    pressedPath_ = path;
    pressedPoint_ = index;
}

// Left and Top are the handle's corner, so the corner goes half a size up and left of the mouse:
// size 150 and mouse (1000, 500) give corner (925, 425) before MoveHandle clamps it. Neither a
// step nor the record is written until the release.
void PathEditorModel::DragPressedHandle(PicturePoint mouse) {
    if (pressedPath_ < 0 || pressedPoint_ >= Path(pressedPath_).Count()) return;
    const double size = Path(pressedPath_).Handles[static_cast<std::size_t>(pressedPoint_)].Size;
    MoveHandle(pressedPath_, pressedPoint_, mouse.X - size / 2, mouse.Y - size / 2);
}

// std::exchange empties pressState_ before the step is recorded; a press without movement leaves
// every path equal to the snapshot, so RecordStepFrom records nothing.
void PathEditorModel::ReleasePressedHandle() {
    if (pressedPath_ < 0) return;
    currentPath_ = pressedPath_;
    StorePointString(pressedPath_);
    if (pressState_) RecordStepFrom(*std::exchange(pressState_, std::nullopt));
}

// The click is at the current zoom (zoom1 false) and only paths of the filter tab's effect are
// tested; a miss leaves the current path as it was.
bool PathEditorModel::SelectAreaAt(PicturePoint click) {
    const int hit = IsInShape(click.X, click.Y, FilterTabEffect(filterTab_), false);
    if (hit >= 0) currentPath_ = hit;
    return hit >= 0;
}

// A refusal returns before anything changes, so AsStep records no step for it. The new handle
// takes the size of the path's first handle and is centred on the click; SegmentInsertIndex
// decides between which points it goes.
PathEditorNotice PathEditorModel::AddPoint(PicturePoint click) {
    return AsStep([&] {
        if (!HasCurrentPath()) return PathEditorNotice::None;
        PathHandles& path = MutablePath(currentPath_);
        const int index = SegmentInsertIndex(path, click.X, click.Y);
        if (index < 0) return PathEditorNotice::PointNotAdded;
        const double size = path.Handles.front().Size;
        path.Handles.insert(path.Handles.begin() + index, PathHandle{click.X - size / 2, click.Y - size / 2, size});
        StorePointString(currentPath_);
        return PathEditorNotice::None;
    });
}

// Also refuses below three points: only a hand-edited string can give a path fewer, and the
// editor keeps at least three in a path it manages.
PathEditorNotice PathEditorModel::RemovePressedPoint() {
    // Checking before AsStep means a refused removal takes no snapshot. After the erase
    // pressedPoint_ keeps its number, so HasSelectedPoint turns false when it now lies past the
    // end.
    if (!HasSelectedPoint() || Path(currentPath_).Count() <= kMinManagedPoints) return PathEditorNotice::PointNotRemoved;
    return AsStep([&] {
        PathHandles& path = MutablePath(currentPath_);
        path.Handles.erase(path.Handles.begin() + pressedPoint_);
        StorePointString(currentPath_);
        return PathEditorNotice::None;
    });
}

bool PathEditorModel::NudgeSelectedPoint(int dx, int dy) {
    if (!HasSelectedPoint()) return false;
    return AsStep([&] {
        const PathHandle& handle = Path(currentPath_).Handles[static_cast<std::size_t>(pressedPoint_)];
        // The zoom-1 corner on whole twips, moved, and back to the current zoom.
        const auto moved = [&](double centre, int delta) {
            // Works on the zoom-1 corner so each call moves the stored string by exactly delta
            // twips; the handle size itself is not scaled. At zoom 2 with size 150 and centre 1000
            // the zoom-1 corner is 500 − 75 = 425, dx 1 makes 426, and 2 × (426 + 75) − 75 = 927
            // puts the new centre at 1002, which is 501 at zoom 1.
            const double corner1 = nearest(centre / Zoom() - handle.Size / 2) + delta;
            return Zoom() * (corner1 + handle.Size / 2) - handle.Size / 2;
        };
        MoveHandle(currentPath_, pressedPoint_, moved(handle.CentreX(), dx), moved(handle.CentreY(), dy));
        StorePointString(currentPath_);
        return true;
    });
}

PathEditorNotice PathEditorModel::NewPath() {
    // A path with exactly one handle counts as free and the lowest free index is taken; when none
    // is free the notice returns before any snapshot.
    const auto free = std::find_if(paths_.begin(), paths_.end(), [](const PathHandles& path) { return path.Count() == 1; });
    if (free == paths_.end()) return PathEditorNotice::TooManyPaths;
    return AsStep([&] {
        const int index = static_cast<int>(free - paths_.begin());
        currentPath_ = index;
        const std::string_view tabEffect = FilterTabEffect(filterTab_);
        // The all-effects tab has no effect of its own, so the triangle gets Ripple there; on an
        // effect's tab it gets that tab's effect.
        PlaceNewTriangle(index, tabEffect == kAllEffects ? AreaEffect::Ripple : tabEffect);
        return PathEditorNotice::None;
    });
}

bool PathEditorModel::DeleteCurrentPath() {
    return AsStep([&] {
        const auto inUse =
            std::count_if(paths_.begin(), paths_.end(), [](const PathHandles& path) { return path.InUse(); });
        // With fewer than two paths in use the last path in use is trimmed to three points instead
        // of cleared; if it already has three or fewer, or no path is in use, nothing changes and
        // the result is false.
        if (inUse < 2) {
            const auto last =
                std::find_if(paths_.rbegin(), paths_.rend(), [](const PathHandles& path) { return path.InUse(); });
            if (last == paths_.rend() || last->Count() <= kMinManagedPoints) return false;
            last->Handles.resize(kMinManagedPoints);
            // Turns the reverse iterator into a forward index: for the element at index i, rend()
            // minus the iterator is i + 1.
            StorePointString(static_cast<int>(paths_.rend() - last) - 1);
        } else if (HasCurrentPath()) {
            // String and effect are cleared with the handles, and the snapshot holds both, so an
            // undo brings both back. The result is true even when the current path was already
            // free; then nothing differs and no step is recorded.
            ClearPath(MutablePath(currentPath_));
            Record(currentPath_).SetPathPointString("");
            Record(currentPath_).Effect.clear();
        }
        return true;
    });
}

void PathEditorModel::ResetAllPaths() {
    // Every path is cleared and path 0 starts again inside one AsStep, so a single undo brings
    // back all paths and records.
    AsStep([&] {
        for (int n = 0; n < kAreaCount; ++n) {
            ClearPath(MutablePath(n));
            Record(n).SetPathPointString("");
            Record(n).Effect.clear();
        }
        currentPath_ = 0;
        PlaceNewTriangle(0, AreaEffect::Ripple);
        return true;
    });
}

bool PathEditorModel::Undo() {
    // The history is given StateOfPaths, which yields the present state of the paths the step
    // holds; a returned state goes to Restore, and none leaves the model untouched.
    const std::optional<PathsState> back = history_.Undo([this](const PathsState& step) { return StateOfPaths(step); });
    if (back) Restore(*back);
    return back.has_value();
}

bool PathEditorModel::Redo() {
    const std::optional<PathsState> again = history_.Redo([this](const PathsState& step) { return StateOfPaths(step); });
    if (again) Restore(*again);
    return again.has_value();
}

// A free path keeps no effect: its tag would make its lone hidden handle show on a filter tab.
void PathEditorModel::SetEffect(std::string_view effect) {
    // Both the tag and the record's effect are set; giving a path the effect it already has
    // changes nothing, so no step is recorded.
    if (!HasCurrentPath() || !Path(currentPath_).InUse()) return;
    AsStep([&] {
        MutablePath(currentPath_).Tag = std::string(effect);
        Record(currentPath_).Effect = std::string(effect);
        return true;
    });
}

// Only the handles change: no point string is rewritten and no step is recorded.
void PathEditorModel::SetPathPointSize(int size) {
    for (PathHandles& path : paths_) tidepane::SetPathPointSize(path, size);
}

// Each viewport call returns the factor between old and new zoom for ScaleAll; DragHand and
// ScrollTo change no zoom, so the handles stay as they are.
void PathEditorModel::ZoomIn() { ScaleAll(viewport_.ZoomIn()); }
void PathEditorModel::ZoomOut() { ScaleAll(viewport_.ZoomOut()); }
void PathEditorModel::ResetZoom() { ScaleAll(viewport_.ResetZoom()); }
void PathEditorModel::MagnifyAt(PicturePoint anchor) { ScaleAll(viewport_.MagnifyAt(anchor)); }
void PathEditorModel::ReduceAt(PicturePoint anchor) { ScaleAll(viewport_.ReduceAt(anchor)); }
bool PathEditorModel::DragHand(PicturePoint& anchor, PicturePoint mouse) { return viewport_.DragHand(anchor, mouse); }
void PathEditorModel::ScrollTo(int horizontalValue, int verticalValue) { viewport_.ScrollTo(horizontalValue, verticalValue); }

// Called after each change of a path's handles, so the record follows the handles at zoom 1
// whatever the current zoom.
void PathEditorModel::StorePointString(int index) {
    Record(index).SetPathPointString(PointStringOfHandles(Path(index), Zoom()));
}

// Handle 0's corner at (cx + 60, cy - 140), the others at (cx - 140, cy + 260) and
// (cx + 260, cy + 260), where (cx, cy) is the centre of the visible part of the picture.
void PathEditorModel::PlaceNewTriangle(int index, std::string_view effect) {
    // The path's first handle is reused as corner 0 and two corners are appended, so a path
    // holding one handle becomes a triangle around the visible centre.
    PathHandles& path = MutablePath(index);
    const PicturePoint centre = viewport_.VisibleCentre();
    path.Handles.front().Left = centre.X + kCornerShift;
    path.Handles.front().Top = centre.Y - kTriangleHalf + kCornerShift;
    path.Tag = std::string(effect);
    Record(index).Effect = path.Tag;
    AddPathPoint(path, centre.X - kTriangleHalf + kCornerShift, centre.Y + kTriangleHalf + kCornerShift);
    AddPathPoint(path, centre.X + kTriangleHalf + kCornerShift, centre.Y + kTriangleHalf + kCornerShift);
    StorePointString(index);
}

// Clamps the corner against the picture width and height together with the handle size, so the
// handle stays on the picture.
void PathEditorModel::MoveHandle(int path, int index, double left, double top) {
    PathHandle& handle = MutablePath(path).Handles[static_cast<std::size_t>(index)];
    handle.Left = ClampHandleCorner(left, handle.Size, viewport_.PictureWidth());
    handle.Top = ClampHandleCorner(top, handle.Size, viewport_.PictureHeight());
}

void PathEditorModel::ScaleAll(double factor) {
    // A factor of 1 skips the loop and leaves the handles untouched.
    if (factor == 1.0) return;
    for (PathHandles& path : paths_) ScalePathHandles(path, factor, factor);
}

PathsState PathEditorModel::State(std::vector<int> indices) const {
    // The state keeps the zoom and current path next to each path's handles and record, so Restore
    // can rescale and reselect.
    PathsState state{{}, Zoom(), currentPath_};
    for (const int n : indices) {
        state.Paths.push_back({n, Path(n), motive_.m_PathPoints[static_cast<std::size_t>(n)]});
    }
    return state;
}

PathsState PathEditorModel::State() const {
    std::vector<int> all(kAreaCount);
    for (int n = 0; n < kAreaCount; ++n) all[static_cast<std::size_t>(n)] = n;
    return State(std::move(all));
}

PathsState PathEditorModel::StateOfPaths(const PathsState& step) const {
    std::vector<int> indices;
    // Only the indices are read from the step; the handles and records are taken as they are now.
    for (const PathState& path : step.Paths) indices.push_back(path.Index);
    return State(std::move(indices));
}

// The state's handles follow the zoom and the handle size of now; the records come back as
// they were, so the stored strings are exactly those before the step.
void PathEditorModel::Restore(const PathsState& state) {
    // The size comes from path 0's first handle, the size SetPathPointSize gives every path; the
    // factor is now over then, so a state saved at zoom 1 and restored at zoom 2 is scaled by 2.
    const int size = static_cast<int>(Path(0).Handles.front().Size);
    const double factor = Zoom() / state.Zoom;
    for (const PathState& saved : state.Paths) {
        PathHandles& path = MutablePath(saved.Index);
        path = saved.Handles;
        if (factor != 1.0) ScalePathHandles(path, factor, factor);
        tidepane::SetPathPointSize(path, size);
        Record(saved.Index) = saved.Record;
    }
    currentPath_ = state.CurrentPath;
    // The selected point stays selected while it is there, so the keys go on moving it.
    if (pressedPath_ >= 0 && pressedPoint_ >= Path(pressedPath_).Count()) pressedPath_ = -1;
    // A press in progress loses its snapshot, so its release records no step.
    pressState_.reset();
}

// Keeps of before only the paths the edit changed; an edit that changed none is no step.
void PathEditorModel::RecordStepFrom(PathsState before) {
    // The press snapshot is cleared whether or not a step results, so a later release cannot
    // record it again.
    pressState_.reset();
    std::erase_if(before.Paths, [this](const PathState& path) {
        // A path is dropped only when both its handles and its record equal the current ones.
        return path.Handles == Path(path.Index) && path.Record == motive_.m_PathPoints[static_cast<std::size_t>(path.Index)];
    });
    if (!before.Paths.empty()) history_.Record(std::move(before));
}

}  // namespace tidepane
