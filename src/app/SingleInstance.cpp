#include "app/SingleInstance.h"

#include "base/Trace.h"

#include <QDir>
#include <QStandardPaths>

#include <unistd.h>

namespace tidepane {

std::string DisplayWindowLockPath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    QString name = QString::fromLatin1(kDisplayWindowTitle) + QStringLiteral(".lock");
    if (folder.isEmpty()) {
        folder = QDir::tempPath();
        name = QString::fromLatin1(kDisplayWindowTitle) + QStringLiteral("-%1.lock").arg(::getuid());
    }
    return QDir(folder).filePath(name).toStdString();
}

DisplayWindowLock::DisplayWindowLock() : DisplayWindowLock(DisplayWindowLockPath()) {}

DisplayWindowLock::DisplayWindowLock(const std::string& lockFilePath)
    : lock_(std::make_unique<QLockFile>(QString::fromStdString(lockFilePath))) {
    // Never treat a live holder's lock as stale, however long the screen saver runs.
    lock_->setStaleLockTime(0);
}

bool DisplayWindowLock::TryAcquire() {
    if (!held_) held_ = lock_->tryLock(0);
    return held_;
}

void DisplayWindowLock::Release() {
    if (held_) lock_->unlock();
    held_ = false;
}

bool FindNoDisplayWindow(DisplayWindowLock& lock) {
    const bool free = lock.TryAcquire();
    Trace(std::string(kDisplayWindowTitle) + (free ? " not found" : " found"));
    return free;
}

}  // namespace tidepane
