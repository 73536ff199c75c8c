#pragma once
// Zoom and scrolling of the path editor's picture inside its frame. The picture is the frame's
// size times the zoom factor (1 ... 4 in steps of 0.5) and is placed by two scroll bars whose
// maxima are 2 x zoom above zoom 1 and 0 at zoom 1. All positions are twips.

namespace tidepane {

struct PicturePoint {
    double X = 0.0;
    double Y = 0.0;
};

class PathViewport {
public:
    static constexpr double kMinZoom = 1.0;
    static constexpr double kMaxZoom = 4.0;
    static constexpr double kZoomStep = 0.5;

    double Zoom() const { return zoom_; }  // specified as ZoomFactor
    bool ZoomInEnabled() const { return zoomInEnabled_; }
    bool ZoomOutEnabled() const { return zoomOutEnabled_; }

    int HorizontalMaximum() const { return hMax_; }
    int HorizontalValue() const { return hValue_; }
    int VerticalMaximum() const { return vMax_; }
    int VerticalValue() const { return vValue_; }

    double PictureWidth() const;
    double PictureHeight() const;
    // The picture's top-left corner in frame twips (0 or less).
    double PictureLeft() const { return pictureLeft_; }
    double PictureTop() const { return pictureTop_; }
    // The centre of the part of the picture the frame shows, in picture twips.
    PicturePoint VisibleCentre() const;

    // One step of the zoom buttons. Each returns the factor by which every path's handles must
    // be scaled: new zoom / old zoom, or 1 when the zoom stayed at its limit.
    double ZoomIn();
    double ZoomOut();
    // Back to zoom 1 without scroll range, as after choosing a new picture; returns the scale
    // factor for the handles.
    double ResetZoom();

    // The magnifier tools: a zoom step, then both scroll bars placed on the anchor, the press
    // position in picture twips before the step. Return the handles' scale factor.
    double MagnifyAt(PicturePoint anchor);
    double ReduceAt(PicturePoint anchor);
    // The hand tool, with the left button down: scrolls one unit towards the hand when the
    // mouse is more than one unit from the anchor, and moves the anchor there. Both in picture
    // twips. True when the picture moved.
    bool DragHand(PicturePoint& anchor, PicturePoint mouse);

    // A scroll bar moved by the user; values are clamped to 0 ... maximum.
    void ScrollTo(int horizontalValue, int verticalValue);

private:
    void SetMaxima(int maximum);
    void Place();

    double zoom_ = kMinZoom;
    bool zoomInEnabled_ = true;
    bool zoomOutEnabled_ = false;
    int hMax_ = 0;
    int hValue_ = 0;
    int vMax_ = 0;
    int vValue_ = 0;
    double pictureLeft_ = 0.0;
    double pictureTop_ = 0.0;
};

}  // namespace tidepane
