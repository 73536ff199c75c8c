/*
 * The settings window's wallpaper switch. It reads as on when the autostart entry exists or when
 * some process holds the wallpaper's lock. Turning it off removes the entry and sends SIGTERM to
 * the lock's holder. Turning it on installs the entry and then starts a detached wallpaper, but
 * only when none runs.
 */
#include "app/WallpaperControl.h"

#include "dialog/widgets/UiText.h"
#include "platform/XdgAutostart.h"

#include <QLockFile>
#include <QProcess>
#include <QString>

#include <csignal>

namespace tidepane {

namespace {

constexpr std::int32_t kEntryTitleText = 1202;
constexpr std::int32_t kEntryCommentText = 1203;

// The process that holds the wallpaper's lock now; 0 when none does.
qint64 RunningWallpaper(const std::string& lockPath) {
    QLockFile lock(QString::fromStdString(lockPath));
    lock.setStaleLockTime(0);
    // A stale time of 0 keeps a live holder's lock from being taken over.
    if (lock.tryLock(0)) return 0;  // free: nobody runs it (the lock goes again with `lock`)
    qint64 pid = 0;
    QString host;
    QString application;
    // The holder's process id comes from the lock file; when it can't be read the result is 0, the
    // same as no wallpaper.
    return lock.getLockInfo(&pid, &host, &application) ? pid : 0;
}

}  // namespace

WallpaperControl::WallpaperControl(std::string program, std::string lockPath)
    : program_(std::move(program)), lockPath_(std::move(lockPath)) {}

bool WallpaperControl::IsOn() const {
    return HasAutostartEntry(kWallpaperAutostartName) || RunningWallpaper(lockPath_) != 0;
}

Status WallpaperControl::SetOn(bool on) {
    if (!on) {
        const Status removed = RemoveAutostartEntry(kWallpaperAutostartName);
        if (const qint64 pid = RunningWallpaper(lockPath_); pid > 0) ::kill(static_cast<pid_t>(pid), SIGTERM);
        // The result reports only the entry's removal; whether the signal was delivered is not
        // checked.
        return removed;
    }
    const AutostartEntry entry{kWallpaperAutostartName, UiText(kEntryTitleText).toStdString(),
                               UiText(kEntryCommentText).toStdString(), {program_, "--wallpaper"}};
    // When the entry can't be installed, nothing is started.
    if (const Status installed = InstallAutostartEntry(entry); !installed) return installed;
    // Checking the lock first keeps a second wallpaper from starting beside the one already
    // running.
    if (RunningWallpaper(lockPath_) == 0 &&
        !QProcess::startDetached(QString::fromStdString(program_), {QStringLiteral("--wallpaper")})) {
        return Failure{program_ + " --wallpaper could not be started"};
    }
    return {};
}

}  // namespace tidepane
