/*
 * Counts consecutive readings with an unmoved cursor and raises Idle once the count reaches the
 * limit while the preview runs.
 */
#include "dialog/side/IdleWatch.h"

namespace tidepane {

IdleWatch::IdleWatch(std::function<QPoint()> cursorPosition, std::function<bool()> previewRunning)
    : cursorPosition_(std::move(cursorPosition)), previewRunning_(std::move(previewRunning)) {
    timer_.setInterval(kIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &IdleWatch::Tick);
}

void IdleWatch::Tick() {
    const QPoint position = cursorPosition_();
    // Any move resets the count. The first reading compares with the default point (0, 0).
    repeats_ = position == last_ ? repeats_ + 1 : 0;
    last_ = position;
    // The test is for equality, so a count that passes 20 while no preview runs fires only after
    // the cursor has moved.
    if (repeats_ == kRestingReadings && previewRunning_()) {
        Stop();
        emit Idle();
    }
}

}  // namespace tidepane
