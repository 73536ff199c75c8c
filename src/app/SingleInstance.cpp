/*
 * Per-user lock files built on QLockFile: a folder and file name that keep users apart, a wrapper
 * that remembers whether this process holds its lock, and the display-window check that either
 * takes that lock or only probes it.
 */
#include "app/SingleInstance.h"

#include "base/Trace.h"

#include <QDir>
#include <QStandardPaths>

#include <unistd.h>

namespace tidepane {

std::string UserLockFolder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return (runtime.isEmpty() ? QDir::tempPath() : runtime).toStdString();
}

std::string UserLockPath(const std::string& folder, std::string_view name, std::string_view extension) {
    QString file = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    // The user id is added only in the shared temporary folder. For example, "TidepaneMusic" for
    // user 1000 becomes "TidepaneMusic-1000.lock" there, but stays "TidepaneMusic.lock" in the
    // runtime folder, which belongs to one user already.
    if (QDir(QString::fromStdString(folder)) == QDir(QDir::tempPath())) file += QStringLiteral("-%1").arg(::getuid());
    return QDir(QString::fromStdString(folder)).filePath(file + QString::fromUtf8(extension.data(), static_cast<qsizetype>(extension.size()))).toStdString();
}

UserLock::UserLock(const std::string& lockFilePath)
    : lock_(std::make_unique<QLockFile>(QString::fromStdString(lockFilePath))) {
    // Never treat a live holder's lock as stale, however long the screen saver runs.
    lock_->setStaleLockTime(0);
}

bool UserLock::TryAcquire() {
    // Once held, later calls do not lock again; they just return true.
    if (!held_) held_ = lock_->tryLock(0);
    return held_;
}

void UserLock::Release() {
    // Releasing a lock that was never taken only clears the flag.
    if (held_) lock_->unlock();
    held_ = false;
}

bool FindNoDisplayWindow(UserLock& lock) {
    const bool free = lock.TryAcquire();
    Trace(std::string(kDisplayWindowTitle) + (free ? " not found" : " found"));
    return free;
}

bool LookForNoDisplayWindow(UserLock& lock) {
    const bool heldBefore = lock.IsHeld();
    const bool free = FindNoDisplayWindow(lock);
    // Only a lock this call took is given back, so a caller that already held it keeps it.
    if (free && !heldBefore) lock.Release();
    return free;
}

}  // namespace tidepane
