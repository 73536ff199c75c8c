#pragma once
// The effects an area can have, named as every store, profile and table holds them, and the
// number of areas a motif has.

#include <string_view>

namespace tidepane {

namespace AreaEffect {
inline constexpr std::string_view Ripple = "Ripple";
inline constexpr std::string_view Snow = "Snow";
inline constexpr std::string_view Bubble = "Bubble";
inline constexpr std::string_view Smoke = "Smoke";
inline constexpr std::string_view Delete = "Delete";
// Areas drawn in the editor but not animated.
inline constexpr std::string_view MarkRipple = "MarkRipple";
inline constexpr std::string_view MarkSnow = "MarkSnow";
inline constexpr std::string_view MarkBubble = "MarkBubble";
inline constexpr std::string_view MarkSmoke = "MarkSmoke";
}  // namespace AreaEffect

// A motif has 15 areas, numbered 1 ... 15.
inline constexpr int kAreaCount = 15;

}  // namespace tidepane
