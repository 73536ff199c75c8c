#pragma once
// The picture of an effect tab (specified as PictureBackgroundImagePreview2 ... 6): the motif's
// background at zoom 1, the size of the path editor's frame, with the areas of one effect
// filled in: blue for the current path (or every area when all are marked), white for the
// others, outlined in blue. It keeps the frame's shape at any widget size; a click passes the
// zoom-1 twips it hit to the page.

#include <QImage>
#include <QWidget>

#include <string>
#include <string_view>

#include "dialog/path/PathEditorModel.h"
#include "dialog/path/PathEditorView.h"
#include "dialog/path/PathViewTransform.h"

namespace tidepane {

class EffectTabPicture final : public QWidget {
    Q_OBJECT
public:
    EffectTabPicture(const PathEditorModel& paths, std::string_view effect, QWidget* parent = nullptr);

    void SetBackgroundSource(PathBackgroundSource source);
    // The motif's picture changed: it is painted afresh at the next repaint.
    void ForgetBackground();

    // DoEffectTabShape: repaints the areas of the effect, all of them blue with allMarked, and
    // returns how many there are.
    int DoEffectTabShape(bool allMarked);
    // Areas of the effect among the paths.
    int AreaCount() const;
    bool AllMarked() const { return allMarked_; }

    PathViewTransform Transform() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

signals:
    // The left button was released over the picture at this point (zoom-1 twips).
    void released(tidepane::PicturePoint point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const PathEditorModel& paths_;
    std::string effect_;
    PathBackgroundSource background_;
    QImage picture_;  // the background painted for pictureSize_
    QSize pictureSize_;
    bool allMarked_ = false;
};

}  // namespace tidepane
