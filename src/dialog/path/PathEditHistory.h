#pragma once
// Undo and redo of the path editor: for each edit, the paths it changed as they were before
// (points, effect, the record's point string) and the current path. A state keeps the zoom it
// was taken at, so putting it back after a zoom step places the points where they were on the
// picture.

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "dialog/path/PathHandles.h"
#include "settings/motif/Pathpoints.h"

namespace tidepane {

struct PathState {
    int Index = 0;        // 0-based path number
    PathHandles Handles;  // at the state's zoom
    cPathpoints Record;
};

struct PathsState {
    std::vector<PathState> Paths;
    double Zoom = 1.0;
    int CurrentPath = 0;
};

class PathEditHistory {
public:
    // Steps kept for undo; the oldest goes first.
    static constexpr std::size_t kMaxSteps = 500;
    // The state now of the paths that a step holds.
    using Capture = std::function<PathsState(const PathsState& step)>;

    // An edit was made: before holds the paths it changed. Nothing is left to redo.
    void Record(PathsState before);
    // The state to put back for undo (or redo); the state now of its paths becomes the step
    // to redo (or undo). Nothing when there is no step.
    std::optional<PathsState> Undo(const Capture& now);
    std::optional<PathsState> Redo(const Capture& now);
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    void Clear();

private:
    std::deque<PathsState> undo_;
    std::deque<PathsState> redo_;
};

}  // namespace tidepane
