#pragma once
// A closed range of whole numbers that an editor offers for one parameter.

#include <algorithm>

namespace tidepane {

struct ParameterRange {
    int Min = 0;
    int Max = 0;

    constexpr int Clamp(int value) const { return std::clamp(value, Min, Max); }
    // The smallest range that holds both.
    constexpr ParameterRange Hull(const ParameterRange& other) const {
        return {std::min(Min, other.Min), std::max(Max, other.Max)};
    }
    constexpr bool operator==(const ParameterRange&) const = default;
};

}  // namespace tidepane
