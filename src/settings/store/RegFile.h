#pragma once
// The familiar ".reg" text layout of a settings subtree, for export and import:
//
//   Windows Registry Editor Version 5.00
//
//   [HKEY_CURRENT_USER\Software\korvani\tidepane\Settings]
//   "Language"="2"
//   @="the key's unnamed value"
//
// Names and texts are quoted; "\" and the quote inside them are escaped with a "\". Only
// text values exist in this store, so other value types are not read. Files are UTF-8
// (a UTF-16 file with its byte-order mark, as other tools write it, is read as well).

#include "settings/store/RegistryFunctions.h"

#include <string>
#include <string_view>
#include <vector>

namespace tidepane {

struct RegFileError {
    int line;  // counted from 1
    std::string message;
};

struct ParsedRegFile {
    std::vector<RegistryKeyListing> keys;  // in file order
    std::vector<RegFileError> errors;      // empty when the whole file was understood
};

std::string FormatRegFile(const std::vector<RegistryKeyListing>& keys);

// Reads the whole file and reports every line it cannot understand; sections must name one
// of the store's roots.
ParsedRegFile ParseRegFile(std::string_view content);

}  // namespace tidepane
