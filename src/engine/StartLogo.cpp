/*
 * Decodes a binary 8-bit greymap into a pixel array, copying each grey byte into blue, green and
 * red, and applies it to the compiled-in logo. HeaderNumber and GreymapPicture share the read
 * position, which each header number advances.
 */
#include "engine/StartLogo.h"

#include <cctype>
#include <cstdint>
#include <optional>

#include "engine/EmbeddedLogo.h"

namespace tidepane {

namespace {

// Reads the next header number of a greymap, passing blanks and "#" comments.
std::optional<int> HeaderNumber(std::string_view bytes, std::size_t& at) {
    while (at < bytes.size()) {
        const auto c = static_cast<unsigned char>(bytes[at]);
        if (c == '#') {
            while (at < bytes.size() && bytes[at] != '\n') ++at;
        } else if (std::isspace(c)) {
            ++at;
        } else {
            break;
        }
    }
    int value = 0;
    bool any = false;
    // Reading stops once the value reaches 100000, so no int overflow: "1234567" yields 123456 and
    // leaves the 7 for the next read.
    while (at < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[at])) && value < 100000) {
        value = value * 10 + (bytes[at] - '0');
        any = true;
        ++at;
    }
    return any ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

PixelArray GreymapPicture(std::string_view bytes) {
    if (bytes.substr(0, 2) != "P5") return {};
    std::size_t at = 2;
    const auto width = HeaderNumber(bytes, at);
    const auto height = HeaderNumber(bytes, at);
    const auto maxValue = HeaderNumber(bytes, at);
    // Only a maximum of 255 is accepted, so each sample is one byte.
    if (!width || !height || maxValue != 255 || at >= bytes.size()) return {};
    ++at;  // the single blank after the header
    const std::size_t count = static_cast<std::size_t>(*width) * static_cast<std::size_t>(*height);
    // Refuses data shorter than width times height; any bytes beyond that are ignored.
    if (bytes.size() - at < count) return {};
    PixelArray picture(*width, *height);
    for (int y = 0; y < *height; ++y) {
        for (int x = 0; x < *width; ++x) {
            const auto grey = static_cast<std::uint8_t>(bytes[at++]);
            std::uint8_t* p = picture.PixelAt(x, y);
            p[ChannelBlue] = p[ChannelGreen] = p[ChannelRed] = grey;
        }
    }
    return picture;
}

PixelArray StartLogoPicture() { return GreymapPicture(embedded::StartLogoPgm()); }

}  // namespace tidepane
