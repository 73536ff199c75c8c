#pragma once
// Shell over QDesktopServices: the desktop's default browser, mail program or file manager.

#include "platform/Shell.h"

namespace tidepane {

class QtShell final : public Shell {
public:
    void OpenAddress(const std::string& address) override;
};

}  // namespace tidepane
