/*
 * Draws the text page's miniature. The canvas is as wide as the screen. The background is scaled
 * onto it, or it stays blank. The engine's text animation is set up with the texts and draws one
 * frame at the lines' start points. Each line's start is then moved to its end and a second frame
 * is drawn onto the same pixels, so both positions appear. The result is stretched to the target
 * size.
 */
#include "dialog/pages/TextLinesPreview.h"

#include <limits>

#include "base/NumberConventions.h"
#include "dialog/pages/TextPositionPicture.h"
#include "engine/TextAnimation.h"
#include "platform/QtGraphics.h"

namespace tidepane {

QSize TextPreviewCanvas(int screenWidth) {
    // A width of zero or less becomes 1, so the canvas is never zero wide.
    const int width = std::max(screenWidth, 1);
    return {width, NearestInt(width * TextPosition::kScreenHeight / TextPosition::kPictureWidth)};
}

QImage DrawTextLinesPreview(const clssettingsMotiveText& texts, int frameRate, QSize canvas,
                            const CanvasBackground& background, QSize target) {
    // An empty canvas or target gives a null image.
    if (canvas.isEmpty() || target.isEmpty()) return {};
    // The background callback may be empty or return null; the canvas then keeps the blank pixel
    // array.
    const QImage picture = background ? background(canvas) : QImage();
    PixelArray combine(canvas.width(), canvas.height());
    // scaled without an aspect mode stretches the picture to the canvas exactly.
    if (!picture.isNull()) combine = PixelsOfImage(picture.scaled(canvas));

    QtGraphics graphics;
    TextAnimation animation(graphics);
    animation.Setup(texts, frameRate, canvas.width(), canvas.height());
    // The lines wait where they are placed: first at their start, then at their end.
    for (int k = 0; k < TextAnimation::LineCount; ++k) animation.Line(k).DelayFrames = std::numeric_limits<std::int32_t>::max();
    // The first frame paints each line at its start position and start transparency.
    animation.TextFrame(combine);
    for (int k = 0; k < TextAnimation::LineCount; ++k) {
        TextLineState& line = animation.Line(k);
        // Copying the end values into the start makes the next frame paint each line at its end
        // point, with its end opacity.
        line.StartX = line.EndX;
        line.StartY = line.EndY;
        line.StartTransparency = line.EndTransparency;
    }
    // The text objects are made again from the changed line states before the second frame is
    // drawn onto the same pixels.
    animation.CreateTextObjects();
    animation.TextFrame(combine);
    // The canvas is stretched to the target, so a target of other proportions distorts it.
    return ImageOfPixels(combine).scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace tidepane
