// Feeds arbitrary bytes to the ID3v2 reader, from memory and from a file, and checks that
// both ways read the same: no crash, no read outside the data, the same record. Seeds and
// frame ids help it along:
//   build-fuzz/bin/id3_tag_fuzzer -dict=tests/fuzz/Id3Tag.dict CORPUS tests/data/audio

#include "music/Id3Tag.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// The file copy of each input, removed at exit; in memory-backed /dev/shm where there is
// one, which is many times faster than a disk.
struct ScratchFile {
    std::filesystem::path path =
        (std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                   : std::filesystem::temp_directory_path()) /
        ("tidepane-id3-fuzz-" + std::to_string(::getpid()) + ".mp3");
    ~ScratchFile() {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
};

const std::filesystem::path& ScratchPath() {
    static const ScratchFile file;
    return file.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    tidepane::Id3TagInfo fromMemory;
    const bool foundInMemory = tidepane::ReadId3TagFromBytes(bytes, fromMemory);

    std::ofstream(ScratchPath(), std::ios::binary | std::ios::trunc) << bytes;
    tidepane::Id3TagInfo fromFile;
    const bool foundInFile = tidepane::ReadId3Tag(ScratchPath(), fromFile);
    if (foundInMemory != foundInFile || !(fromMemory == fromFile)) std::abort();
    return 0;
}
