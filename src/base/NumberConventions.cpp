/*
 * Implements rounding, reading a text's leading number and range-checked narrowing to integers.
 * Every rounding goes through nearest, so all of them share one tie rule. ReadNumberPrefix serves
 * both NumberOf and HasNumber, so a text has a number exactly when NumberOf reads digits from it.
 */
#include "base/NumberConventions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tidepane {

double nearest(double value) {
    // std::nearbyint follows the current rounding mode, which is round-half-even by default.
    return std::nearbyint(value);
}

int NearestInt(double value) {
    // Clamping before rounding keeps the result within int: 3e9 becomes 1073741824.
    constexpr double Reach = 1 << 30;
    return static_cast<int>(nearest(std::clamp(value, -Reach, Reach)));
}

namespace {

// value is 0 whenever hasDigits is false, so a lone sign or "." reads as 0.
struct NumberPrefix {
    double value = 0.0;
    bool hasDigits = false;
};

// Reads the numeric prefix in one linear pass; digits past double precision only scale.
NumberPrefix ReadNumberPrefix(std::string_view text) {
    // Only spaces and tabs are skipped before the sign.
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    NumberPrefix result;
    double integerPart = 0.0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        integerPart = integerPart * 10.0 + (text[i] - '0');
        result.hasDigits = true;
    }
    double fraction = 0.0;
    // Digits may start after the dot: "-.5" reads -0.5 with hasDigits true. An exponent is not
    // read, so "1e5" reads 1.
    if (i < text.size() && text[i] == '.') {
        double scale = 0.1;
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            fraction += (text[i] - '0') * scale;
            scale *= 0.1;
            result.hasDigits = true;
        }
    }
    const double magnitude = integerPart + fraction;
    result.value = result.hasDigits ? (negative ? -magnitude : magnitude) : 0.0;
    return result;
}

template <typename Int>
std::optional<Int> ToInt(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    // Range is checked after rounding: 32767.4 fits int16 as 32767, but 32767.5 rounds to the even
    // 32768 and gives nothing.
    const double rounded = nearest(value);
    if (rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<Int>::max())) {
        return std::nullopt;
    }
    return static_cast<Int>(rounded);
}

}  // namespace

double NumberOf(std::string_view text) { return ReadNumberPrefix(text).value; }

bool HasNumber(std::string_view text) { return ReadNumberPrefix(text).hasDigits; }

std::optional<std::int16_t> ToInt16(double value) { return ToInt<std::int16_t>(value); }

std::optional<std::int32_t> ToInt32(double value) { return ToInt<std::int32_t>(value); }

std::string DecimalText(long long value) { return std::to_string(value); }

}  // namespace tidepane
