#include "dialog/path/PathEditHistory.h"

#include <utility>

namespace tidepane {

namespace {

// Takes the newest state of one stack and puts the state now of its paths onto the other.
std::optional<PathsState> Step(std::deque<PathsState>& from, std::deque<PathsState>& to,
                               const PathEditHistory::Capture& now) {
    if (from.empty()) return std::nullopt;
    PathsState back = std::move(from.back());
    from.pop_back();
    to.push_back(now(back));
    return back;
}

}  // namespace

void PathEditHistory::Record(PathsState before) {
    undo_.push_back(std::move(before));
    if (undo_.size() > kMaxSteps) undo_.pop_front();
    redo_.clear();
}

std::optional<PathsState> PathEditHistory::Undo(const Capture& now) { return Step(undo_, redo_, now); }

std::optional<PathsState> PathEditHistory::Redo(const Capture& now) { return Step(redo_, undo_, now); }

void PathEditHistory::Clear() {
    undo_.clear();
    redo_.clear();
}

}  // namespace tidepane
