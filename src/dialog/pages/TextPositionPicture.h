#pragma once
// The position picture of the text page (specified as PictureMove, 1755 × 1515 twips): a
// miniature of the screen with two 5 × 5 pixel markers, the start point (PointSrc) and the end
// point (PointDest) of the chosen text line, and a white arrow from the one to the other. The
// markers' left and top edges, in pixels of the designed picture, are the line's StartX,
// StartY, endX and EndY. The top 117 × 76 pixels stand for the screen; they show the motif's
// picture with both lines drawn at their start and end points.
//
// Positions are kept in designed pixels; the widget draws them at whatever size it has and
// maps the mouse back before the dragging rule sees it. The arrow keys move the start marker
// by a pixel, with Shift the end marker, within the same bounds as a drag.

#include <QImage>
#include <QPointF>
#include <QWidget>

#include <array>
#include <functional>

namespace tidepane {

namespace TextPosition {
inline constexpr double kPictureWidth = 117;   // pixels
inline constexpr double kPictureHeight = 101;
inline constexpr double kMarkerSize = 5;
inline constexpr double kBottomMargin = 25;    // a marker stays this far above the bottom
inline constexpr double kScreenHeight = kPictureHeight - kBottomMargin;  // the screen's part

// Where dragging puts a marker whose middle follows the mouse (designed pixels), kept inside
// -size / 2 ... width - size / 2 across and -size / 2 ... height - size / 2 - 25 down.
QPointF DraggedMarker(QPointF mouse);
}  // namespace TextPosition

// The motif's picture with the text lines drawn, for a target of this size; null for none.
using TextPreviewSource = std::function<QImage(QSize size)>;

class TextPositionPicture final : public QWidget {
    Q_OBJECT
public:
    enum Marker { Start = 0, End = 1 };

    explicit TextPositionPicture(QWidget* parent = nullptr);

    // A marker's left and top edge in designed pixels.
    QPointF MarkerPosition(Marker marker) const { return markers_[marker]; }
    // Places a marker without raising moved.
    void SetMarkerPosition(Marker marker, QPointF topLeft);

    void SetPreviewSource(TextPreviewSource source);
    // The text lines or the picture changed: the screen's part is drawn afresh.
    void PreviewChanged();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

signals:
    // The user dragged a marker.
    void moved(int marker);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Puts the marker's middle at the point (designed pixels) within the drag's bounds.
    void MoveMarker(int marker, QPointF middle);
    double Scale() const;  // widget pixels per designed pixel
    QPointF Origin() const;
    QPointF ToPicture(QPointF widgetPoint) const;
    QRectF MarkerRect(Marker marker) const;  // in widget pixels

    std::array<QPointF, 2> markers_{};
    int dragged_ = -1;
    TextPreviewSource preview_;
    QImage screen_;  // the screen's part as last drawn
    bool screenStale_ = true;
};

}  // namespace tidepane
