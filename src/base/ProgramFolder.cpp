/*
 * Finds the executable's folder through the /proc/self/exe link. From it, the places a private
 * library is looked for are derived.
 */
#include "base/ProgramFolder.h"

#include <system_error>

namespace tidepane {

std::filesystem::path ProgramFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // With no folder known, the first candidate becomes the bare file name.
    return error ? std::filesystem::path{} : program.parent_path();
}

std::vector<std::string> PrivateLibraryCandidates(std::string_view fileName) {
    const std::filesystem::path folder = ProgramFolder();
    // lexically_normal folds the ".." of the relative library folder without touching the file
    // system.
    return {(folder / fileName).string(),
            (folder / TIDEPANE_PRIVATE_LIBRARY_DIR_FROM_PROGRAM / fileName).lexically_normal().string(),
            std::string(fileName)};
}

}  // namespace tidepane
