/*
 * Splits the text of a data file into its record lines and each line into tab-separated fields.
 * The results are views into the caller's text, so that text must outlive them.
 */
#include "base/DataFile.h"

namespace tidepane {

std::vector<std::string_view> DataLines(std::string_view data) {
    std::vector<std::string_view> lines;
    while (!data.empty()) {
        const std::size_t end = data.find('\n');
        std::string_view line = data.substr(0, end);
        // With no "\n" left, the rest is the last line and the loop ends, so a final "\n" adds no
        // empty line.
        data = end == std::string_view::npos ? std::string_view{} : data.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // A line of only "\r" is empty by now and dropped; "#" counts only as the very first
        // character.
        if (!line.empty() && line.front() != '#') lines.push_back(line);
    }
    return lines;
}

std::vector<std::string_view> TabFields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t tab; (tab = line.find('\t')) != std::string_view::npos;) {
        fields.push_back(line.substr(0, tab));
        line.remove_prefix(tab + 1);
    }
    // The text after the last tab is always a field: "a\t" gives "a" and "", and "" gives one
    // empty field.
    fields.push_back(line);
    return fields;
}

}  // namespace tidepane
