#pragma once
// One settings window per user: the copy of the program that shows it holds a per-user lock
// and listens on a local socket beside it. A later configuration start finds the lock held,
// asks the running copy through the socket to bring its window to the front, and ends, so
// two windows never edit the same record side by side. A lock left by a crashed copy counts
// as free, and its socket file is replaced.

#include <QLocalServer>
#include <QObject>

#include <functional>
#include <memory>
#include <string>

#include "app/SingleInstance.h"

namespace tidepane {

inline constexpr const char* kSettingsWindowLockName = "TidepaneSettings";

class SingleSettingsWindow final : public QObject {
public:
    explicit SingleSettingsWindow(const std::string& lockFolder);
    ~SingleSettingsWindow() override;

    // True when this copy may show the settings window: it then holds the lock and runs
    // toFront whenever a later start asks for the window. False when another copy shows it;
    // that copy has then been asked to bring its window to the front.
    bool Claim(std::function<void()> toFront);

private:
    void AskRunningCopy() const;

    UserLock lock_;
    QString socketPath_;
    std::unique_ptr<QLocalServer> server_;
    std::function<void()> toFront_;
};

}  // namespace tidepane
