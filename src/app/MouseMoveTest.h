#pragma once
// The mouse test that ends a full-screen screen saver: the first position seen is kept, and
// a later position more than 5 pixels away from it, horizontally or vertically, counts as a
// movement. Small jitter of the mouse never ends the screen saver.

#include <QPoint>

#include <optional>

namespace tidepane {

class MouseMoveTest {
public:
    static constexpr int Tolerance = 5;  // pixels in each direction, inclusive

    // False for the first position (which is stored); afterwards true when pos lies more
    // than Tolerance pixels from the stored one. The stored position never changes.
    bool HasMoved(QPoint pos);

private:
    std::optional<QPoint> stored_;
};

}  // namespace tidepane
