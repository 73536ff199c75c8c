/*
 * Reads a picture file through the regular-file reader within a byte limit, refuses a JPEG with
 * too many scans before any decoding, and decodes accepted bytes with Qt under an allocation
 * limit.
 */
#include "platform/PictureFile.h"

#include <QBuffer>
#include <QImageReader>

#include "base/JpegScans.h"

namespace tidepane {

std::string PictureWorkRefusal(std::string_view bytes) {
    if (IsJpeg(bytes) && CountJpegScans(bytes, kMaxJpegScans) > kMaxJpegScans) {
        return "it is a JPEG of more than " + std::to_string(kMaxJpegScans) + " scans";
    }
    return {};
}

PictureFile ReadPictureFile(const std::string& path, std::size_t maxBytes) {
    // The refusal is only looked for when the read succeeded; after a failed read it stays empty.
    PictureFile picture{ReadRegularFile(path, maxBytes), {}};
    if (picture.read.ok()) {
        if (const std::string why = PictureWorkRefusal(picture.read.bytes); !why.empty()) {
            picture.refusal = path + " is not decoded: " + why;
        }
    }
    return picture;
}

QImage DecodePictureFile(const std::string& path, std::size_t maxBytes, int allocationLimitMegabytes) {
    const PictureFile file = ReadPictureFile(path, maxBytes);
    if (!file.ok()) return {};
    // fromRawData wraps the bytes without copying them; they live in file until the function
    // returns.
    QByteArray bytes = QByteArray::fromRawData(file.read.bytes.data(), static_cast<qsizetype>(file.read.bytes.size()));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(allocationLimitMegabytes);
    return reader.read();
}

}  // namespace tidepane
