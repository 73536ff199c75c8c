#pragma once
// Where the motif's picture and areas land on the canvas. The path editor stores area points
// in twips of its 4995 x 3735-twip picture; here they become canvas pixels of the picture as
// it is drawn, together with the areas' bounding boxes and the box-relative points the scene
// build rasterises.

#include <cstdint>

#include "effects/Scene.h"
#include "settings/motif/SettingsMotive.h"

namespace tidepane {

// Twips per pixel: a constant here, so stored points mean the same on every screen.
inline constexpr double TwipsPerPixel = 15.0;
// The offset between a stored point and the pixel it marks.
inline constexpr double EditorPointOffsetTwips = 60.0 + 75.0 / 2.0;

struct PictureSize {
    int Width = 0;
    int Height = 0;
    bool operator==(const PictureSize&) const = default;
};

// The size at which a pictureWidth x pictureHeight picture is drawn on the canvas: the whole
// canvas when maximize is set, else fitted into the canvas with its proportions and then
// scaled to sizePercent. The picture must have a positive size.
PictureSize FitPicture(int canvasWidth, int canvasHeight, int pictureWidth, int pictureHeight,
                       bool maximize, int sizePercent);

// Sets the drawn size, the centred top-left corner and the point scale factors.
void PlacePicture(Scene& scene, PictureSize drawn);

// The canvas points of every area (AreaPoints) from the motif's point strings and the
// scene's placement; empty points are skipped.
void MapAreaPoints(Scene& scene, const clsSettingsMotive& motive);

// The box of every area with more than one point (AreaBoxes), and the wave-areas and
// all-areas boxes over them. A box that no area qualifies for keeps its values. The all-areas
// box sizes the buffers the areas are rasterised into and the wave's source, so it is kept
// to the part of the areas inside the canvas: areas reaching far beyond the canvas cost no
// more memory than areas that fill it.
void ComputeAreaBoxes(Scene& scene);

// The area points relative to the all-areas box (AreaBoxPoints), one list per area.
void MapAreaBoxPoints(Scene& scene, const clsSettingsMotive& motive);

}  // namespace tidepane
