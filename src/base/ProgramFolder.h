#pragma once
// Where the running program's executable lives, for the files installed beside it.

#include <filesystem>

namespace tidepane {

// The folder of the running program with symbolic links resolved; empty when unknown.
std::filesystem::path ProgramFolder();

}  // namespace tidepane
