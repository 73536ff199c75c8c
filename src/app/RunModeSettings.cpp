#include "app/RunModeSettings.h"

#include "base/NumberConventions.h"
#include "settings/store/RegistryFunctions.h"
#include "settings/program/SettingsProg.h"

#include <algorithm>
#include <string_view>

namespace tidepane {

namespace {

int ReadPixels(std::string_view name, int whenMissing) {
    const std::string text = ReadRegistryValue(kSettingsKeyPath, name);
    if (text.empty()) return whenMissing;
    return ToInt32(NumberOf(text)).value_or(whenMissing);
}

}  // namespace

RunModeSettings ReadRunModeSettings() {
    RunModeSettings settings;
    settings.applicationMode =
        nearest(NumberOf(ReadRegistryValue(kSettingsKeyPath, "ModeApplication"))) != 0;
    settings.window = QRect(ReadPixels("PosX", 50), ReadPixels("PosY", 50), ReadPixels("PosW", 540),
                            ReadPixels("PosH", 380));
    return settings;
}

QRect KeepOnScreens(const QRect& place, const std::vector<QRect>& screens) {
    if (screens.empty()) return place;
    QRect extent;
    int largestWidth = 0;
    int largestHeight = 0;
    for (const QRect& screen : screens) {
        extent = extent.united(screen);
        largestWidth = std::max(largestWidth, screen.width());
        largestHeight = std::max(largestHeight, screen.height());
    }
    const int width = std::clamp(place.width(), 1, std::max(1, std::min(extent.width(), 2 * largestWidth)));
    const int height = std::clamp(place.height(), 1, std::max(1, std::min(extent.height(), 2 * largestHeight)));
    const int left = std::clamp(place.x(), extent.left(), std::max(extent.left(), extent.right() + 1 - width));
    const int top = std::clamp(place.y(), extent.top(), std::max(extent.top(), extent.bottom() + 1 - height));
    return {left, top, width, height};
}

}  // namespace tidepane
