/*
 * Finds the user's language: the stored "Language" when one exists, otherwise the system locale's
 * first UI language mapped to German, Italian or English. It can also write that locale language
 * to the store once.
 */
#include "settings/program/UserLanguage.h"

#include "base/NumberConventions.h"
#include "settings/store/RegistryFunctions.h"
#include "settings/program/SettingsProg.h"
#include "settings/texts/Texts.h"

#include <QLocale>
#include <QString>

#include <string>

namespace tidepane {

std::int32_t LanguageOfLocale(std::string_view localeName) {
    const QLocale locale(QString::fromUtf8(localeName.data(), static_cast<qsizetype>(localeName.size())));
    switch (locale.language()) {
    case QLocale::German: return kLanguageGerman;
    case QLocale::Italian: return kLanguageItalian;
    default: return kLanguageEnglish;
    }
}

namespace {

std::int32_t SystemLanguage() {
    // The first language the user wants to read, as the locale settings give it.
    const QStringList languages = QLocale::system().uiLanguages();
    return LanguageOfLocale(languages.isEmpty() ? std::string() : languages.front().toStdString());
}

}  // namespace

std::int32_t UserLanguage() {
    const std::string stored = ReadRegistryValue(kSettingsKeyPath, "Language");
    // Only an empty stored text counts as unset, and any other text goes through
    // LanguageOfSetting.
    return stored.empty() ? SystemLanguage() : LanguageOfSetting(stored);
}

Status StoreLanguageIfMissing() {
    // A value that is already stored is left as it is, so a chosen language is never overwritten.
    if (!ReadRegistryValue(kSettingsKeyPath, "Language").empty()) return {};
    return WriteRegistryValue(kSettingsKeyPath, "Language", DecimalText(SystemLanguage()));
}

}  // namespace tidepane
