#include "base/AtomicFileWrite.h"

#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tidepane {
namespace {

Failure Fail(const QString& reason) { return Failure{reason.toStdString()}; }

// A file without any write permission bit is read-only, whoever asks.
bool IsReadOnly(const QFileInfo& file) {
    constexpr QFileDevice::Permissions anyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !file.isWritable() || !(file.permissions() & anyWrite);
}

Failure SystemFailure(int error) { return Failure{std::strerror(error)}; }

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
    int error = 0;
    for (std::size_t written = 0; written < bytes.size() && error == 0;) {
        const ssize_t wrote = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (wrote >= 0) written += static_cast<std::size_t>(wrote);
        else if (errno != EINTR) error = errno;
    }
    if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
    if (error != 0) return SystemFailure(error);
    return {};
}

}  // namespace

Status WriteFileContents(const std::string& path, std::string_view bytes) {
    return IsStream(path) ? WriteThrough(path, bytes) : ReplaceFileContents(path, bytes);
}

Status ReplaceFileContents(const std::string& path, std::string_view bytes) {
    const QString name = QString::fromStdString(path);
    const QFileInfo existing(name);
    if (existing.exists()) {
        if (!existing.isFile()) return Fail(name + QStringLiteral(" is not a file"));
        if (IsReadOnly(existing)) return Fail(name + QStringLiteral(" is read-only"));
    }
    // QSaveFile writes a temporary file beside the target, keeps the target's permissions
    // and renames it over the target on commit.
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) return Fail(file.errorString());
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return Fail(reason);
    }
    if (!file.commit()) return Fail(file.errorString());
    return {};
}

}  // namespace tidepane
