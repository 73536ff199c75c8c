/*
 * Checks that WallpaperOption starts from the switch's state and hands each click straight to the
 * switch. When the switch refuses, the option puts the check mark back and shows one message that
 * carries the refusal text.
 */
#include "dialog/window/WallpaperOption.h"
#include "settings/texts/Texts.h"
#include "dialog/FakePrompts.h"

#include <gtest/gtest.h>

#include <vector>

namespace tidepane {
namespace {

// Remembers what it was asked; refuses with `refusal` when that is set.
class FakeSwitch final : public WallpaperSwitch {
public:
    bool IsOn() const override { return on; }
    // Every request is logged before the refusal check, so a refused change still shows up in
    // asked.
    Status SetOn(bool value) override {
        asked.push_back(value);
        if (!refusal.empty()) return Failure{refusal};
        on = value;
        return {};
    }
    bool on = false;
    std::string refusal;
    std::vector<bool> asked;
};

TEST(WallpaperOptionTest, ShowsTheStateAndSwitchesAtOnceUndoingARefusal) {
    // The expected label and the opening of the message below are the German texts.
    SetLanguage(kLanguageGerman);
    FakeSwitch wallpaper;
    wallpaper.on = true;
    testing::FakePrompts prompts;
    WallpaperOption option(wallpaper, prompts);
    EXPECT_TRUE(option.isChecked()) << "a wallpaper that is on";
    EXPECT_EQ(option.text(), QStringLiteral("Als Desktop-Hintergrund verwenden"));

    option.click();
    EXPECT_FALSE(option.isChecked());
    EXPECT_FALSE(wallpaper.on);

    wallpaper.refusal = "/home/x/.config/autostart: Permission denied";
    option.click();
    EXPECT_FALSE(option.isChecked()) << "the refused change is undone";
    // The first click asked for off, and the refused second click asked for on, so the switch and
    // the box both stay off.
    EXPECT_EQ(wallpaper.asked, (std::vector<bool>{false, true}));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.contains(QStringLiteral("Permission denied")));
    EXPECT_TRUE(prompts.messages[0].text.startsWith(QStringLiteral("Der Desktop-Hintergrund")));
}

}  // namespace
}  // namespace tidepane
