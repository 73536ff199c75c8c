#pragma once
// The waiting overlay of the news panel (PictureUpdate): while the daily check runs it shows a
// still image of what lies behind it in its window, dimmed by its frame picture, with the
// label "Bitte warten..." (LabelUpdate) over it.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

class QLabel;

namespace tidepane {
class DialogPrompts;
}

namespace tidepane {

// Puts into destination at (at) the rectangle of source, except its pixels of the colour
// transparent, where background at (at) shows instead. destination and background may be
// the same image.
void DrawTransparent(QImage& destination, const QImage& background, const QImage& source, QRect sourceRect,
                     QPoint at, QRgb transparent);

// What target would show if it were not there (its parent widget, painted without it) with
// overlay drawn over it, white see-through; overlay is stretched to the target's size. Null,
// after a message, when the target has no parent or the parent cannot be painted.
QImage CaptureBehind(QWidget& target, const QImage& overlay, DialogPrompts& prompts);

// The overlay's frame picture (PictureUpdate2): a dark frame and, inside it, every other pixel
// dark and the rest white, so the capture shows through dimmed and the label stays readable.
QImage OverlayFramePicture(QSize size);

class NewsPanelOverlay : public QWidget {
public:
    // Hidden until ShowOver; lies on host (the path editor's tab page).
    NewsPanelOverlay(QWidget* host, DialogPrompts& prompts);

    // Captures what lies behind the overlay's place, shows it there with text, and raises it.
    void ShowOver(const QString& text);
    void SetText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    DialogPrompts& prompts_;
    QImage still_;
    QLabel* label_;  // LabelUpdate
};

}  // namespace tidepane
