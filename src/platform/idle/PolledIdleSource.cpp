#include "platform/idle/PolledIdleSource.h"

#include <algorithm>

namespace tidepane::idle {

using std::chrono::milliseconds;

PolledIdleSource::PolledIdleSource() {
    connect(&poll_, &QTimer::timeout, this, &PolledIdleSource::Poll);
}

void PolledIdleSource::Watch(milliseconds timeout) {
    timeout_ = timeout;
    armed_.start();
    // A tenth of the time, so idle() comes at most 10 % late, but no busier than 10 times a second.
    poll_.start(std::clamp(timeout / 10, milliseconds(100), milliseconds(1000)));
}

void PolledIdleSource::Poll() {
    const std::optional<milliseconds> idleTime = IdleTime();
    if (!idleTime) {
        poll_.stop();
        emit lost();
        return;
    }
    // Idle time from before the watch was armed does not count, as with the Wayland protocols.
    if (std::min(*idleTime, milliseconds(armed_.elapsed())) < timeout_) return;
    poll_.stop();
    emit idle();
}

}  // namespace tidepane::idle
