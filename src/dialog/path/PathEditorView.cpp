/*
 * Draws a PathEditorModel's picture frame and turns mouse and keys into model calls. Each paint
 * builds a PathViewTransform from the widget size. It paints the background image, fetched again
 * from the background source whenever the device-pixel size it needs changes, and then the path
 * areas and handles. A press records what it hit in press_ and its picture position in anchor_.
 * Moves drag the handle or grab the picture; the release completes the handle, opens a context
 * menu or applies the tool. Changes the page's controls show go out through modelChanged, and
 * model notices through noticeRaised.
 */
#include "dialog/path/PathEditorView.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <utility>

#include "dialog/path/PathEditorIcons.h"
#include "dialog/widgets/Twips.h"

namespace tidepane {

namespace {

// The background is painted for at most this many device pixels along its longer side; the
// painter scales it up beyond that at high zoom.
constexpr int kMaxPictureSide = 4096;

// Hatch and handle colour of the current path; other paths get white hatching and the palette's
// button colour.
const QColor kCurrentPathColour(0, 0, 255);

}  // namespace

PathEditorView::PathEditorView(PathEditorModel& model, QWidget* parent)
    : QWidget(parent),
      model_(model),
      removePointMenu_(new QMenu(this)),
      addPointMenu_(new QMenu(this)) {
    // Mouse tracking makes mouseMoveEvent run with no button down, so the cursor follows the tool
    // and the handles.
    setMouseTracking(true);
    // Strong focus lets arrow keys and Delete reach keyPressEvent; focus also decides whether the
    // selected point's dotted ring is drawn.
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills the whole rect first, so Qt need not clear the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Each menu holds exactly one action, which SetMenuCaptions reaches through actions().front().
    // Remove acts on the point pressed when the menu opened.
    connect(removePointMenu_->addAction(QString()), &QAction::triggered, this, [this] {
        Notify(model_.RemovePressedPoint());
        Changed();
    });
    // menuPosition_ was stored in picture twips at the right-button release that opened this menu.
    connect(addPointMenu_->addAction(QString()), &QAction::triggered, this, [this] {
        Notify(model_.AddPoint(menuPosition_));
        Changed();
    });
}

void PathEditorView::SetBackgroundSource(PathBackgroundSource source) {
    background_ = std::move(source);
    // An invalid size never equals PictureSize(), so the next paint fetches from the new source.
    pictureSize_ = QSize();
    update();
}

void PathEditorView::RepaintBackground(bool quiet) {
    FetchBackground(quiet);
    update();
}

void PathEditorView::FetchBackground(bool quiet) {
    pictureSize_ = PictureSize();
    // With no source or an empty size the image is null and PaintBackgroundPicture draws nothing.
    picture_ = background_ && !pictureSize_.isEmpty() ? background_(pictureSize_, quiet) : QImage();
}

QSize PathEditorView::PictureSize() const {
    // Scale() maps picture twips to widget pixels and the pixel ratio turns that into device
    // pixels.
    const double scale = Transform().Scale() * devicePixelRatioF();
    const QSize size(static_cast<int>(model_.Viewport().PictureWidth() * scale),
                     static_cast<int>(model_.Viewport().PictureHeight() * scale));
    if (size.width() <= kMaxPictureSide && size.height() <= kMaxPictureSide) return size;
    // Example: 10000 by 5000 device pixels exceeds 4096, so 4096 by 2048 is fetched and the
    // painter stretches it to the full target.
    return size.scaled(kMaxPictureSide, kMaxPictureSide, Qt::KeepAspectRatio);
}

void PathEditorView::SetTool(PathTool tool) {
    tool_ = tool;
    // Refreshes the cursor at the current mouse position, so a tool change shows without moving
    // the mouse.
    UpdateCursor(mapFromGlobal(QCursor::pos()));
}

void PathEditorView::SetMenuCaptions(const QString& removePoint, const QString& addPoint) {
    removePointMenu_->actions().front()->setText(removePoint);
    addPointMenu_->actions().front()->setText(addPoint);
}

// Rebuilt from the widget size on every call, so a resize needs no stored state.
PathViewTransform PathEditorView::Transform() const { return PathViewTransform(width(), height()); }

bool PathEditorView::HandleAt(WidgetPoint point, int& path, int& index) const {
    const PathViewTransform transform = Transform();
    if (!transform.InFrame(point)) return false;
    // Walks paths and handles backwards, the reverse of PaintPaths' drawing order, so the handle
    // drawn on top wins. Paths whose handles are hidden never hit; right and bottom edges are
    // exclusive.
    for (int n = kAreaCount - 1; n >= 0; --n) {
        if (!model_.HandlesShown(n)) continue;
        const PathHandles& handles = model_.Path(n);
        for (int k = handles.Count() - 1; k >= 0; --k) {
            const HandleRect rect = OnScreen(handles.Handles[static_cast<std::size_t>(k)], transform);
            if (point.X >= rect.Left && point.X < rect.Left + rect.Size && point.Y >= rect.Top &&
                point.Y < rect.Top + rect.Size) {
                path = n;
                index = k;
                return true;
            }
        }
    }
    return false;
}

QSize PathEditorView::sizeHint() const {
    // Twice the frame's twips in pixels; the minimum below is the frame at one pixel per
    // pixel-converted twip.
    return {2 * TwipsToPixels(kPictureFrameWidthTwips), 2 * TwipsToPixels(kPictureFrameHeightTwips)};
}

QSize PathEditorView::minimumSizeHint() const {
    return {TwipsToPixels(kPictureFrameWidthTwips), TwipsToPixels(kPictureFrameHeightTwips)};
}

// A handle is never smaller on screen than its specified size in pixels.
PathEditorView::HandleRect PathEditorView::OnScreen(const PathHandle& handle, const PathViewTransform& transform) const {
    const WidgetPoint centre = transform.ToWidget({handle.CentreX(), handle.CentreY()}, model_.Viewport());
    // handle.Size / kTwipsPerPixel is the zoom-independent floor; at high zoom the scaled size
    // takes over.
    const double size = std::max(handle.Size * transform.Scale(), handle.Size / kTwipsPerPixel);
    // The square is centred on the transformed point, so it grows evenly around the path point.
    return {centre.X - size / 2, centre.Y - size / 2, size};
}

PicturePoint PathEditorView::PictureAt(const QPointF& position) const {
    // Inverse transform: every model call gets picture twips, never widget pixels.
    return Transform().ToPicture({position.x(), position.y()}, model_.Viewport());
}

void PathEditorView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const PathViewTransform transform = Transform();
    const QRectF frame(transform.FrameLeft(), transform.FrameTop(), transform.FrameWidth(), transform.FrameHeight());
    // Clipping keeps a zoomed picture and its paths inside the frame; outside it only the window
    // colour shows.
    painter.setClipRect(frame);
    painter.fillRect(frame, Qt::white);
    PaintBackgroundPicture(painter, transform);
    PaintPaths(painter, transform);
}

void PathEditorView::PaintBackgroundPicture(QPainter& painter, const PathViewTransform& transform) {
    // Checked on every paint, so zoom, resize and pixel-ratio changes refetch; quiet, so a picture
    // that fails to load is not reported on each repaint.
    if (pictureSize_ != PictureSize()) FetchBackground(true);
    if (picture_.isNull()) return;
    const WidgetPoint corner = transform.ToWidget({0.0, 0.0}, model_.Viewport());
    // The target spans the whole picture at the current scale, so a capped image is stretched with
    // smooth filtering.
    const QRectF target(corner.X, corner.Y, model_.Viewport().PictureWidth() * transform.Scale(),
                        model_.Viewport().PictureHeight() * transform.Scale());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture_);
}

// Areas with a downward hatch (blue for the current path, white for the others) under all
// handles; handles blue for the current path, button face for the others, black-framed.
void PathEditorView::PaintPaths(QPainter& painter, const PathViewTransform& transform) const {
    // Outlines and handle frames draw as hard one-pixel lines.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int n = 0; n < kAreaCount; ++n) {
        const PathHandles& path = model_.Path(n);
        // An area needs at least two handles; areas draw in path order, so later paths cover
        // earlier ones.
        if (!model_.AreaShown(n) || path.Count() < 2) continue;
        QPolygonF outline;
        for (const PathHandle& handle : path.Handles) {
            const WidgetPoint centre = transform.ToWidget({handle.CentreX(), handle.CentreY()}, model_.Viewport());
            outline << QPointF(centre.X, centre.Y);
        }
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(QBrush(n == model_.CurrentPath() ? kCurrentPathColour : QColor(Qt::white), Qt::FDiagPattern));
        // Winding fill matches the rule IsInShape uses, so the hatched region is the region a
        // click selects.
        painter.drawPolygon(outline, Qt::WindingFill);
    }
    // A second pass puts every handle above every area.
    for (int n = 0; n < kAreaCount; ++n) {
        if (!model_.HandlesShown(n)) continue;
        const QColor back = n == model_.CurrentPath() ? kCurrentPathColour : palette().color(QPalette::Button);
        const PathHandles& path = model_.Path(n);
        for (int k = 0; k < path.Count(); ++k) {
            const HandleRect rect = OnScreen(path.Handles[static_cast<std::size_t>(k)], transform);
            const QRectF square(rect.Left, rect.Top, rect.Size, rect.Size);
            painter.fillRect(square, back);
            painter.setPen(QPen(Qt::black, 1));
            painter.setBrush(Qt::NoBrush);
            // Inset by half a pixel so the one-pixel pen lies on pixel centres inside the filled
            // square.
            painter.drawRect(square.adjusted(0.5, 0.5, -0.5, -0.5));
            // The dotted ring sits 2.5 pixels outside the pressed point of the current path, only
            // while the view has focus; the focus events repaint for it.
            if (hasFocus() && model_.HasSelectedPoint() && n == model_.CurrentPath() && k == model_.PressedPoint()) {
                painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
                painter.drawRect(square.adjusted(-2.5, -2.5, 2.5, 2.5));
            }
        }
    }
}

void PathEditorView::mousePressEvent(QMouseEvent* event) {
    // Reset first, so a press outside the frame leaves move and release doing nothing.
    press_ = Press::None;
    const QPointF position = event->position();
    if (!Transform().InFrame({position.x(), position.y()})) return;
    anchor_ = PictureAt(position);
    int path = 0;
    int index = 0;
    if (HandleAt({position.x(), position.y()}, path, index)) {
        // A handle press is reported at once through Changed; a picture press waits for move or
        // release.
        model_.PressHandle(path, index);
        press_ = Press::Handle;
        Changed();
        return;
    }
    press_ = Press::Picture;
    UpdateCursor(position);
}

void PathEditorView::mouseMoveEvent(QMouseEvent* event) {
    const QPointF position = event->position();
    if (event->buttons() & Qt::LeftButton) {
        if (press_ == Press::Handle) {
            // The handle follows the mouse with only a repaint; the controls hear of it at the
            // release.
            model_.DragPressedHandle(PictureAt(position));
            update();
            return;
        }
        // The anchor stays at the press position while the model drags; Changed fires only when
        // the model reports that the view moved.
        if (press_ == Press::Picture && tool_ == PathTool::Grab && model_.DragHand(anchor_, PictureAt(position))) {
            Changed();
        }
    }
    UpdateCursor(position);
}

// The release completes the click on a handle wherever the mouse is, so a drag that ended
// off the handle (held at the picture's edge) is stored too.
void PathEditorView::mouseReleaseEvent(QMouseEvent* event) {
    // press_ is cleared before anything else, so the closing UpdateCursor sees no press and shows
    // the open hand for Grab.
    const Press press = std::exchange(press_, Press::None);
    const QPointF position = event->position();
    if (press == Press::Handle) {
        if (event->button() == Qt::LeftButton) {
            model_.ReleasePressedHandle();
            Changed();
        } else if (event->button() == Qt::RightButton) {
            // The handle is already pressed, so the menu's action removes exactly this point.
            removePointMenu_->popup(mapToGlobal(position.toPoint()));
        }
        return;
    }
    // A picture release outside the frame is ignored.
    if (press != Press::Picture || !Transform().InFrame({position.x(), position.y()})) return;
    if (event->button() == Qt::RightButton) {
        setCursor(Qt::ArrowCursor);
        // Kept for the add action, which runs later when the menu item is chosen.
        menuPosition_ = PictureAt(position);
        addPointMenu_->popup(mapToGlobal(position.toPoint()));
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    switch (tool_) {
        case PathTool::None: model_.SelectAreaAt(PictureAt(position)); break;
        // The zoom tools zoom at the press position, not the release position.
        case PathTool::ZoomUp: model_.MagnifyAt(anchor_); break;
        case PathTool::ZoomDown: model_.ReduceAt(anchor_); break;
        // Grab did its work during the moves; Changed still runs so the controls show the final
        // scroll.
        case PathTool::Grab: break;
    }
    Changed();
    UpdateCursor(position);
}

void PathEditorView::keyPressEvent(QKeyEvent* event) {
    int dx = 0;
    int dy = 0;
    switch (event->key()) {
        case Qt::Key_Left: dx = -1; break;
        case Qt::Key_Right: dx = 1; break;
        case Qt::Key_Up: dy = -1; break;
        case Qt::Key_Down: dy = 1; break;
        case Qt::Key_Delete:
            // Delete acts only with a selected point; otherwise the key falls through to QWidget.
            if (!model_.HasSelectedPoint()) break;
            Notify(model_.RemovePressedPoint());
            Changed();
            return;
        default: break;
    }
    // A nudge the model refuses also passes the key on, so arrow navigation keeps working
    // elsewhere.
    if ((dx != 0 || dy != 0) && model_.NudgeSelectedPoint(dx, dy)) {
        Changed();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PathEditorView::focusInEvent(QFocusEvent* event) {
    // Repaints to show the dotted ring of the selected point.
    update();
    QWidget::focusInEvent(event);
}

void PathEditorView::focusOutEvent(QFocusEvent* event) {
    // Repaints to hide that ring.
    update();
    QWidget::focusOutEvent(event);
}

void PathEditorView::UpdateCursor(const QPointF& position) {
    int path = 0;
    int index = 0;
    const WidgetPoint point{position.x(), position.y()};
    // Outside the frame and over any handle the arrow shows whatever the tool.
    if (!Transform().InFrame(point) || HandleAt(point, path, index)) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    switch (tool_) {
        case PathTool::None: setCursor(Qt::ArrowCursor); break;
        case PathTool::ZoomUp: setCursor(MagnifierCursor(true)); break;
        case PathTool::ZoomDown: setCursor(MagnifierCursor(false)); break;
        // Closed hand only while a picture press is held.
        case PathTool::Grab: setCursor(press_ == Press::Picture ? Qt::ClosedHandCursor : Qt::OpenHandCursor); break;
    }
}

void PathEditorView::Changed() {
    update();
    // The page refreshes its controls on this signal.
    emit modelChanged();
}

void PathEditorView::Notify(PathEditorNotice notice) {
    // None is dropped, so listeners only get notices to show.
    if (notice != PathEditorNotice::None) emit noticeRaised(notice);
}

}  // namespace tidepane
