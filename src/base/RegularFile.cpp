#include "base/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tidepane {

namespace {

FileBytes Problem(FileProblem problem, std::string reason) { return {{}, problem, std::move(reason)}; }

FileBytes SystemProblem(const std::string& path, int error) {
    return Problem(error == EACCES ? FileProblem::AccessDenied : FileProblem::NotReadable,
                   "cannot read " + path + ": " + std::strerror(error));
}

// What stat says about the path (following links), as a problem; None for a regular file.
FileBytes Inspect(const std::string& path, struct stat& status) {
    if (::stat(path.c_str(), &status) != 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return Problem(FileProblem::Missing, path + " does not exist");
        return SystemProblem(path, error);
    }
    if (!S_ISREG(status.st_mode)) return Problem(FileProblem::NotAFile, path + " is not a file we can read");
    return {};
}

FileBytes TooLarge(const std::string& path, std::size_t maxBytes) {
    return Problem(FileProblem::TooLarge,
                   path + " is too large to be read (more than " + std::to_string(maxBytes) + " bytes)");
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

FileBytes ReadRegularFile(const std::string& path, std::size_t maxBytes) {
    struct stat status {};
    if (FileBytes checked = Inspect(path, status); !checked.ok()) return checked;
    if (static_cast<std::size_t>(status.st_size) > maxBytes) return TooLarge(path, maxBytes);

    // The path may have been swapped for a FIFO since: opening without blocking and checking
    // the opened file again keeps even that from hanging.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) return SystemProblem(path, errno);
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return Problem(FileProblem::NotAFile, path + " is not a file we can read");
    }

    // Read to the end but never past the limit: files such as those under /proc say they are
    // empty and files may grow while they are read.
    FileBytes read;
    read.bytes.resize(std::min(static_cast<std::size_t>(status.st_size), maxBytes) + 1);
    std::size_t filled = 0;
    while (true) {
        if (filled == read.bytes.size()) {
            if (filled > maxBytes) return TooLarge(path, maxBytes);
            read.bytes.resize(std::min(2 * filled + 4096, maxBytes + 1));
        }
        const ssize_t got = ::read(file.get(), read.bytes.data() + filled, read.bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return SystemProblem(path, errno);
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    read.bytes.resize(filled);
    return read;
}

Status CheckRegularFile(const std::string& path) {
    struct stat status {};
    if (FileBytes checked = Inspect(path, status); !checked.ok()) return Failure{checked.reason};
    if (::access(path.c_str(), R_OK) != 0) return Failure{SystemProblem(path, errno).reason};
    return {};
}

}  // namespace tidepane
