#pragma once
// The one file a fuzzer process writes each input into, in TMPDIR, removed when the process
// ends.

#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace tidepane::fuzzing {

class ScratchFile {
public:
    explicit ScratchFile(const std::string& prefix)
        : path_((std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()) + ".mtp")).string()) {}
    ~ScratchFile() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace tidepane::fuzzing
