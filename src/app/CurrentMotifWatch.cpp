/*
 * Debounces file-system notices about the settings store. Every notice restarts a single-shot
 * timer, and only when the timer runs out does Check compare the listed key tree with the saved
 * copy and call changed_ on a difference.
 */
#include "app/CurrentMotifWatch.h"

#include "base/Trace.h"
#include "settings/program/SettingsProg.h"

#include <QFileInfo>

namespace tidepane {

CurrentMotifWatch::CurrentMotifWatch(std::function<void()> changed)
    : record_(ListRegistryTree(kSettingsKeyPath)), changed_(std::move(changed)) {
    const QFileInfo database(QString::fromStdString(RegistryDatabasePath(kSettingsKeyPath)));
    // The folder is watched even when the file is missing, so a database created later still
    // raises a notice.
    watcher_.addPath(database.absolutePath());
    if (database.exists()) watcher_.addPath(database.absoluteFilePath());
    settle_.setSingleShot(true);
    settle_.setInterval(SettleTime);
    QObject::connect(&settle_, &QTimer::timeout, [this] { Check(); });
    const auto touched = [this] { settle_.start(); };
    QObject::connect(&watcher_, &QFileSystemWatcher::fileChanged, touched);
    QObject::connect(&watcher_, &QFileSystemWatcher::directoryChanged, touched);
}

void CurrentMotifWatch::Check() {
    // A database file written anew is a new file to watch.
    const QFileInfo database(QString::fromStdString(RegistryDatabasePath(kSettingsKeyPath)));
    if (database.exists() && !watcher_.files().contains(database.absoluteFilePath())) {
        watcher_.addPath(database.absoluteFilePath());
    }
    std::vector<RegistryKeyListing> record = ListRegistryTree(kSettingsKeyPath);
    if (record == record_) return;
    record_ = std::move(record);
    Trace("The current motif changed in the settings store");
    changed_();
}

}  // namespace tidepane
