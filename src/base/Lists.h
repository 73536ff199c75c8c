#pragma once
// Delimited lists: point strings ("x,y;x,y"), packed values. An empty text is a list of no
// items; "a;" is a list of two items, the second empty. Items are counted from 1.

#include <string>
#include <string_view>

namespace tidepane {

std::string ListItem(std::string_view text, std::string_view delimiter, long long n);
long long ListCount(std::string_view text, std::string_view delimiter);

inline std::string SemicolonItem(std::string_view text, long long n) { return ListItem(text, ";", n); }
inline std::string CommaItem(std::string_view text, long long n) { return ListItem(text, ",", n); }
inline long long SemicolonCount(std::string_view text) { return ListCount(text, ";"); }

}  // namespace tidepane
