/*
 * Reads the run-mode values from the settings store, falling back to a default for each position
 * value that is missing or unreadable.
 */
#include "app/RunModeSettings.h"

#include "base/NumberConventions.h"
#include "settings/store/RegistryFunctions.h"
#include "settings/program/SettingsProg.h"

#include <string_view>

namespace tidepane {

namespace {

int ReadPixels(std::string_view name, int whenMissing) {
    const std::string text = ReadRegistryValue(kSettingsKeyPath, name);
    if (text.empty()) return whenMissing;
    // Stored text whose leading number does not fit a 32-bit int also takes the default.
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

}  // namespace tidepane
