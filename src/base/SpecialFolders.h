#pragma once
// The user's special folders, taken from the XDG locations. They are addressed by the
// folder numbers the stored settings and callers use.

#include <string>
#include <string_view>

namespace tidepane {

// Folder numbers understood by SpecialFolderPath.
inline constexpr int kPersonalFolder = 5;                 // the user's documents
inline constexpr int kLocalApplicationDataFolder = 28;   // per-user program data

// The folder of that number, without a trailing "/"; "" when unknown or not resolvable.
std::string SpecialFolderPath(int folderNumber);

// The user's documents folder, created when missing; "" when it cannot be determined or
// created.
std::string DocumentsFolder();

// The user's motif folder: the documents folder followed by "/korvani tidepane/"; "" when the
// documents folder cannot be determined.
std::string MotifFolder();

// Where the update panel keeps the downloaded file of that name: the local application-data
// folder followed by "korvani/tidepane/UpdatePanel/" and the name; its folders are created
// first. "" when the data folder cannot be determined, or when the name is not a plain file
// name (a "/", "." or ".." would let a downloaded name write outside the cache).
std::string UpdatePanelCachePath(std::string_view name);

}  // namespace tidepane
