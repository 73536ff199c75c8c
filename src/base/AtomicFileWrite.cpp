#include "base/AtomicFileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

namespace tidepane {
namespace {

Failure SystemFailure(int error) { return Failure{std::strerror(error)}; }

// A file without any write permission bit is read-only, whoever asks.
bool IsReadOnly(const std::string& path, const struct stat& status) {
    return ::access(path.c_str(), W_OK) != 0 || (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// The file a path names: the target of a symbolic link, so the link itself stays.
std::string Target(const std::string& path) {
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::canonical(path, error);
    return error ? path : resolved.string();
}

// Writes every byte to the descriptor; the error number of a failure, else 0.
int WriteAll(int fd, std::string_view bytes) {
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t wrote = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (wrote >= 0) written += static_cast<std::size_t>(wrote);
        else if (errno != EINTR) return errno;
    }
    return 0;
}

bool IsStream(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && (S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode));
}

// Writes all bytes to a FIFO or device that is there already.
Status WriteThrough(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return SystemFailure(errno == ENXIO ? EPIPE : errno);
    // Opened without waiting for a reader; the bytes themselves may wait for it.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    int error = WriteAll(fd, bytes);
    if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
    if (error != 0) return SystemFailure(error);
    return {};
}

}  // namespace

Status WriteFileContents(const std::string& path, std::string_view bytes) {
    return IsStream(path) ? WriteThrough(path, bytes) : ReplaceFileContents(path, bytes);
}

Status ReplaceFileContents(const std::string& path, std::string_view bytes) {
    // The path is used as the bytes it is made of: a name that is no UTF-8 stays that name.
    struct stat existing {};
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    if (exists) {
        if (!S_ISREG(existing.st_mode)) return Failure{path + " is not a file"};
        if (IsReadOnly(path, existing)) return Failure{path + " is read-only"};
    }
    // A temporary file beside the target, with the target's permissions (a new file gets
    // the usual ones), renamed over the target once every byte is on the disk.
    const std::string target = exists ? Target(path) : path;
    const mode_t mode = exists ? (existing.st_mode & 07777) : 0666;
    std::random_device random;
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = target + ".tmp" + std::to_string(random());
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST) return SystemFailure(errno);
    }
    if (fd < 0) return SystemFailure(EEXIST);
    int error = WriteAll(fd, bytes);
    if (error == 0 && exists && ::fchmod(fd, mode) != 0) error = errno;
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return SystemFailure(error);
    }
    return {};
}

}  // namespace tidepane
