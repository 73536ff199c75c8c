#pragma once
// Data files compiled into the program (see cmake/EmbedResource.cmake): the text tables of
// the three languages and the skin palettes, each as the file's UTF-8 bytes.

#include <string_view>

namespace tidepane::embedded {

std::string_view GermanTexts();
std::string_view EnglishTexts();
std::string_view ItalianTexts();
std::string_view SkinPalettes();

}  // namespace tidepane::embedded
