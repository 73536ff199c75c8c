/*
 * Keeps the zoom, the two scroll bars' maxima and values, and the picture offset derived from
 * them. Each operation changes the zoom or the values, calls SetMaxima first where the range
 * changes so the values are trimmed, and then calls Place to recompute the offset. The zoom
 * operations return new zoom / old zoom for scaling the handles.
 */
#include "dialog/path/PathViewport.h"

#include <algorithm>

#include "base/NumberConventions.h"
#include "dialog/widgets/Twips.h"

namespace tidepane {

namespace {

// The scroll value that puts the scaled anchor on the bar: nearest(position / (extent /
// maximum)), within 0 ... maximum.
int ScrollValueFor(double position, double extent, int maximum) {
    // At zoom 2 the width is 9990 and the maximum is 4, so one step is 2497.5 twips. A position of
    // 5000 gives nearest(2.002) = 2.
    const double value = nearest(position / (extent / maximum));
    return static_cast<int>(std::clamp(value, 0.0, static_cast<double>(maximum)));
}

// One scroll unit in twips along an axis with the given picture and frame extents.
double ScrollUnit(double picture, double frame, int maximum) { return (picture - frame) / maximum; }

}  // namespace

double PathViewport::PictureWidth() const { return kPictureFrameWidthTwips * zoom_; }
double PathViewport::PictureHeight() const { return kPictureFrameHeightTwips * zoom_; }

PicturePoint PathViewport::VisibleCentre() const {
    return {-pictureLeft_ + kPictureFrameWidthTwips / 2.0, -pictureTop_ + kPictureFrameHeightTwips / 2.0};
}

double PathViewport::ZoomIn() {
    const double old = zoom_;
    double factor = 1.0;
    zoom_ += kZoomStep;
    // At zoom 4 the step overshoots to 4.5, is clamped back, and the factor stays 1.
    if (zoom_ > kMaxZoom) {
        zoom_ = kMaxZoom;
    } else {
        zoomOutEnabled_ = true;
        if (zoom_ == kMaxZoom) zoomInEnabled_ = false;
        factor = zoom_ / old;
    }
    // The maxima follow the new zoom: zoom 1.5 gives 3.
    SetMaxima(static_cast<int>(2 * zoom_));
    Place();
    return factor;
}

double PathViewport::ZoomOut() {
    const double old = zoom_;
    double factor = 1.0;
    zoom_ -= kZoomStep;
    // Zoom was already 1, so it is clamped back with factor 1.
    if (zoom_ < kMinZoom) {
        zoom_ = kMinZoom;
        SetMaxima(0);
    } else if (zoom_ == kMinZoom) {
        zoomOutEnabled_ = false;
        SetMaxima(0);
        factor = zoom_ / old;
    } else {
        zoomInEnabled_ = true;
        SetMaxima(static_cast<int>(2 * zoom_));
        factor = zoom_ / old;
    }
    Place();
    return factor;
}

// Zoom-in is enabled again too: a reset from zoom 4 would otherwise leave it disabled at 1.
double PathViewport::ResetZoom() {
    // From zoom 3 this gives 1/3.
    const double factor = kMinZoom / zoom_;
    zoom_ = kMinZoom;
    zoomInEnabled_ = true;
    zoomOutEnabled_ = false;
    SetMaxima(0);
    Place();
    return factor;
}

double PathViewport::MagnifyAt(PicturePoint anchor) {
    // At the limit nothing moves, and the scroll values keep their places.
    if (zoom_ >= kMaxZoom) return 1.0;
    const double factor = ZoomIn();
    // Picture positions grow with the zoom, so the anchor is scaled by the factor before it is
    // mapped to a bar value.
    hValue_ = ScrollValueFor(factor * anchor.X, PictureWidth(), hMax_);
    vValue_ = ScrollValueFor(factor * anchor.Y, PictureHeight(), vMax_);
    Place();
    return factor;
}

double PathViewport::ReduceAt(PicturePoint anchor) {
    if (zoom_ <= kMinZoom) return 1.0;
    const double factor = ZoomOut();
    // Without a usable range the values go to 0.
    hValue_ = hMax_ >= 2 ? ScrollValueFor(anchor.X, PictureWidth(), hMax_) : 0;
    vValue_ = vMax_ >= 2 ? ScrollValueFor(anchor.Y, PictureHeight(), vMax_) : 0;
    Place();
    return factor;
}

bool PathViewport::DragHand(PicturePoint& anchor, PicturePoint mouse) {
    // Without zoom or scroll range there is nothing to drag.
    if (zoom_ <= kMinZoom || hMax_ <= 0 || vMax_ <= 0) return false;
    // The picture follows the hand: a hand right of the anchor shows more of the left side.
    const auto follow = [](double& anchorAt, double mouseAt, double unit, int& value, int maximum) {
        // Moves within one unit are ignored and the anchor stays put, so small motions add up
        // until they pass a unit. With a unit of 1248.75, a mouse 1300 twips right of the anchor
        // lowers the value by 1.
        if (mouseAt > anchorAt + unit) {
            value = std::max(value - 1, 0);
        } else if (mouseAt < anchorAt - unit) {
            value = std::min(value + 1, maximum);
        } else {
            return false;
        }
        anchorAt = mouseAt;
        return true;
    };
    const bool horizontal = follow(anchor.X, mouse.X, ScrollUnit(PictureWidth(), kPictureFrameWidthTwips, hMax_),
                                   hValue_, hMax_);
    const bool vertical = follow(anchor.Y, mouse.Y, ScrollUnit(PictureHeight(), kPictureFrameHeightTwips, vMax_),
                                 vValue_, vMax_);
    // Place is skipped when neither axis stepped.
    if (!horizontal && !vertical) return false;
    Place();
    return true;
}

void PathViewport::ScrollTo(int horizontalValue, int verticalValue) {
    hValue_ = std::clamp(horizontalValue, 0, hMax_);
    vValue_ = std::clamp(verticalValue, 0, vMax_);
    Place();
}

void PathViewport::SetMaxima(int maximum) {
    hMax_ = vMax_ = maximum;
    // Values are trimmed so they never exceed a smaller new maximum.
    hValue_ = std::min(hValue_, maximum);
    vValue_ = std::min(vValue_, maximum);
}

void PathViewport::Place() {
    // Without scroll range the picture sits at the frame's origin.
    if (hMax_ <= 0) {
        pictureLeft_ = pictureTop_ = 0.0;
        return;
    }
    // The offset is negative: value 2 at zoom 2 gives -2497.5 twips.
    pictureLeft_ = -ScrollUnit(PictureWidth(), kPictureFrameWidthTwips, hMax_) * hValue_;
    pictureTop_ = vMax_ > 0 ? -ScrollUnit(PictureHeight(), kPictureFrameHeightTwips, vMax_) * vValue_ : 0.0;
}

}  // namespace tidepane
