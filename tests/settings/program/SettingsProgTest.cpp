/*
 * Checks how clsSettingsProg::LoadSettings fills its members from the values under
 * kSettingsKeyPath. It covers which members fall back to a default when nothing is stored and
 * which keep what they held. It also covers how stored text becomes numbers and flags, and how the
 * language, slide-show and transition-colour members are derived. Each case creates its own
 * TestHome and, where needed, stores values through Store. It then loads into a fresh record and
 * compares members, and the tests expect the settings key to start empty in a new home.
 */
#include "settings/program/SettingsProg.h"

#include "settings/store/RegistryFunctions.h"
#include "settings/texts/Texts.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace tidepane {
namespace {

using testing::TestHome;

// The name goes into the failure message so a failing write identifies its case.
void Store(std::string_view name, std::string_view text) {
    ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, name, text)) << name;
}

// SetLanguage(0) first, so the German result shows that LoadSettings chose the language rather
// than keeping an earlier one.
TEST(SettingsProg, EmptyRegistryGivesTheDefaults) {
    TestHome home;
    SetLanguage(0);
    clsSettingsProg settings;
    settings.LoadSettings("ignored.mtp");

    EXPECT_EQ(CurrentLanguage(), kLanguageGerman);
    EXPECT_EQ(settings.m_Skin, 0);
    EXPECT_EQ(settings.m_ModeApplication, 0);
    EXPECT_EQ(settings.m_PosX, 50);
    EXPECT_EQ(settings.m_PosY, 50);
    EXPECT_EQ(settings.m_PosW, 540);
    EXPECT_EQ(settings.m_PosH, 380);
    EXPECT_TRUE(settings.m_Resizable);
    EXPECT_EQ(settings.m_BackgroundImage, "");
    EXPECT_TRUE(settings.m_MaximizeBackground);
    EXPECT_EQ(settings.m_ColorBackground, 0);
    EXPECT_EQ(settings.m_SizeBackground, 100);
    EXPECT_EQ(settings.m_RestartSec, 0);
    EXPECT_FALSE(settings.m_UseTransitionColor);
    EXPECT_EQ(settings.m_ColorTransition, 0);
    EXPECT_FALSE(settings.m_ChangeBackground);
    EXPECT_TRUE(settings.m_RandomizeBackground);
    EXPECT_FALSE(settings.m_SortBackground);
    EXPECT_EQ(settings.m_BackgroundSound, "");
    EXPECT_FALSE(settings.m_LoopSound);
    EXPECT_FALSE(settings.m_ShowFPS);
    EXPECT_EQ(settings.m_PathPointSize, 0);
}

// Every member starts from a non-default value, so each expectation tells whether the load wrote a
// default or left the member alone.
TEST(SettingsProg, MissingValuesGiveDefaultsOrKeepWhatTheRecordHeld) {
    TestHome home;
    clsSettingsProg settings;
    settings.m_Skin = 3;
    settings.m_PosW = 999;
    settings.m_Resizable = false;
    settings.m_SizeBackground = 60;
    settings.m_ShowFPS = true;
    settings.m_PathPointSize = 1;
    settings.m_UseTransitionColor = true;
    settings.m_ColorTransition = 77;
    settings.m_ModeApplication = 1;
    settings.m_BackgroundImage = "/pictures/lake.jpg";
    settings.m_ColorBackground = 255;
    settings.m_RestartSec = 120;
    settings.m_BackgroundSound = "/music/waves.mp3";
    settings.m_LoopSound = true;
    settings.m_SortBackground = true;
    settings.LoadSettings();

    // Values with a default take it.
    EXPECT_EQ(settings.m_Skin, 0);
    EXPECT_EQ(settings.m_PosW, 540);
    EXPECT_TRUE(settings.m_Resizable);
    EXPECT_EQ(settings.m_SizeBackground, 100);
    EXPECT_FALSE(settings.m_ShowFPS);
    EXPECT_EQ(settings.m_PathPointSize, 0);
    EXPECT_FALSE(settings.m_UseTransitionColor);
    EXPECT_EQ(settings.m_ColorTransition, 0);
    // The others stay as they were.
    EXPECT_EQ(settings.m_ModeApplication, 1);
    EXPECT_EQ(settings.m_BackgroundImage, "/pictures/lake.jpg");
    EXPECT_EQ(settings.m_ColorBackground, 255);
    EXPECT_EQ(settings.m_RestartSec, 120);
    EXPECT_EQ(settings.m_BackgroundSound, "/music/waves.mp3");
    EXPECT_TRUE(settings.m_LoopSound);
    EXPECT_TRUE(settings.m_SortBackground);  // slide show off keeps the order switch
}

// Each case stores one value as text and reads one member back as long long, so one table covers
// integers, colours and flags. The cases show rounding to nearest with halves to even: 800.6 gives
// 801, 800.5 gives 800. Text stops at a comma, and non-numbers give 0.
TEST(SettingsProg, StoredValuesAreConverted) {
    using Member = std::function<long long(const clsSettingsProg&)>;
    // Members used by several cases are named once; the others use an inline lambda.
    const Member posW = [](const clsSettingsProg& s) { return s.m_PosW; };
    const Member colorBackground = [](const clsSettingsProg& s) { return s.m_ColorBackground; };
    const Member pathPointSize = [](const clsSettingsProg& s) { return s.m_PathPointSize; };
    const struct {
        const char* name;
        const char* text;
        Member member;
        long long expected;
    } cases[] = {
        {"PosW", "800.6", posW, 801},
        {"PosW", "800,6", posW, 800},  // the number stops at the comma
        {"PosW", "800.5", posW, 800},  // halves go to the even neighbour
        {"PosW", "abc", posW, 0},
        {"PosW", "70000", posW, 123},  // out of range: kept
        {"PosX", "-20", [](const auto& s) { return s.m_PosX; }, -20},
        {"PosH", "600", [](const auto& s) { return s.m_PosH; }, 600},
        {"Skin", "4", [](const auto& s) { return s.m_Skin; }, 4},
        {"ModeApplication", "1", [](const auto& s) { return s.m_ModeApplication; }, 1},
        {"SizeBackground", "75", [](const auto& s) { return s.m_SizeBackground; }, 75},
        {"RestartSec", "30", [](const auto& s) { return s.m_RestartSec; }, 30},
        {"ColorBackground", "16777215", colorBackground, 16777215},
        {"ColorBackground", "3000000000", colorBackground, 123},  // out of range: kept
        {"Resizable", "0", [](const auto& s) { return s.m_Resizable; }, 0},
        {"MaximizeBackground", "0", [](const auto& s) { return s.m_MaximizeBackground; }, 0},
        {"ShowFPS", "2", [](const auto& s) { return s.m_ShowFPS; }, 1},
        {"LoopSound", "1", [](const auto& s) { return s.m_LoopSound; }, 1},
        {"LoopSound", "0", [](const auto& s) { return s.m_LoopSound; }, 0},
        {"PathPointSize", "1", pathPointSize, 1},
        {"PathPointSize", "1.0", pathPointSize, 1},
        {"PathPointSize", "1.4", pathPointSize, 0},
        {"PathPointSize", "2", pathPointSize, 0},
    };
    // A new TestHome per case leaves only this case's value stored.
    for (const auto& c : cases) {
        TestHome home;
        Store(c.name, c.text);
        clsSettingsProg settings;
        // PosW and ColorBackground start at 123 so the out-of-range cases can show the old value
        // is kept; LoopSound starts true so the stored 0 is seen to apply.
        settings.m_PosW = 123;
        settings.m_ColorBackground = 123;
        settings.m_LoopSound = true;
        settings.LoadSettings();
        EXPECT_EQ(c.member(settings), c.expected) << c.name << " = " << c.text;
    }
}

// Spaces and a semicolon in stored text come back unchanged.
TEST(SettingsProg, TextsAreTakenAsStored) {
    TestHome home;
    Store("BackgroundImage", "/home/anna/Bilder/See am Morgen.jpg");
    Store("BackgroundSound", "/home/anna/Musik/Wellen;1.mp3");
    clsSettingsProg settings;
    settings.LoadSettings();
    EXPECT_EQ(settings.m_BackgroundImage, "/home/anna/Bilder/See am Morgen.jpg");
    EXPECT_EQ(settings.m_BackgroundSound, "/home/anna/Musik/Wellen;1.mp3");
    EXPECT_EQ(settings.m_BackgroundMTP, "");  // never read from the registry
}

// Each stored text is checked twice: through CurrentLanguage and through StoredGermanOrEnglish.
// For 3 the first gives 3 but the second gives 2, and 1.0 counts as 1 while 2.5 and abc fall back
// as unset.
TEST(SettingsProg, LanguageSetsTheCurrentLanguage) {
    const struct {
        const char* stored;
        std::int32_t settingsLanguage;  // the loader: 1, 2 or 3, anything else German
        std::int32_t windowLanguage;    // display and transition window: German or English
    } cases[] = {
        {"", 1, 2}, {"1", 1, 1}, {"2", 2, 2}, {"3", 3, 2}, {"7", 1, 2}, {"0", 1, 2},
        {"2.5", 1, 2}, {"abc", 1, 2}, {"1.0", 1, 1},
    };
    for (const auto& c : cases) {
        TestHome home;
        // An empty entry in the table means the value is not written at all.
        if (*c.stored) Store("Language", c.stored);
        // Resetting the language before each load keeps each case independent of the one before.
        SetLanguage(0);
        clsSettingsProg settings;
        settings.LoadSettings();
        EXPECT_EQ(CurrentLanguage(), c.settingsLanguage) << "Language = " << c.stored;
        EXPECT_EQ(StoredGermanOrEnglish(), c.windowLanguage) << "Language = " << c.stored;
    }
}

// Each combination of SortBackground and RandomizeBackground, including neither stored, decides
// whether the slide show is on.
TEST(SettingsProg, SlideShowIsOnWhenEitherOrderIsStored) {
    const struct {
        const char* sort;
        const char* randomize;
        bool change, sorted, random;
    } cases[] = {
        {"1", "0", true, true, false},
        {"0", "1", true, false, true},
        {"1", "1", true, true, true},
        {"0", "0", false, true, true},  // off: random preselected, sort kept from before
        {"", "", false, true, true},
    };
    for (const auto& c : cases) {
        TestHome home;
        if (*c.sort) Store("SortBackground", c.sort);
        if (*c.randomize) Store("RandomizeBackground", c.randomize);
        clsSettingsProg settings;
        // Starting true lets the off cases show that m_SortBackground keeps what it held.
        settings.m_SortBackground = true;
        settings.LoadSettings();
        EXPECT_EQ(settings.m_ChangeBackground, c.change) << c.sort << "/" << c.randomize;
        EXPECT_EQ(settings.m_SortBackground, c.sorted) << c.sort << "/" << c.randomize;
        EXPECT_EQ(settings.m_RandomizeBackground, c.random) << c.sort << "/" << c.randomize;
    }
}

// A stored ColorTransition, even 0, switches the transition colour on; with nothing stored the
// flag goes off and the colour resets to 0.
TEST(SettingsProg, AStoredTransitionColourIsUsedEvenWhenBlack) {
    const struct {
        const char* stored;
        bool used;
        std::int32_t color;
    } cases[] = {{"0", true, 0}, {"255", true, 255}, {"", false, 0}};
    for (const auto& c : cases) {
        TestHome home;
        if (*c.stored) Store("ColorTransition", c.stored);
        clsSettingsProg settings;
        // Starting from the opposite flag and colour 77 shows that both members are written in
        // every case.
        settings.m_UseTransitionColor = !c.used;
        settings.m_ColorTransition = 77;
        settings.LoadSettings();
        EXPECT_EQ(settings.m_UseTransitionColor, c.used) << c.stored;
        EXPECT_EQ(settings.m_ColorTransition, c.color) << c.stored;
    }
}

}  // namespace
}  // namespace tidepane
