#include "settings/texts/Texts.h"

#include "base/DataFile.h"
#include "settings/texts/EmbeddedResources.h"

#include <charconv>
#include <string_view>
#include <unordered_map>

namespace tidepane {

namespace {

std::int32_t g_CurrentLanguage = 0;

// Resolves the escapes of the data files: \n line break, \t tab, \\ backslash. Any other
// backslash stays as written.
std::string Unescape(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char next = text[i + 1];
            if (next == 'n' || next == 't' || next == '\\') {
                result += next == 'n' ? '\n' : next == 't' ? '\t' : '\\';
                ++i;
                continue;
            }
        }
        result += text[i];
    }
    return result;
}

using TextTable = std::unordered_map<std::int64_t, std::string>;

// The key of text N of a language. Numbers 1 … 999 are the designed texts, 1000 … 9999 this
// program's own; the key keeps them apart, where 1000 × language + N would not.
constexpr std::int32_t kLastTextNumber = 9999;
std::int64_t KeyOf(std::int64_t language, std::int32_t number) { return language * 10000 + number; }

// Adds the lines "N<tab>text" of one language's data file. A line without a text number in
// 1 … 9999 before its first tab is not an entry.
void AddLanguage(TextTable& table, std::int32_t language, std::string_view data) {
    for (const std::string_view line : DataLines(data)) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) continue;
        std::int32_t number = 0;
        const auto [rest, error] = std::from_chars(line.data(), line.data() + tab, number);
        if (error != std::errc{} || rest != line.data() + tab || number < 1 || number > kLastTextNumber) continue;
        table[KeyOf(language, number)] = Unescape(line.substr(tab + 1));
    }
}

const TextTable& Table() {
    static const TextTable table = [] {
        TextTable result;
        AddLanguage(result, kLanguageGerman, embedded::GermanTexts());
        AddLanguage(result, kLanguageEnglish, embedded::EnglishTexts());
        AddLanguage(result, kLanguageItalian, embedded::ItalianTexts());
        return result;
    }();
    return table;
}


}  // namespace

void SetLanguage(std::int32_t language) { g_CurrentLanguage = language; }

std::int32_t CurrentLanguage() { return g_CurrentLanguage; }

std::int32_t TextBase() { return static_cast<std::int32_t>(std::int64_t{g_CurrentLanguage} * 1000); }

std::string GetText(std::int32_t number) {
    if (number < 1 || number > kLastTextNumber) return {};
    const auto& table = Table();
    const auto entry = table.find(KeyOf(g_CurrentLanguage, number));
    return entry == table.end() ? std::string{} : entry->second;
}

}  // namespace tidepane
