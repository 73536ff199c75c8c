/*
 * Polls the X server's MIT-SCREEN-SAVER extension. Create opens a separate XCB connection, checks
 * that the extension is present and finds the root window of the screen DISPLAY names. IdleTime
 * then asks for the time since the last user input on that root each time PolledIdleSource polls.
 */
#include "platform/idle/X11ScreenSaverSource.h"

#include <xcb/screensaver.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace tidepane::idle {

std::unique_ptr<IdleSource> X11ScreenSaverSource::Create() {
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    // xcb_connect returns a connection object even when it fails, so its error state is checked
    // before any request; on both failure paths the object is disconnected.
    const xcb_query_extension_reply_t* extension =
        xcb_connection_has_error(connection) == 0 ? xcb_get_extension_data(connection, &xcb_screensaver_id) : nullptr;
    if (extension == nullptr || extension->present == 0) {
        xcb_disconnect(connection);
        return nullptr;
    }
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Steps to the screen number from DISPLAY, stopping early if the server lists fewer screens.
    for (int i = 0; i < screenNumber && screen.rem > 0; ++i) xcb_screen_next(&screen);
    return std::unique_ptr<IdleSource>(new X11ScreenSaverSource(connection, screen.data->root));
}

X11ScreenSaverSource::X11ScreenSaverSource(xcb_connection_t* connection, std::uint32_t root)
    : connection_(connection), root_(root) {}

X11ScreenSaverSource::~X11ScreenSaverSource() { xcb_disconnect(connection_); }

QString X11ScreenSaverSource::Describe() const { return QStringLiteral("the X server's MIT-SCREEN-SAVER extension"); }

std::optional<std::chrono::milliseconds> X11ScreenSaverSource::IdleTime() {
    xcb_screensaver_query_info_reply_t* info =
        xcb_screensaver_query_info_reply(connection_, xcb_screensaver_query_info(connection_, root_), nullptr);
    // A failed request or a broken connection gives no reply, which PolledIdleSource reports as
    // lost().
    if (info == nullptr) return std::nullopt;
    const std::chrono::milliseconds idleTime(info->ms_since_user_input);
    // XCB allocates the reply with malloc; the value is copied out before it is freed.
    std::free(info);
    return idleTime;
}

}  // namespace tidepane::idle
