#pragma once
// What the commands that render a motif (snapshot, export-video) read from their command line
// alike: whole numbers in a range, a size "WxH", and the offscreen application they run in.

#include <charconv>
#include <functional>
#include <string_view>

namespace tidepane {

// The number when text is exactly one within min ... max; false (value untouched) otherwise.
template <typename Number>
bool ParseNumber(std::string_view text, Number& value, Number min, Number max) {
    Number parsed{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size() || parsed < min || parsed > max) return false;
    value = parsed;
    return true;
}

// "WxH" with each side within minSide ... maxSide.
inline bool ParseSize(std::string_view text, int& width, int& height, int minSide, int maxSide) {
    const std::size_t x = text.find('x');
    return x != std::string_view::npos && ParseNumber(text.substr(0, x), width, minSide, maxSide) &&
           ParseNumber(text.substr(x + 1), height, minSide, maxSide);
}

// Runs body inside a QGuiApplication: fonts and pictures need one, but never a screen, so the
// platform is Qt's offscreen one unless QT_QPA_PLATFORM names another.
int RunWithGuiApplication(const std::function<int()>& body);

}  // namespace tidepane
