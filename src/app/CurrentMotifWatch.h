#pragma once
// Tells when the current-motif record in the settings store changed, as when the settings
// window's OK stores a new motif: it watches the store's database file and its folder (the
// database writes through journal files beside it) and, once they rest for a moment, compares
// the record with the one it saw before.

#include <QFileSystemWatcher>
#include <QTimer>

#include <functional>
#include <vector>

#include "settings/store/RegistryFunctions.h"

namespace tidepane {

class CurrentMotifWatch {
public:
    static constexpr int SettleTime = 200;  // ms

    explicit CurrentMotifWatch(std::function<void()> changed);

private:
    void Check();

    QFileSystemWatcher watcher_;
    QTimer settle_;
    std::vector<RegistryKeyListing> record_;
    std::function<void()> changed_;
};

}  // namespace tidepane
