#include "app/DisplayTexts.h"

#include "settings/program/SettingsProg.h"
#include "settings/texts/Texts.h"

namespace tidepane {

QString DisplayText(std::int32_t number) { return TextIn(StoredGermanOrEnglish(), number); }

QString TextIn(std::int32_t language, std::int32_t number) {
    // The table answers in the current language only; borrow the language for one lookup and
    // put the program's language back.
    const std::int32_t programLanguage = CurrentLanguage();
    SetLanguage(language);
    const std::string text = GetText(number);
    SetLanguage(programLanguage);
    return QString::fromStdString(text);
}

}  // namespace tidepane
