#pragma once
// Counting the scans of a JPEG before it is decoded. Each scan of a progressive JPEG costs the
// decoder a pass over the whole picture, and a file may repeat a scan without end: a few
// megabytes can keep a decoder busy for minutes. Real pictures have a few dozen scans at most.

#include <cstddef>
#include <string_view>

namespace tidepane {

// More scans than this, and a JPEG is not decoded.
inline constexpr std::size_t kMaxJpegScans = 500;

// Whether bytes start as a JPEG file does.
bool IsJpeg(std::string_view bytes);

// The number of scans (start-of-scan segments) in the JPEG bytes; counting stops after limit.
std::size_t CountJpegScans(std::string_view bytes, std::size_t limit);

}  // namespace tidepane
