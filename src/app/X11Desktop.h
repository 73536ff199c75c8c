#pragma once
// The desktop as a window manager that follows the EWMH conventions describes it on the root
// window: whether one runs, its list of client windows in stacking order and their types and
// states; and what makes a window of ours the desktop background (a window of the desktop
// type, below every other window, on all workspaces, skipped by task bars and pagers, never
// focused).

#include <xcb/xcb.h>

#include <QRect>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tidepane {

class XConnection;

class X11Desktop {
public:
    // Works on the connection, which must outlive the object.
    explicit X11Desktop(const XConnection& connection);

    bool IsOpen() const { return root_ != XCB_NONE; }
    xcb_connection_t* Connection() const { return connection_; }
    xcb_window_t Root() const { return root_; }
    xcb_atom_t Atom(const std::string& name);

    // Whether a window manager announces itself (_NET_SUPPORTING_WM_CHECK).
    bool WindowManagerRuns();
    // The managed windows, bottom first (_NET_CLIENT_LIST_STACKING, else _NET_CLIENT_LIST).
    std::vector<xcb_window_t> ClientWindows();
    // The atoms of a window's list property (_NET_WM_STATE, _NET_WM_WINDOW_TYPE).
    std::vector<xcb_atom_t> AtomList(xcb_window_t window, const std::string& property);
    bool IsDesktopWindow(xcb_window_t window);
    // Whether the window is mapped and all its ancestors are (it could be seen).
    bool IsViewable(xcb_window_t window);
    // The window's place on the root window and size; nothing once it is gone.
    std::optional<QRect> RootRect(xcb_window_t window);
    // The child of the root window that holds the window (the window manager's frame), or the
    // window itself.
    xcb_window_t TopLevelOf(xcb_window_t window);
    // The root window's children, bottom first.
    std::vector<xcb_window_t> RootChildren();

    // Marks a window that is not mapped yet as the desktop background: the desktop type, the
    // states below, sticky, skip task bar and pager, and all workspaces.
    void MakeDesktopWindow(xcb_window_t window);
    // Puts the window at the bottom or top of its layer (without a window manager, of all
    // windows).
    void Restack(xcb_window_t window, bool bottom);
    // Waits until the server has carried out every request sent so far.
    void Sync();

private:
    void SetAtoms(xcb_window_t window, const std::string& property, const std::vector<std::string>& values);

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
    std::map<std::string, xcb_atom_t> atoms_;
};

}  // namespace tidepane
