/*
 * Loads a background picture once per path, copies its pixels into a Qt image, and stretches that
 * image into a target, keeping the stretched result until the size or offset changes. Paint calls
 * Load first, and a new load drops the stretched copy. A picture that fails to load gives a
 * crossed-out placeholder instead.
 */
#include "dialog/pages/BackgroundPainter.h"

#include <QPainter>

#include "engine/PictureLoading.h"

#include <cstring>

namespace tidepane {

namespace {

QImage ImageOf(const PixelArray& pixels) {
    QImage image(pixels.Width(), pixels.Height(), QImage::Format_RGB32);
    if (image.isNull()) return image;
    // The image and the pixel array each have their own row starts, so rows are copied one at a
    // time, Stride bytes each.
    for (int y = 0; y < pixels.Height(); ++y) std::memcpy(image.scanLine(y), pixels.Row(y), pixels.Stride());
    return image;
}

}  // namespace

PictureProblem BackgroundPainter::Load(const std::string& picturePath) {
    // The same non-empty path keeps the loaded picture. picturePath_ is set only after a load
    // gives an image, so repaints don't reload it.
    if (!picturePath_.empty() && picturePath == picturePath_) return PictureProblem::None;
    PixelArray pixels;
    PictureProblem problem = LoadPictureFile(graphics_, picturePath, pixels);
    picture_ = problem == PictureProblem::None ? ImageOf(pixels) : QImage();
    // A load that reports success but yields a null image, as QImage does when it cannot allocate,
    // is reported as TooLarge.
    if (picture_.isNull() && problem == PictureProblem::None) problem = PictureProblem::TooLarge;
    // Every real load drops the stretched copy, because it may show another picture.
    scaled_ = QImage();
    // A picture that failed is tried again next time: the file may have been repaired.
    picturePath_ = picture_.isNull() ? std::string() : picturePath;
    return problem;
}

QImage CrossedOutPicture(QSize size, qreal devicePixelRatio) {
    // expandedTo keeps the image at least 1x1, so the diagonals have pixels to cover.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, devicePixelRatio));
    painter.drawLine(0, 0, image.width() - 1, image.height() - 1);
    painter.drawLine(0, image.height() - 1, image.width() - 1, 0);
    painter.end();
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

PaintedBackground BackgroundPainter::Paint(const std::string& picturePath, QSize targetSize,
                                           QPoint offset, qreal devicePixelRatio) {
    // An empty path or target returns a default result with a null image, so the caller keeps what
    // it shows.
    if (picturePath.empty() || targetSize.isEmpty()) return {};
    if (const PictureProblem problem = Load(picturePath); problem != PictureProblem::None) {
        return {CrossedOutPicture(targetSize, devicePixelRatio), false, problem};
    }
    // Rebuilds only when there is no copy or the size or offset changed. Load has already cleared
    // scaled_ after a fresh load.
    if (scaled_.isNull() || targetSize != scaledSize_ || offset != scaledOffset_) {
        scaled_ = QImage(targetSize, QImage::Format_RGB32);
        scaled_.fill(Qt::black);
        QPainter painter(&scaled_);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The picture is stretched to the whole target and then drawn shifted by offset. An offset
        // of (10, 0) therefore leaves a 10-pixel black strip at the left, and the right edge is
        // cut off.
        painter.drawImage(QRect(offset, targetSize),
                          picture_.scaled(targetSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        scaledSize_ = targetSize;
        scaledOffset_ = offset;
    }
    QImage image = scaled_;
    image.setDevicePixelRatio(devicePixelRatio);
    return {image, true};
}

}  // namespace tidepane
