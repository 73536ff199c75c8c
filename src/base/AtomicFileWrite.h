#pragma once
// Replacing a file's contents so that a crash or a full disk leaves either the old or the
// new file, never a half-written one: the bytes go to a temporary file in the same folder,
// which is then renamed over the original.

#include <string>
#include <string_view>

#include "base/Result.h"

namespace tidepane {

// Writes bytes as the whole contents of path, creating the file when missing. Fails, leaving
// everything as it was, when the folder is missing or not writable, or when an existing file
// is read-only (no write permission bit, even for a user the system would let write anyway).
// The failure says why ("/x/y is read-only", "Permission denied").
Status ReplaceFileContents(const std::string& path, std::string_view bytes);

// As ReplaceFileContents, except that a FIFO or a character device (a pipe or terminal behind
// /dev/stdout) is written straight through, never read; a FIFO that no one reads fails at
// once instead of waiting for a reader. The failure says why ("No space left on device").
Status WriteFileContents(const std::string& path, std::string_view bytes);

}  // namespace tidepane
