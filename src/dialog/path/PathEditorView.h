#pragma once
// The path editor's picture frame: draws the background and the paths of a PathEditorModel at
// any widget size and turns mouse and keys into the model's operations. Mouse positions pass
// through the inverse view transform first, so every rule sees picture twips.

#include <QImage>
#include <QWidget>

#include <functional>

#include "dialog/path/PathEditorModel.h"
#include "dialog/path/PathViewTransform.h"

class QMenu;

namespace tidepane {

// The background picture painted for a size in device pixels; quiet false lets the painter
// report a picture it cannot load.
using PathBackgroundSource = std::function<QImage(QSize size, bool quiet)>;

// The tool buttons OptZoomUp, OptGrab and OptZoomDn, or none.
enum class PathTool { None, ZoomUp, Grab, ZoomDown };

class PathEditorView : public QWidget {
    Q_OBJECT
public:
    explicit PathEditorView(PathEditorModel& model, QWidget* parent = nullptr);

    void SetBackgroundSource(PathBackgroundSource source);
    // Paints the background afresh (after a new picture or a deleted path).
    void RepaintBackground(bool quiet);
    void SetTool(PathTool tool);
    PathTool Tool() const { return tool_; }
    // Captions of the context menus "Punkt entfernen" and "Punkt hinzufügen".
    void SetMenuCaptions(const QString& removePoint, const QString& addPoint);

    PathViewTransform Transform() const;
    // The handle under a widget point, topmost first: false when there is none.
    bool HandleAt(WidgetPoint point, int& path, int& index) const;
    // The context menus (specified as mnuShape and mnuShape2).
    QMenu* RemovePointMenu() const { return removePointMenu_; }
    QMenu* AddPointMenu() const { return addPointMenu_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The model changed in a way the surrounding controls show (current path, zoom, scroll).
    void modelChanged();
    void noticeRaised(tidepane::PathEditorNotice notice);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct HandleRect {
        double Left, Top, Size;
    };
    HandleRect OnScreen(const PathHandle& handle, const PathViewTransform& transform) const;
    PicturePoint PictureAt(const QPointF& position) const;
    // The background painted for the picture's current size.
    void FetchBackground(bool quiet);
    // Device pixels of the whole picture at the current zoom and widget size.
    QSize PictureSize() const;
    void PaintBackgroundPicture(QPainter& painter, const PathViewTransform& transform);
    void PaintPaths(QPainter& painter, const PathViewTransform& transform) const;
    void UpdateCursor(const QPointF& position);
    void Changed();
    void Notify(PathEditorNotice notice);

    PathEditorModel& model_;
    PathBackgroundSource background_;
    QImage picture_;  // the background painted for pictureSize_
    QSize pictureSize_;
    PathTool tool_ = PathTool::None;
    // What the mouse button went down on inside the frame.
    enum class Press { None, Handle, Picture };
    Press press_ = Press::None;
    PicturePoint anchor_;        // press position, picture twips
    PicturePoint menuPosition_;  // where "Punkt hinzufügen" inserts
    QMenu* removePointMenu_;
    QMenu* addPointMenu_;
};

}  // namespace tidepane
