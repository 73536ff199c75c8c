#pragma once
// Reading picture files that may come from anywhere (news slots, backgrounds, the slide show,
// the file prompt's preview) before they are decoded: only a regular file, never more bytes
// than the decoder takes, and never a picture whose decoding would take more than a moment
// (see JpegScans.h); the refusal says why, in words.

#include <QImage>

#include <string>
#include <string_view>

#include "base/RegularFile.h"

namespace tidepane {

struct PictureFile {
    FileBytes read;       // read.problem and read.reason when the file cannot be read
    std::string refusal;  // why the bytes are not decoded; "" when they may be

    bool ok() const { return read.ok() && refusal.empty(); }
};

// Why bytes of this file are not decoded; "" when they may be.
std::string PictureWorkRefusal(std::string_view bytes);

PictureFile ReadPictureFile(const std::string& path, std::size_t maxBytes);

// The decoded picture, with the decoder's memory bounded; a null image when the file is
// refused, unreadable or no picture.
QImage DecodePictureFile(const std::string& path, std::size_t maxBytes, int allocationLimitMegabytes);

}  // namespace tidepane
