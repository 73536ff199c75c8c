/*
 * Builds and shows the waiting overlay's picture. ShowOver has CaptureBehind grab the parent's
 * area under the overlay while the overlay is hidden. It stamps the generated frame picture over
 * that grab, with white as see-through, and the paint handler draws the result under a centred
 * bold label. When the capture fails, a message appears and ShowOver does not show the overlay.
 * The free functions work on plain images apart from the widget.
 */
#include "dialog/news/NewsPanelOverlay.h"

#include <QColor>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include "dialog/widgets/DialogPrompts.h"

namespace tidepane {

void DrawTransparent(QImage& destination, const QImage& background, const QImage& source, QRect sourceRect,
                     QPoint at, QRgb transparent) {
    // Both images become RGB32 so each row can be read as QRgb words. The background copy takes
    // the sprite's size at the target point.
    const QImage sprite = source.copy(sourceRect).convertToFormat(QImage::Format_RGB32);
    QImage work = background.copy(QRect(at, sprite.size())).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < work.height(); ++y) {
        const auto* spriteRow = reinterpret_cast<const QRgb*>(sprite.constScanLine(y));
        auto* workRow = reinterpret_cast<QRgb*>(work.scanLine(y));
        for (int x = 0; x < work.width(); ++x) {
            // Only the colour bits are compared, so the alpha byte does not matter: 0xFFFFFFFF and
            // 0x00FFFFFF both count as white.
            if ((spriteRow[x] & 0xFFFFFF) != (transparent & 0xFFFFFF)) workRow[x] = spriteRow[x];
        }
    }
    QPainter painter(&destination);
    // Source mode writes the pixels as they are instead of blending them with what destination
    // already holds.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(at, work);
}

QImage CaptureBehind(QWidget& target, const QImage& overlay, DialogPrompts& prompts) {
    QWidget* behind = target.parentWidget();
    if (!behind) {
        // German in every language, as the other messages of the screen capture.
        prompts.ShowMessage(&target, QStringLiteral("Die Abmessungen des Formulars konnten nicht bestimmt werden."),
                            MessageIcon::Warning);
        return {};
    }
    const bool wasVisible = target.isVisible();
    // Hiding the overlay during the grab keeps it out of its own picture; its earlier visibility
    // is restored before the result is checked.
    target.hide();
    const QPixmap still = behind->grab(target.geometry());
    target.setVisible(wasVisible);
    if (still.isNull()) {
        prompts.ShowMessage(&target, QStringLiteral("Das Snapshot konnte nicht erstellt werden."), MessageIcon::Warning);
        return {};
    }
    QImage image = still.toImage().convertToFormat(QImage::Format_RGB32);
    // The frame is stretched to the grabbed image's pixel size, which on high-density screens is
    // larger than the widget's logical size.
    const QImage frame = overlay.scaled(image.size());
    // The captured image is both destination and background: white frame pixels keep the captured
    // pixel, and all others replace it.
    DrawTransparent(image, image, frame, frame.rect(), QPoint(0, 0), qRgb(255, 255, 255));
    return image;
}

QImage OverlayFramePicture(QSize size) {
    const QRgb dark = qRgb(20, 28, 48);
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(dark);
    constexpr int kFrameWidth = 4;
    for (int y = kFrameWidth; y < size.height() - kFrameWidth; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        // (x + y) % 2 makes a checkerboard: (5,4) is odd and dark, (4,4) is even and white. A size
        // under 8 pixels skips the loops and leaves everything dark.
        for (int x = kFrameWidth; x < size.width() - kFrameWidth; ++x) row[x] = (x + y) % 2 ? dark : qRgb(255, 255, 255);
    }
    return picture;
}

NewsPanelOverlay::NewsPanelOverlay(QWidget* host, DialogPrompts& prompts)
    : QWidget(host), prompts_(prompts), label_(new QLabel(this)) {
    // Hidden from the start so it does not cover the page until ShowOver succeeds.
    hide();
    label_->setAlignment(Qt::AlignCenter);
    label_->setWordWrap(true);
    // The label has no fill of its own, so its text lies directly on the still picture.
    label_->setAttribute(Qt::WA_TranslucentBackground);
    QFont font = label_->font();
    font.setBold(true);
    label_->setFont(font);
    QPalette palette = label_->palette();
    palette.setColor(QPalette::WindowText, QColor(224, 224, 224));
    label_->setPalette(palette);
}

void NewsPanelOverlay::SetText(const QString& text) {
    label_->setText(text);
    label_->setAccessibleName(text);
    label_->setAccessibleDescription(text);
}

void NewsPanelOverlay::ShowOver(const QString& text) {
    SetText(text);
    // The widget size is multiplied by the device pixel ratio so the frame matches the grab's
    // pixel count.
    still_ = CaptureBehind(*this, OverlayFramePicture((QSizeF(size()) * devicePixelRatioF()).toSize()), prompts_);
    if (still_.isNull()) return;
    show();
    raise();
}

void NewsPanelOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Drawing into rect() scales the device-pixel still back to the widget's logical size.
    painter.drawImage(rect(), still_);
}

// The label covers the whole overlay, so its centred alignment puts the text in the overlay's
// middle.
void NewsPanelOverlay::resizeEvent(QResizeEvent*) { label_->setGeometry(rect()); }

}  // namespace tidepane
