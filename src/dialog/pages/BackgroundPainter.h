#pragma once
// The motif's background picture as the editor's pages show it: loaded once and stretched to
// the size of the page's picture, with the last result kept so repainting the same picture
// at the same size costs nothing. A picture that cannot be loaded is shown crossed out.

#include <QImage>
#include <QPoint>
#include <QSize>

#include <string>

#include "platform/QtGraphics.h"

namespace tidepane {

struct PaintedBackground {
    // Null when there is nothing to paint (an empty path or target): the target keeps its
    // content.
    QImage image;
    // False when the picture could not be loaded; image is then the crossed-out target.
    bool loaded = true;
    PictureProblem problem = PictureProblem::None;  // why it was not
};

class BackgroundPainter {
public:
    // The picture at picturePath stretched into a target of targetSize device pixels, its
    // top-left corner at offset; devicePixelRatio is the target screen's scale.
    PaintedBackground Paint(const std::string& picturePath, QSize targetSize, QPoint offset = {},
                            qreal devicePixelRatio = 1.0);
    // Loads the picture (unless it is the one loaded last) and says whether that worked; the
    // next Paint of the same path uses it.
    PictureProblem Load(const std::string& picturePath);

    // The picture as it was loaded last, at its own size; null before the first load.
    const QImage& Picture() const { return picture_; }

private:
    QtGraphics graphics_;
    std::string picturePath_;  // of picture_
    QImage picture_;           // the loaded picture (specified as PictureHelper)
    QSize scaledSize_;         // the key of scaled_ besides the path
    QPoint scaledOffset_;
    QImage scaled_;            // the picture stretched into the target (PictureHelper2)
};

// A target of this size cleared to white with both diagonals drawn in black.
QImage CrossedOutPicture(QSize size, qreal devicePixelRatio = 1.0);

}  // namespace tidepane
