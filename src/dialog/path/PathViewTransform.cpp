/*
 * Converts between widget pixels and picture twips for the path editor. The constructor fixes one
 * scale and the offsets that centre the frame in the widget. ToWidget adds the viewport's picture
 * offset and then scales, and ToPicture undoes both steps and rounds to whole twips.
 */
#include "dialog/path/PathViewTransform.h"

#include <algorithm>
#include "base/NumberConventions.h"
#include "dialog/widgets/Twips.h"

namespace tidepane {

PathViewTransform::PathViewTransform(double widgetWidth, double widgetHeight)
    : scale_(std::max(0.0, std::min(widgetWidth / kPictureFrameWidthTwips, widgetHeight / kPictureFrameHeightTwips))),
      left_((widgetWidth - FrameWidth()) / 2),
      top_((widgetHeight - FrameHeight()) / 2) {}

double PathViewTransform::FrameWidth() const { return kPictureFrameWidthTwips * scale_; }
double PathViewTransform::FrameHeight() const { return kPictureFrameHeightTwips * scale_; }

bool PathViewTransform::InFrame(WidgetPoint point) const {
    // The test is half-open, so the right and bottom edges lie outside the frame.
    return point.X >= left_ && point.X < left_ + FrameWidth() && point.Y >= top_ && point.Y < top_ + FrameHeight();
}

WidgetPoint PathViewTransform::ToWidget(PicturePoint point, const PathViewport& viewport) const {
    return {left_ + (point.X + viewport.PictureLeft()) * scale_, top_ + (point.Y + viewport.PictureTop()) * scale_};
}

PicturePoint PathViewTransform::ToPicture(WidgetPoint point, const PathViewport& viewport) const {
    // With zero scale the division has no answer, so the origin is returned.
    if (scale_ <= 0.0) return {};
    return {nearest((point.X - left_) / scale_ - viewport.PictureLeft()),
            nearest((point.Y - top_) / scale_ - viewport.PictureTop())};
}

}  // namespace tidepane
