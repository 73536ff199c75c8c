// Feeds arbitrary texts to the number conventions and the list splitting and checks the rules
// every loader relies on.

#include "base/Lists.h"
#include "base/NumberConventions.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

void CheckNumbers(std::string_view text) {
    const double value = tidepane::NumberOf(text);
    if (!tidepane::HasNumber(text)) Check(value == 0.0);
    if (const auto small = tidepane::ToInt16(value)) Check(std::fabs(*small - value) <= 0.5);
    if (const auto wide = tidepane::ToInt32(value)) Check(std::fabs(*wide - value) <= 0.5);
    if (std::isfinite(value) && std::fabs(value) < 2e9) Check(tidepane::ToInt32(value).has_value());
}

void CheckList(std::string_view text, std::string_view delimiter) {
    const long long count = tidepane::ListCount(text, delimiter);
    Check(text.empty() ? count == 0 : count >= 1);
    Check(tidepane::ListItem(text, delimiter, count + 1).empty());
    Check(tidepane::ListItem(text, delimiter, 0).empty());
    if (count > 256) return;
    // The items joined with the delimiter give back the text.
    std::string joined;
    for (long long n = 1; n <= count; ++n) {
        if (n > 1) joined += delimiter;
        joined += tidepane::ListItem(text, delimiter, n);
    }
    Check(joined == text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    CheckNumbers(input);
    // The first byte gives the delimiter's length (1 to 3); the delimiter follows.
    const std::size_t delimiterLength = size > 0 ? 1 + data[0] % 3 : 1;
    if (size < 1 + delimiterLength) return 0;
    const std::string_view delimiter = input.substr(1, delimiterLength);
    const std::string_view text = input.substr(1 + delimiterLength);
    CheckList(text, delimiter);
    CheckList(text, ";");
    tidepane::SemicolonItem(text, tidepane::SemicolonCount(text));
    tidepane::CommaItem(text, 2);
    return 0;
}
