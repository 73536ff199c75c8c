#include "dialog/path/PathEditHistory.h"

#include <utility>

namespace tidepane {

namespace {

// Moves now onto one stack and takes the newest state of the other.
std::optional<PathsState> Step(std::deque<PathsState>& from, std::deque<PathsState>& to, PathsState now) {
    if (from.empty()) return std::nullopt;
    PathsState back = std::move(from.back());
    from.pop_back();
    to.push_back(std::move(now));
    return back;
}

}  // namespace

void PathEditHistory::Record(PathsState before) {
    undo_.push_back(std::move(before));
    if (undo_.size() > kMaxSteps) undo_.pop_front();
    redo_.clear();
}

std::optional<PathsState> PathEditHistory::Undo(PathsState now) { return Step(undo_, redo_, std::move(now)); }

std::optional<PathsState> PathEditHistory::Redo(PathsState now) { return Step(redo_, undo_, std::move(now)); }

void PathEditHistory::Clear() {
    undo_.clear();
    redo_.clear();
}

}  // namespace tidepane
