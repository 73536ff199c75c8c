#pragma once
// Undo and redo of the path editor: the state of every path before each edit (points, effects,
// the records' point strings and the current path). A state keeps the zoom it was taken at,
// so putting it back after a zoom step places the points where they were on the picture.

#include <array>
#include <cstddef>
#include <deque>
#include <optional>

#include "dialog/path/PathGeometry.h"
#include "settings/motif/SettingsMotive.h"

namespace tidepane {

struct PathsState {
    PathSet Paths;  // handles at Zoom
    std::array<cPathpoints, kPathCount> Records;
    double Zoom = 1.0;
    int CurrentPath = 0;
};

class PathEditHistory {
public:
    // Steps kept for undo; the oldest goes first.
    static constexpr std::size_t kMaxSteps = 500;

    // An edit was made: before is what it changed. Nothing is left to redo.
    void Record(PathsState before);
    // The state to put back for undo (or redo), given the state now, which becomes the step
    // to redo (or undo). Nothing when there is no step.
    std::optional<PathsState> Undo(PathsState now);
    std::optional<PathsState> Redo(PathsState now);
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    void Clear();

private:
    std::deque<PathsState> undo_;
    std::deque<PathsState> redo_;
};

}  // namespace tidepane
