#pragma once
// The network as the news panel uses it: form posts and downloads whose answers arrive later
// through a callback, so the window keeps working while they run, and whether the machine is
// connected at all. QtHttp implements it; tests may pass their own.

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace tidepane {

// Bounds of one request: the whole request, from its start to its last byte, and the
// largest answer taken.
struct HttpLimits {
    std::chrono::milliseconds timeout{1000};
    std::size_t maxBytes = 0;
};

// ok only when a success answer (2xx) arrived whole within the limits; body is then its bytes.
struct HttpAnswer {
    bool ok = false;
    std::string body;
};

class Http {
public:
    using Done = std::function<void(HttpAnswer)>;

    virtual ~Http() = default;

    // Posts an application/x-www-form-urlencoded body to an http:// or https:// address; any
    // other address fails without a request. done runs once, always after the call returned.
    virtual void PostForm(const std::string& address, const std::string& body, HttpLimits limits,
                          Done done) = 0;
    // Fetches an http:// or https:// address, by the same rules.
    virtual void Download(const std::string& address, HttpLimits limits, Done done) = 0;
    // False when the platform reports the machine as offline.
    virtual bool IsOnline() = 0;
};

}  // namespace tidepane
