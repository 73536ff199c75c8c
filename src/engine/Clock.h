#pragma once
// The time the frame cycle reads: seconds on a monotonic clock, so a run across midnight or a
// change of the system time never makes the slide show or the logo go back. Tests and
// snapshots use a SteppedClock and get the same frames every time.

#include <chrono>

namespace tidepane {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since an arbitrary fixed moment; never decreases.
    virtual double Now() = 0;
};

class SteadyClock final : public Clock {
public:
    double Now() override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};

// A clock that moves only when told to.
class SteppedClock final : public Clock {
public:
    explicit SteppedClock(double start = 0.0) : now_(start) {}
    double Now() override { return now_; }
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_;
};

}  // namespace tidepane
