#pragma once
// Opening an address (a web page, a mail address, a local folder) with the desktop's
// application for it. QtShell implements it; tests may pass their own.

#include <string>

namespace tidepane {

class Shell {
public:
    virtual ~Shell() = default;
    // Hands the address to the desktop; failures are ignored.
    virtual void OpenAddress(const std::string& address) = 0;
};

}  // namespace tidepane
