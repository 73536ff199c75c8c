#include "base/JpegScans.h"

#include <cstdint>

namespace tidepane {

namespace {

constexpr std::uint8_t kMarker = 0xFF;
constexpr std::uint8_t kStartOfImage = 0xD8;
constexpr std::uint8_t kEndOfImage = 0xD9;
constexpr std::uint8_t kStartOfScan = 0xDA;

std::uint8_t ByteAt(std::string_view bytes, std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); }

// Markers that stand alone, without a length: byte stuffing inside scan data, restart markers
// and TEM.
bool IsStandAlone(std::uint8_t code) { return code == 0x00 || code == 0x01 || (code >= 0xD0 && code <= 0xD7); }

}  // namespace

bool IsJpeg(std::string_view bytes) {
    return bytes.size() >= 3 && ByteAt(bytes, 0) == kMarker && ByteAt(bytes, 1) == kStartOfImage &&
           ByteAt(bytes, 2) == kMarker;
}

std::size_t CountJpegScans(std::string_view bytes, std::size_t limit) {
    std::size_t scans = 0;
    std::size_t at = 2;
    // Segments are skipped by their length; the entropy-coded data after a scan's header is
    // walked to the next marker.
    while (at + 1 < bytes.size() && scans <= limit) {
        const std::size_t marker = bytes.find(static_cast<char>(kMarker), at);
        if (marker == std::string_view::npos || marker + 1 >= bytes.size()) break;
        const std::uint8_t code = ByteAt(bytes, marker + 1);
        if (code == kEndOfImage) break;
        if (code == kMarker || IsStandAlone(code)) {
            at = marker + (code == kMarker ? 1 : 2);
            continue;
        }
        if (code == kStartOfScan) ++scans;
        if (marker + 3 >= bytes.size()) break;
        const std::size_t length = (std::size_t{ByteAt(bytes, marker + 2)} << 8) | ByteAt(bytes, marker + 3);
        at = marker + 2 + length;
    }
    return scans;
}

}  // namespace tidepane
