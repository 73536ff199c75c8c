/*
 * Checks how ReadRunModeSettings turns the stored ModeApplication and PosX, PosY, PosW and PosH
 * values into an application-mode flag and a window rectangle. With nothing stored, it gives full
 * screen and a 540 by 380 window at 50,50.
 */
#include "app/RunModeSettings.h"
#include "settings/store/RegistryFunctions.h"
#include "settings/program/SettingsProg.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

namespace tidepane {
namespace {

TEST(RunModeSettingsTest, NothingStoredMeansFullScreenAndTheDefaultWindow) {
    testing::TestHome home;
    const RunModeSettings settings = ReadRunModeSettings();
    EXPECT_FALSE(settings.applicationMode);
    EXPECT_EQ(settings.window, QRect(50, 50, 540, 380));
}

TEST(RunModeSettingsTest, StoredValuesByTheLeadingNumberRule) {
    const struct {
        const char* mode;
        bool applicationMode;
    } modes[] = {{"1", true}, {"0", false}, {"-1", true}, {"0.4", false}, {"0.6", true},
                 {"0.5", false}, {"abc", false}, {"2x", true}, {"1e99", true}};
    for (const auto& m : modes) {
        // A fresh TestHome for each mode, so one case's stored value cannot leak into the next.
        testing::TestHome home;
        ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, "ModeApplication", m.mode));
        EXPECT_EQ(ReadRunModeSettings().applicationMode, m.applicationMode) << m.mode;
    }

    testing::TestHome home;
    ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, "PosX", "120"));
    ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, "PosY", "-20"));
    ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, "PosW", "800.6"));
    ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, "PosH", "abc"));
    // 800.6 rounds up to 801, and abc as the height gives 0, not the default 380.
    EXPECT_EQ(ReadRunModeSettings().window, QRect(120, -20, 801, 0))
        << "a stored value that is no number reads 0, only a missing one takes the default";
}

}  // namespace
}  // namespace tidepane
