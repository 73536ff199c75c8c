/*
 * Runs EWMH queries and changes on the root window over one xcb connection. Each query sends a
 * request and waits for its reply through Ask, so every call is a round trip. A missing or failed
 * reply becomes an empty list, nullopt, false or XCB_ATOM_NONE rather than an error. Atom names
 * are interned once and cached in atoms_. The writing methods end with Sync, so the server has
 * acted on them before they return.
 */
#include "app/X11Desktop.h"

#include "app/ForeignWindow.h"
#include "app/XcbReply.h"

#include <algorithm>

namespace tidepane {

// Only the first screen is used. root_ stays XCB_NONE without an open connection or a screen, and
// IsOpen reports that.
X11Desktop::X11Desktop(const XConnection& connection) : connection_(connection.Handle()) {
    if (!connection.IsOpen()) return;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    if (screen) root_ = screen->root;
}

xcb_atom_t X11Desktop::Atom(const std::string& name) {
    // A failed lookup is cached as XCB_ATOM_NONE too, so the same name is never asked twice. The 0
    // passed to the intern request lets the server create an atom not yet known.
    if (const auto known = atoms_.find(name); known != atoms_.end()) return known->second;
    const auto reply = Ask<xcb_intern_atom_reply_t>(
        connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(name.size()), name.c_str()),
        xcb_intern_atom_reply);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    atoms_[name] = atom;
    return atom;
}

namespace {

// The 32-bit values of a window property of the given type.
std::vector<std::uint32_t> Values(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                  xcb_atom_t type) {
    const auto reply = Ask<xcb_get_property_reply_t>(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 4096), xcb_get_property_reply);
    // A missing property (type NONE) or one of another type or format gives an empty list.
    if (!reply || reply->format != 32 || reply->type != type) return {};
    const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes: 3 windows give 12 bytes, which are read as 3 values.
    return {data, data + xcb_get_property_value_length(reply.get()) / 4};
}

}  // namespace

bool X11Desktop::WindowManagerRuns() {
    const std::vector<std::uint32_t> check =
        Values(connection_, root_, Atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    // A window manager that ended leaves the property behind: its window must still exist.
    return !check.empty() && RootRect(check.front()).has_value();
}

std::vector<xcb_window_t> X11Desktop::ClientWindows() {
    std::vector<xcb_window_t> clients = Values(connection_, root_, Atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW);
    // An empty stacking list, whether unsupported or with no clients, falls back to the unordered
    // list.
    if (clients.empty()) clients = Values(connection_, root_, Atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
    return clients;
}

std::vector<xcb_atom_t> X11Desktop::AtomList(xcb_window_t window, const std::string& property) {
    return Values(connection_, window, Atom(property), XCB_ATOM_ATOM);
}

bool X11Desktop::IsDesktopWindow(xcb_window_t window) {
    const std::vector<xcb_atom_t> types = AtomList(window, "_NET_WM_WINDOW_TYPE");
    return std::find(types.begin(), types.end(), Atom("_NET_WM_WINDOW_TYPE_DESKTOP")) != types.end();
}

bool X11Desktop::IsViewable(xcb_window_t window) {
    const auto attributes = Ask<xcb_get_window_attributes_reply_t>(
        connection_, xcb_get_window_attributes(connection_, window), xcb_get_window_attributes_reply);
    // A failed reply, for example for a window already gone, counts as not viewable.
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

std::optional<QRect> X11Desktop::RootRect(xcb_window_t window) {
    const auto geometry = Ask<xcb_get_geometry_reply_t>(connection_, xcb_get_geometry(connection_, window),
                                                        xcb_get_geometry_reply);
    if (!geometry) return std::nullopt;
    const auto place = Ask<xcb_translate_coordinates_reply_t>(
        connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), xcb_translate_coordinates_reply);
    if (!place) return std::nullopt;
    return QRect(place->dst_x, place->dst_y, geometry->width, geometry->height);
}

xcb_window_t X11Desktop::TopLevelOf(xcb_window_t window) {
    // Climbs the parents until the parent is the root, bounded at 16 steps. At the limit, or when
    // a query fails, the window reached so far is returned.
    for (int depth = 0; depth < 16; ++depth) {
        const auto tree = Ask<xcb_query_tree_reply_t>(connection_, xcb_query_tree(connection_, window),
                                                      xcb_query_tree_reply);
        if (!tree || tree->parent == root_ || tree->parent == XCB_NONE) return window;
        window = tree->parent;
    }
    return window;
}

std::vector<xcb_window_t> X11Desktop::RootChildren() {
    const auto tree = Ask<xcb_query_tree_reply_t>(connection_, xcb_query_tree(connection_, root_), xcb_query_tree_reply);
    if (!tree) return {};
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    return {children, children + xcb_query_tree_children_length(tree.get())};
}

void X11Desktop::SetAtoms(xcb_window_t window, const std::string& property, const std::vector<std::string>& values) {
    std::vector<xcb_atom_t> atoms;
    for (const std::string& value : values) atoms.push_back(Atom(value));
    // REPLACE drops whatever the property held; each atom is one 32-bit item.
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, Atom(property), XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(atoms.size()), atoms.data());
}

void X11Desktop::MakeDesktopWindow(xcb_window_t window) {
    SetAtoms(window, "_NET_WM_WINDOW_TYPE", {"_NET_WM_WINDOW_TYPE_DESKTOP"});
    SetAtoms(window, "_NET_WM_STATE",
             {"_NET_WM_STATE_BELOW", "_NET_WM_STATE_STICKY", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
    // EWMH reads this value of _NET_WM_DESKTOP as all desktops.
    const std::uint32_t allWorkspaces = 0xFFFFFFFF;
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, Atom("_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL, 32, 1,
                        &allWorkspaces);
    // The round trip makes the server apply the properties before this returns, so a window mapped
    // afterwards already carries them.
    Sync();
}

void X11Desktop::Restack(xcb_window_t window, bool bottom) {
    const std::uint32_t mode = bottom ? XCB_STACK_MODE_BELOW : XCB_STACK_MODE_ABOVE;
    // No sibling is given, so the window moves to the bottom or top of all its siblings.
    xcb_configure_window(connection_, window, XCB_CONFIG_WINDOW_STACK_MODE, &mode);
    Sync();
}

void X11Desktop::Sync() {
    // The server answers requests in order, so waiting for this cheap reply means every earlier
    // request has been processed. The reply itself is discarded and freed by XcbReply.
    Ask<xcb_get_input_focus_reply_t>(connection_, xcb_get_input_focus(connection_), xcb_get_input_focus_reply);
}

}  // namespace tidepane
