#include "platform/QtGraphics.h"

#include <QBuffer>
#include <QColor>
#include <QFontMetricsF>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

#include "base/RegularFile.h"
#include "base/Trace.h"
#include "platform/PictureFile.h"

namespace tidepane {

// QImage::Format_RGB32 holds 0xffRRGGBB words; on a little-endian machine their bytes lie as
// blue, green, red, unused, exactly as in a PixelArray, so both share memory without copying.
static_assert(std::endian::native == std::endian::little);

namespace {

QImage Wrap(PixelArray& pixels) {
    return QImage(pixels.Data(), pixels.Width(), pixels.Height(),
                  static_cast<qsizetype>(pixels.Stride()), QImage::Format_RGB32);
}

QImage Wrap(const PixelArray& pixels) {
    return QImage(pixels.Data(), pixels.Width(), pixels.Height(),
                  static_cast<qsizetype>(pixels.Stride()), QImage::Format_RGB32);
}

// QPainter fills the unused byte of what it draws; our buffers keep it 0.
void ClearUnusedBytes(PixelArray& pixels, const QRect& area) {
    const QRect inside = area.intersected(QRect(0, 0, pixels.Width(), pixels.Height()));
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        std::uint8_t* pixel = pixels.PixelAt(inside.left(), y);
        for (int x = 0; x < inside.width(); ++x, pixel += PixelBytes) pixel[ChannelUnused] = 0;
    }
}

}  // namespace

QImage ImageOfPixels(const PixelArray& pixels) { return Wrap(pixels).copy(); }

PixelArray PixelsOfImage(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    PixelArray pixels(rgb.width(), rgb.height());
    for (int y = 0; y < pixels.Height(); ++y) std::memcpy(pixels.Row(y), rgb.constScanLine(y), pixels.Stride());
    ClearUnusedBytes(pixels, QRect(0, 0, pixels.Width(), pixels.Height()));
    return pixels;
}

namespace {

long long PixelCount(const PixelArray& pixels) {
    return static_cast<long long>(pixels.Width()) * pixels.Height();
}

PictureProblem ProblemOf(QImageReader::ImageReaderError error) {
    return error == QImageReader::FileNotFoundError ? PictureProblem::Missing
           : error == QImageReader::DeviceError     ? PictureProblem::Unreadable
                                                    : PictureProblem::NotAPicture;
}

// The problem of a file that cannot be read.
PictureProblem ProblemOf(FileProblem problem) {
    switch (problem) {
    case FileProblem::None: return PictureProblem::None;
    case FileProblem::Missing: return PictureProblem::Missing;
    case FileProblem::TooLarge: return PictureProblem::TooLarge;
    case FileProblem::NotAFile:
    case FileProblem::AccessDenied:
    case FileProblem::NotReadable: break;
    }
    return PictureProblem::Unreadable;
}

// The picture's pixels over black: premultiplied colour is exactly a pixel drawn on black.
PictureProblem CopyOverBlack(QImage& image, PixelArray& picture) {
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                            : QImage::Format_RGB32);
    if (image.isNull()) return PictureProblem::TooLarge;
    picture.Resize(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        std::memcpy(picture.Row(y), image.constScanLine(y), picture.Stride());
    }
    ClearUnusedBytes(picture, QRect(0, 0, picture.Width(), picture.Height()));
    return PictureProblem::None;
}

}  // namespace

PictureProblem QtGraphics::LoadPicture(const std::filesystem::path& file, PixelArray& picture) {
    picture.Resize(0, 0);
    // Read through the file helper: never a FIFO or a device, never more than the decoder
    // would take, never a picture that would keep the decoder busy, and the name is used as
    // the bytes the file system gave.
    const PictureFile read = ReadPictureFile(file.string(), static_cast<std::size_t>(DecodeLimitMegabytes) * kMegabyte);
    if (!read.read.ok()) return ProblemOf(read.read.problem);
    if (!read.refusal.empty()) {
        Trace(read.refusal);
        return PictureProblem::TooMuchWork;
    }
    QByteArray bytes = QByteArray::fromRawData(read.read.bytes.data(), static_cast<qsizetype>(read.read.bytes.size()));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(DecodeLimitMegabytes);
    const QSize size = reader.size();  // from the file's header, before decoding
    if (size.isValid() && size.isEmpty()) return PictureProblem::NotAPicture;
    bool tooLarge = false;
    if (size.isValid()) {
        const double pixels = static_cast<double>(size.width()) * size.height();
        if (pixels > static_cast<double>(MaxPicturePixels)) {
            tooLarge = true;
            const double factor = std::sqrt(static_cast<double>(MaxPicturePixels) / pixels);
            reader.setScaledSize(QSize(std::max(1, static_cast<int>(size.width() * factor)),
                                       std::max(1, static_cast<int>(size.height() * factor))));
        }
    }
    try {
        // A decoder that makes 32-bit RGB of the size the header gave (JPEG does) writes straight
        // into the picture's own pixels; anything else is copied over black afterwards.
        const QSize decoded = tooLarge ? reader.scaledSize() : size;
        if (decoded.isValid()) picture.Resize(decoded.width(), decoded.height());
        QImage image = Wrap(picture);
        if (!reader.read(&image) || image.isNull()) {
            picture.Release();
            return tooLarge ? PictureProblem::TooLarge : ProblemOf(reader.error());
        }
        if (image.constBits() == picture.Data() && image.format() == QImage::Format_RGB32) {
            ClearUnusedBytes(picture, QRect(0, 0, picture.Width(), picture.Height()));
            return PictureProblem::None;
        }
        return CopyOverBlack(image, picture);
    } catch (const std::bad_alloc&) {
        picture.Release();
        return PictureProblem::TooLarge;
    }
}

void QtGraphics::DrawScaled(const PixelArray& source, PixelArray& destination, int x, int y, int width,
                            int height) {
    if (source.IsEmpty() || destination.IsEmpty() || width <= 0 || height <= 0) return;
    const QRect target(x, y, width, height);
    const QRect drawn = target.intersected(QRect(0, 0, destination.Width(), destination.Height()));
    if (drawn.isEmpty()) return;

    const QImage sourceImage = Wrap(source);
    QImage destinationImage = Wrap(destination);
    QPainter painter(&destinationImage);
    // QImage::scaled averages properly when shrinking; it is used whenever the scaled copy
    // takes no more memory than the pictures already do. A far larger target is drawn
    // straight, with bilinear filtering, so it costs no memory of its own.
    if (static_cast<long long>(width) * height <=
        std::max(PixelCount(source), PixelCount(destination))) {
        const QImage scaled =
            sourceImage.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (scaled.isNull()) return;  // no memory for the copy: the destination keeps its content
        painter.drawImage(target.topLeft(), scaled);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, sourceImage);
    }
    painter.end();
    ClearUnusedBytes(destination, drawn);
}

const QFont& QtGraphics::FontFor(const TextFont& font, bool antiAliased) {
    const auto cached = std::find_if(fonts_.begin(), fonts_.end(), [&](const CachedFont& entry) {
        return entry.Font == font && entry.AntiAliased == antiAliased;
    });
    if (cached != fonts_.end()) return cached->Qt;
    constexpr std::size_t CachedFonts = 8;
    if (fonts_.size() >= CachedFonts) fonts_.erase(fonts_.begin());

    QFont qfont(QString::fromStdString(font.FaceName));
    if (font.Height != 0) qfont.setPixelSize(std::abs(font.Height));
    qfont.setWeight(static_cast<QFont::Weight>(std::clamp(font.Weight, 1, 1000)));
    qfont.setItalic(font.Italic);
    qfont.setUnderline(font.Underline);
    qfont.setStrikeOut(font.StrikeOut);
    qfont.setStyleStrategy(antiAliased ? QFont::PreferAntialias : QFont::NoAntialias);
    fonts_.push_back({font, antiAliased, qfont});
    return fonts_.back().Qt;
}

TextSize QtGraphics::MeasureText(const TextFont& font, std::string_view text) {
    QString measured = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    while (measured.endsWith(u' ')) measured.chop(1);
    if (measured.isEmpty()) return {};
    const QFontMetricsF metrics(FontFor(font, true));
    return {static_cast<float>(metrics.horizontalAdvance(measured)),
            static_cast<float>(metrics.height())};
}

void QtGraphics::DrawText(PixelArray& target, int x, int y, const TextFont& font,
                          std::string_view text, std::uint32_t colour, int alpha,
                          bool antiAlias) {
    if (target.IsEmpty() || text.empty() || alpha <= 0) return;
    const QFont& qfont = FontFor(font, antiAlias);
    const QColor pen(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                     static_cast<int>((colour >> 16) & 0xFF), std::min(alpha, 255));

    QImage image = Wrap(target);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, antiAlias);
    painter.setRenderHint(QPainter::Antialiasing, antiAlias);
    painter.setFont(qfont);
    painter.setPen(pen);
    const QFontMetricsF metrics(qfont);
    painter.drawText(QPointF(x, y + metrics.ascent()),
                     QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    painter.end();
    ClearUnusedBytes(target, QRect(0, 0, target.Width(), target.Height()));
}

}  // namespace tidepane
