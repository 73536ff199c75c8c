/*
 * Reads delimited lists by walking from one delimiter to the next. ListItem stops at item n, and
 * ListCount counts the non-overlapping delimiter occurrences plus one.
 */
#include "base/Lists.h"

namespace tidepane {

std::string ListItem(std::string_view text, std::string_view delimiter, long long n) {
    if (text.empty() || delimiter.empty() || n < 1) return {};
    std::size_t start = 0;
    for (long long item = 1;; ++item) {
        const std::size_t end = text.find(delimiter, start);
        // For the last item, end is npos and the rest of the text is taken: ListItem("1,2;3,4",
        // ";", 2) gives "3,4".
        if (item == n) return std::string(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        // n past the last item gives "", the same as an empty item.
        if (end == std::string_view::npos) return {};
        start = end + delimiter.size();
    }
}

long long ListCount(std::string_view text, std::string_view delimiter) {
    if (text.empty()) return 0;
    // With an empty delimiter the text counts as one item, yet ListItem returns "" for it.
    if (delimiter.empty()) return 1;
    long long count = 1;
    for (std::size_t pos = text.find(delimiter); pos != std::string_view::npos;
         pos = text.find(delimiter, pos + delimiter.size())) {
        ++count;
    }
    return count;
}

}  // namespace tidepane
