#pragma once
// Number conventions shared by every loader: rounding, the numeric prefix of a stored
// text, and range-checked conversion into the integer widths of the settings records.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tidepane {

// Rounds to the nearest integer; a half goes to the even neighbour (2.5 -> 2, 3.5 -> 4).
double nearest(double value);

// nearest(value) as an int, the value first held within +-2^30 so that far-out coordinates
// stay whole numbers every pixel computation can take.
int NearestInt(double value);

// The number at the start of a text: leading blanks, an optional sign, digits and at most
// one "." decimal point. "800,6" reads 800, "12a" reads 12, "abc" and "" read 0.
double NumberOf(std::string_view text);

// True when the text starts with a number as NumberOf reads it (at least one digit).
bool HasNumber(std::string_view text);

// nearest(value) as a 16-bit or 32-bit integer, or nothing when it is out of range, so a
// loader can keep the member it was about to overwrite.
std::optional<std::int16_t> ToInt16(double value);
std::optional<std::int32_t> ToInt32(double value);

// Decimal text of an integer, as every writer stores numbers.
std::string DecimalText(long long value);

}  // namespace tidepane
