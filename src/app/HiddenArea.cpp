/*
 * Checks each window above against the area and stops at the first that hides it, so an empty list
 * hides nothing.
 */
#include "app/HiddenArea.h"

#include <algorithm>

namespace tidepane {

bool IsHidden(const QRect& area, const std::vector<WindowAbove>& windows) {
    return std::any_of(windows.begin(), windows.end(), [&area](const WindowAbove& window) {
        return window.rect.contains(area) || (window.fillsMonitor && area.contains(window.rect.center()));
    });
}

}  // namespace tidepane
