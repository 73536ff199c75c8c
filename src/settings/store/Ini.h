#pragma once
// Private-profile (INI) files with the classic lookup rules: sections and keys without
// regard to case, the first match wins, the value is the text after the first "=" trimmed
// of blanks, values cut at 16382 characters. Files are read as UTF-16 after its byte-order
// mark, as UTF-8 when they are valid UTF-8, else as Windows-1252, and written with CRLF line
// ends, in UTF-16 where they were, else as Windows-1252 when every character fits, else
// UTF-8. Texts in and out of these functions are UTF-8.
//
// Each call reads the whole file and each write saves it; to read or write many values, use
// one IniDocument (IniDocument.h), which these functions are made of.

#include <string>
#include <string_view>

#include "base/Result.h"

namespace tidepane {

// The writers fail, leaving the file as it was, when the file cannot be written (read-only
// file, missing folder, a file that exists but cannot be read) or a name cannot be stored (a
// line break in a section or key name, a "=" in a key name); the failure says which.

// The value, or defaultText when the file, the section or the key is missing.
std::string ReadProfileString(std::string_view section, std::string_view key,
                              std::string_view defaultText, const std::string& fileName);

// Replaces the value in place, or appends the key at the end of its section, or the section
// at the end of the file; other lines stay as they were. A text is stored up to its first
// line break.
Status WriteProfileString(std::string_view section, std::string_view key, std::string_view text,
                        const std::string& fileName);

// Removes every section of that name with all its keys; a missing file or section is left
// alone.
Status DeleteProfileSection(std::string_view section, const std::string& fileName);

}  // namespace tidepane
