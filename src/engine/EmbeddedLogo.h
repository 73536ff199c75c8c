#pragma once
// The start logo compiled into the program (see cmake/EmbedResource.cmake): the bytes of
// resources/logo/start-logo.pgm.

#include <string_view>

namespace tidepane::embedded {

std::string_view StartLogoPgm();

}  // namespace tidepane::embedded
