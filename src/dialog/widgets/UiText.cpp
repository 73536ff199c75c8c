#include "dialog/widgets/UiText.h"

#include "settings/texts/Texts.h"

namespace tidepane {

QString UiText(std::int32_t number) {
    std::string text = GetText(number);
    if (text.empty() && CurrentLanguage() == kLanguageItalian) {
        // The table answers in the current language only: borrow English for one lookup.
        SetLanguage(kLanguageEnglish);
        text = GetText(number);
        SetLanguage(kLanguageItalian);
    }
    return QString::fromStdString(text);
}

}  // namespace tidepane
