/*
 * Treats the pointer as moved once a position lies more than the tolerance from the first one
 * kept; exactly 5 pixels away does not count.
 */
#include "app/MouseMoveTest.h"

#include <cstdlib>

namespace tidepane {

bool MouseMoveTest::HasMoved(QPoint pos) {
    if (!stored_) {
        stored_ = pos;
        return false;
    }
    return std::abs(pos.x() - stored_->x()) > Tolerance || std::abs(pos.y() - stored_->y()) > Tolerance;
}

}  // namespace tidepane
