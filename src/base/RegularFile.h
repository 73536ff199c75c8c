#pragma once
// Reading files whose names come from users, profiles and folder listings, where anything may
// stand: only a regular file (also behind a symbolic link) is opened, so a FIFO, a device or a
// folder is refused before anything can block on it, and no more is read than a file of its
// kind can sensibly hold, so a link to an endless device costs nothing.

#include <cstddef>
#include <string>

#include "base/Result.h"

namespace tidepane {

// What a reader takes at most of a file of each kind.
inline constexpr std::size_t kMegabyte = 1024 * 1024;
inline constexpr std::size_t kMaxSettingsFileBytes = 8 * kMegabyte;  // profiles and other INI files
inline constexpr std::size_t kMaxRegFileBytes = 16 * kMegabyte;      // ".reg" files for import

enum class FileProblem { None, Missing, NotAFile, TooLarge, AccessDenied, NotReadable };

struct FileBytes {
    std::string bytes;
    FileProblem problem = FileProblem::None;
    std::string reason;  // in words, when there is a problem: "/x/y is not a file we can read"

    bool ok() const { return problem == FileProblem::None; }
};

// The whole contents of a regular file of at most maxBytes bytes. Opening never blocks.
FileBytes ReadRegularFile(const std::string& path, std::size_t maxBytes);

// Whether path is a regular file this process may read, checked without opening it; the
// failure's reason in the words ReadRegularFile uses.
Status CheckRegularFile(const std::string& path);

}  // namespace tidepane
