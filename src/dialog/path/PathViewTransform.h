#pragma once
// Maps the path editor's frame (4995 x 3735 twips) onto a widget of any size: the frame keeps
// its shape, fills as much of the widget as fits and sits in its middle. Mouse positions go
// back through the inverse onto whole picture twips before any editing rule sees them, so the
// stored point strings do not depend on the widget's size.

#include "dialog/path/PathViewport.h"

namespace tidepane {

struct WidgetPoint {
    double X = 0.0;
    double Y = 0.0;
};

class PathViewTransform {
public:
    PathViewTransform(double widgetWidth, double widgetHeight);

    double Scale() const { return scale_; }  // widget pixels per twip
    // The frame's rectangle in widget pixels.
    double FrameLeft() const { return left_; }
    double FrameTop() const { return top_; }
    double FrameWidth() const;
    double FrameHeight() const;
    bool InFrame(WidgetPoint point) const;

    // Picture twips at the viewport's placement to widget pixels, and back onto whole twips.
    WidgetPoint ToWidget(PicturePoint point, const PathViewport& viewport) const;
    PicturePoint ToPicture(WidgetPoint point, const PathViewport& viewport) const;

private:
    double scale_ = 1.0;
    double left_ = 0.0;
    double top_ = 0.0;
};

}  // namespace tidepane
