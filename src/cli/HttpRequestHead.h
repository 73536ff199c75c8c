#pragma once
// Reading the head of one HTTP/1.1 request from the bytes a connection has received so far,
// within fixed limits, so that a client can neither grow the service's memory nor smuggle a
// second meaning into the request: every request line and header is checked as bytes, and a
// request the service cannot take is refused with the status that says why.

#include <cstddef>
#include <string>
#include <string_view>

namespace tidepane {

struct RequestLimits {
    std::size_t headBytes = 8 * 1024;  // request line and headers, with the blank line
    std::size_t bodyBytes = 8 * 1024;  // Content-Length
};

struct RequestHead {
    std::string method;  // "GET", "POST" …
    std::string target;  // as sent, still percent-encoded: "/pictures/a%20b.png?x=1"
    std::string host;    // the Host header, "" when none came
    std::size_t bodyBytes = 0;
    bool keepAlive = true;  // whether the connection may carry a further request
};

struct ParsedHead {
    enum class State { Incomplete, Complete, Refused };
    State state = State::Incomplete;
    RequestHead head;
    std::size_t headBytes = 0;  // when Complete: the bytes of the head, blank line included
    int refusal = 0;            // when Refused: the status to answer before closing
};

// Parses the request head at the start of received; Incomplete while its end has not come
// and the limit is not yet reached.
ParsedHead ParseRequestHead(std::string_view received, const RequestLimits& limits);

}  // namespace tidepane
