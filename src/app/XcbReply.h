#pragma once
// A reply of the X server to one request, freed when it goes; null when the request failed.

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace tidepane {

template <typename Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply, typename Cookie, typename Fetch>
XcbReply<Reply> Ask(xcb_connection_t* connection, Cookie cookie, Fetch fetch) {
    xcb_generic_error_t* error = nullptr;
    Reply* reply = fetch(connection, cookie, &error);
    std::free(error);
    return {reply, &std::free};
}

}  // namespace tidepane
