#pragma once
// Reading the line-based data files compiled into the program (texts, skin palettes):
// UTF-8, one record per line, fields separated by tabs, "#" starting a comment line.

#include <string_view>
#include <vector>

namespace tidepane {

// The lines that carry data, without their line ends (LF or CR LF); blank lines and lines
// that start with "#" are left out.
std::vector<std::string_view> DataLines(std::string_view data);

// The tab-separated fields of one line; a line without a tab is one field.
std::vector<std::string_view> TabFields(std::string_view line);

}  // namespace tidepane
