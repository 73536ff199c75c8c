#pragma once
// Where the running program's executable lives, for the files installed beside it.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tidepane {

// The folder of the running program with symbolic links resolved; empty when unknown.
std::filesystem::path ProgramFolder();

// Where to load one of the program's private libraries from, in order: beside the program (a
// build tree), the installation's private library folder ("../lib/tidepane" from "bin/"),
// then the bare file name for the system's own search.
std::vector<std::string> PrivateLibraryCandidates(std::string_view fileName);

}  // namespace tidepane
