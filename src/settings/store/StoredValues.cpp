#include "settings/store/StoredValues.h"

#include <QLocale>
#include <QString>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "base/NumberConventions.h"

namespace tidepane {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Sign, digits and at most one "." with digits, nothing else.
bool IsWholeNumber(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            digits = true;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digits;
}

}  // namespace

void ReadInteger(std::string_view text, std::int16_t& member) {
    if (const auto value = ToInt16(NumberOf(text))) member = *value;
}

void ReadInteger(std::string_view text, std::int32_t& member) {
    if (const auto value = ToInt32(NumberOf(text))) member = *value;
}

void ReadWholeInteger(std::string_view text, std::int16_t& member) {
    const std::string_view trimmed = TrimBlanks(text);
    if (IsWholeNumber(trimmed)) ReadInteger(trimmed, member);
}

void ReadSwitch(std::string_view text, bool& member) { member = NumberOf(text) != 0.0; }

std::string SwitchText(bool value) { return value ? "1" : "0"; }

std::string FontSizeText(double points) {
    // Shortest text of the size rounded to four decimals: "24", "10.5", "8.25". Digits stay
    // ASCII whatever the locale, so every reader finds the whole points.
    const double rounded = std::round(points * 10000.0) / 10000.0;
    std::array<char, 512> buffer{};  // room for any double in fixed notation
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), rounded,
                                   std::chars_format::fixed).ptr;
    std::string text(buffer.data(), end);
    if (QLocale::system().decimalPoint() == QStringLiteral(",")) std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

std::string CutAtWholePair(std::string_view pointString, std::size_t maxLength) {
    if (pointString.size() <= maxLength) return std::string(pointString);
    // A ";" right after the limit still ends a whole pair.
    const std::size_t cut = pointString.substr(0, maxLength + 1).rfind(';');
    return cut == std::string_view::npos ? std::string() : std::string(pointString.substr(0, cut));
}

}  // namespace tidepane
