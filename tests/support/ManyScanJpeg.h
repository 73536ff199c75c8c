#pragma once
// Progressive JPEG files made by Qt's writer, and a hostile variant: the last refinement scan
// repeated until the file has the wanted number of scans, each of which costs a decoder a
// pass over the whole picture.

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <string>

namespace tidepane::testing {

inline std::string ProgressiveJpeg() {
    QImage image(96, 64, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 2, y * 3, (x + y) % 256));
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(image);
    return buffer.data().toStdString();
}

// A progressive JPEG of (at least) scans scans.
inline std::string ManyScanJpeg(int scans) {
    const std::string jpeg = ProgressiveJpeg();
    const std::string endOfImage = "\xFF\xD9";
    const std::size_t lastScan = jpeg.rfind("\xFF\xDA");
    const std::size_t end = jpeg.rfind(endOfImage);
    std::string many = jpeg.substr(0, end);
    const std::string scan = jpeg.substr(lastScan, end - lastScan);
    for (int i = 0; i < scans; ++i) many += scan;
    return many + endOfImage;
}

}  // namespace tidepane::testing
