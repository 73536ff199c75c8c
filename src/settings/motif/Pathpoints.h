#pragma once
// One path of a motif: its effect name and its outline as a point string.

#include <cstdint>
#include <string>
#include <string_view>

namespace tidepane {

class cPathpoints {
public:
    std::string Effect;  // "Ripple", "Snow", "Bubble", "Smoke", "Delete" or "" when unused

    const std::string& PathPointString() const { return pathPointString_; }
    // Sets the outline and recounts its items, so PathPointCount never goes stale.
    void SetPathPointString(std::string_view a_PathPointString);
    // Items of the point string separated by ";". Kept 32-bit: a foreign profile may hold
    // far more points than a 16-bit count can take.
    std::int32_t PathPointCount() const { return pathPointCount_; }

    bool operator==(const cPathpoints&) const = default;

private:
    std::string pathPointString_;
    std::int32_t pathPointCount_ = 0;
};

}  // namespace tidepane
