#pragma once
// Conversions between stored texts and settings members. A text that cannot be converted
// leaves the member as it was, so a loader keeps going with the next value.

#include <cstdint>
#include <string>
#include <string_view>

namespace tidepane {

// The text's numeric prefix rounded to the nearest integer; out of range keeps the member.
void ReadInteger(std::string_view text, std::int16_t& member);
void ReadInteger(std::string_view text, std::int32_t& member);
// The whole text (blanks around it allowed) must be a number; anything else keeps the member.
void ReadWholeInteger(std::string_view text, std::int16_t& member);
// True when the text's number is not 0.
void ReadSwitch(std::string_view text, bool& member);

std::string SwitchText(bool value);
// A point size with the user's decimal separator: "24", "8,25" (at most four decimals).
std::string FontSizeText(double points);

// A point string no longer than maxLength, cut before a ";" so no pair is split.
std::string CutAtWholePair(std::string_view pointString, std::size_t maxLength);

}  // namespace tidepane
