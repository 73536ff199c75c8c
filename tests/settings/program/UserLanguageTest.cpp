/*
 * Checks how the user's language is chosen: LanguageOfLocale maps a locale string to German,
 * Italian or English, and a stored Language value takes precedence over the locale.
 * StoreLanguageIfMissing keeps a stored value as it is and fills an empty one.
 */
#include "settings/program/UserLanguage.h"

#include <gtest/gtest.h>

#include "settings/store/RegistryFunctions.h"
#include "settings/program/SettingsProg.h"
#include "settings/texts/Texts.h"
#include "support/TestHome.h"

namespace tidepane {
namespace {

// Only the leading language code counts; any other language, C and an empty locale give English.
TEST(UserLanguageTest, LocalesGiveGermanItalianOrEnglish) {
    const struct {
        const char* locale;
        std::int32_t language;
    } cases[] = {
        {"de_DE.UTF-8", kLanguageGerman}, {"de_AT", kLanguageGerman},  {"de-CH", kLanguageGerman},
        {"it_IT.UTF-8", kLanguageItalian}, {"it", kLanguageItalian},   {"en_US.UTF-8", kLanguageEnglish},
        {"fr_FR", kLanguageEnglish},      {"C", kLanguageEnglish},      {"", kLanguageEnglish},
    };
    for (const auto& c : cases) EXPECT_EQ(LanguageOfLocale(c.locale), c.language) << c.locale;
}

TEST(UserLanguageTest, AStoredLanguageWins) {
    testing::TestHome home;
    for (const auto& [stored, language] :
         {std::pair{"1", kLanguageGerman}, {"3", kLanguageItalian}, {"2", kLanguageEnglish}, {"9", kLanguageGerman}}) {
        ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, "Language", stored));
        EXPECT_EQ(UserLanguage(), language) << stored;
        EXPECT_TRUE(StoreLanguageIfMissing());
        EXPECT_EQ(ReadRegistryValue(kSettingsKeyPath, "Language"), stored);
    }
    // An empty value counts as missing, so the locale's language is stored in its place as a
    // number.
    ASSERT_TRUE(WriteRegistryValue(kSettingsKeyPath, "Language", ""));
    const std::int32_t fromLocale = UserLanguage();
    EXPECT_TRUE(StoreLanguageIfMissing());
    EXPECT_EQ(ReadRegistryValue(kSettingsKeyPath, "Language"), std::to_string(fromLocale));
}

}  // namespace
}  // namespace tidepane
