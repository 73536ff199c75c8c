/*
 * Tracks, for each window of ours, whether windows above it or a blanked screen hide it. The
 * constructor subscribes to root window and screen saver events. ReadEvents drains the event queue
 * whenever the socket is readable and starts a zero-interval single-shot timer, so a burst of
 * events leads to one Update. Update re-reads the client list and the root window's children,
 * recomputes every entry of hidden_ and calls changed_ only when some entry flipped. SetOwnWindows
 * replaces the watched set and schedules an Update.
 */
#include "app/X11CoverWatch.h"

#include "app/XcbReply.h"
#include "base/Trace.h"

#include <xcb/screensaver.h>

#include <algorithm>
#include <optional>

namespace tidepane {

// desktop_ is built from connection_, so connection_ must stay declared before desktop_, since
// members are initialised in declaration order. Without an open display the object stays inert:
// there is no timer hookup and no notifier.
X11CoverWatch::X11CoverWatch(std::function<void()> changed) : desktop_(connection_), changed_(std::move(changed)) {
    if (!IsOpen()) return;
    xcb_connection_t* c = desktop_.Connection();
    // Root property changes carry the client list properties, and substructure notifications
    // report root children that are mapped, unmapped, moved or restacked.
    const std::uint32_t rootEvents = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, desktop_.Root(), XCB_CW_EVENT_MASK, &rootEvents);
    const xcb_query_extension_reply_t* saver = xcb_get_extension_data(c, &xcb_screensaver_id);
    if (saver && saver->present) {
        // The extension numbers its events from first_event. Remembering the resulting code lets
        // ReadEvents recognise the notification.
        saverEvent_ = static_cast<std::uint8_t>(saver->first_event + XCB_SCREENSAVER_NOTIFY);
        xcb_screensaver_select_input(c, desktop_.Root(), XCB_SCREENSAVER_EVENT_NOTIFY_MASK);
        // Queried once, so a screen already blanked at start counts; a failed query counts as not
        // blanked.
        const auto info = Ask<xcb_screensaver_query_info_reply_t>(
            c, xcb_screensaver_query_info(c, desktop_.Root()), xcb_screensaver_query_info_reply);
        blanked_ = info && info->state == XCB_SCREENSAVER_STATE_ON;
    }
    // xcb buffers requests until a flush, so without this the subscriptions might not reach the
    // server.
    xcb_flush(c);
    update_.setSingleShot(true);
    // Repeated start() calls before the event loop runs the timer only restart it, so one Update
    // follows them.
    update_.setInterval(0);
    QObject::connect(&update_, &QTimer::timeout, [this] { Update(); });
    notifier_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(c), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { ReadEvents(); });
}

X11CoverWatch::~X11CoverWatch() = default;

// IsHidden still reads the old hidden_ here, so a window already known keeps its state until
// Update, and a new one starts as visible.
void X11CoverWatch::SetOwnWindows(const std::vector<std::uint32_t>& windows) {
    std::map<std::uint32_t, bool> hidden;
    for (const std::uint32_t window : windows) hidden[window] = IsHidden(window);
    hidden_ = std::move(hidden);
    if (IsOpen()) update_.start();
}

bool X11CoverWatch::IsHidden(std::uint32_t ownWindow) const {
    const auto known = hidden_.find(ownWindow);
    return known != hidden_.end() && known->second;
}

void X11CoverWatch::ReadEvents() {
    bool changes = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(desktop_.Connection())) {
        // The mask clears the bit that marks events sent with SendEvent.
        if (saverEvent_ != 0 && (event->response_type & 0x7f) == saverEvent_) {
            const auto* notify = reinterpret_cast<const xcb_screensaver_notify_event_t*>(event);
            blanked_ = notify->state == XCB_SCREENSAVER_STATE_ON;
            Trace(blanked_ ? "The screen is blanked" : "The screen is no longer blanked");
        }
        // Any event counts as a possible change; Update decides whether anything is hidden now.
        changes = true;
        // xcb allocates each event with malloc, and the caller frees it.
        std::free(event);
    }
    if (changes) update_.start();
}

std::vector<WindowAbove> X11CoverWatch::WindowsAbove(const std::set<xcb_window_t>& ownTopLevels) {
    std::vector<WindowAbove> above;
    std::set<xcb_window_t> excluded = ownTopLevels;
    const xcb_atom_t hiddenState = desktop_.Atom("_NET_WM_STATE_HIDDEN");
    const xcb_atom_t fullScreen = desktop_.Atom("_NET_WM_STATE_FULLSCREEN");
    const xcb_atom_t maximisedVertically = desktop_.Atom("_NET_WM_STATE_MAXIMIZED_VERT");
    const xcb_atom_t maximisedHorizontally = desktop_.Atom("_NET_WM_STATE_MAXIMIZED_HORZ");
    for (const xcb_window_t client : desktop_.ClientWindows()) {
        // insert().second is true only the first time a client is seen, so each client is
        // subscribed once.
        if (watchedClients_.insert(client).second) {
            // A client's state changes (full screen, maximised) come as property changes.
            const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_change_window_attributes(desktop_.Connection(), client, XCB_CW_EVENT_MASK, &events);
        }
        const xcb_window_t topLevel = desktop_.TopLevelOf(client);
        // Our own windows and desktop-type windows cannot hide ours. Their top-levels go into
        // excluded so that the root-children loop skips those frames too.
        if (ownTopLevels.count(topLevel) || desktop_.IsDesktopWindow(client)) {
            excluded.insert(topLevel);
            continue;
        }
        const std::vector<xcb_atom_t> states = desktop_.AtomList(client, "_NET_WM_STATE");
        const auto has = [&states](xcb_atom_t state) { return std::find(states.begin(), states.end(), state) != states.end(); };
        // Vertical maximisation alone is not enough: only full screen, or maximised both ways,
        // counts.
        const bool fills = has(fullScreen) || (has(maximisedVertically) && has(maximisedHorizontally));
        if (!fills || has(hiddenState) || !desktop_.IsViewable(client)) continue;
        // RootRect is empty when the window vanished between queries, and such a window is
        // skipped.
        if (const auto rect = desktop_.RootRect(client)) above.push_back({*rect, true});
    }
    // Every other window on the root window (frames, windows without a window manager, screen
    // lockers' override-redirect windows) hides what it covers whole.
    for (const xcb_window_t child : desktop_.RootChildren()) {
        if (excluded.count(child) || !desktop_.IsViewable(child)) continue;
        if (const auto rect = desktop_.RootRect(child)) above.push_back({*rect, false});
    }
    return above;
}

void X11CoverWatch::Update() {
    // Clients that went are forgotten, so a new window that reuses an id is watched again.
    const std::vector<xcb_window_t> clients = desktop_.ClientWindows();
    std::erase_if(watchedClients_, [&clients](xcb_window_t w) { return std::find(clients.begin(), clients.end(), w) == clients.end(); });

    std::set<xcb_window_t> ownTopLevels;
    // Client lists and root children hold frames, so our windows are compared by their top-levels.
    for (const auto& [window, hidden] : hidden_) ownTopLevels.insert(desktop_.TopLevelOf(window));
    const std::vector<WindowAbove> above = WindowsAbove(ownTopLevels);
    bool changed = false;
    for (auto& [window, hidden] : hidden_) {
        const std::optional<QRect> rect = desktop_.RootRect(window);
        // Blanking hides every window. A window whose geometry cannot be read counts as visible
        // unless the screen is blanked.
        const bool now = blanked_ || (rect && tidepane::IsHidden(*rect, above));
        changed = changed || now != hidden;
        hidden = now;
    }
    // Sends the property subscriptions that WindowsAbove made for new clients.
    xcb_flush(desktop_.Connection());
    // Events that came while the answers were read wait in the queue, not on the socket.
    ReadEvents();
    // Called only after every entry is updated, so IsHidden answers with the new states.
    if (changed) changed_();
}

}  // namespace tidepane
