#pragma once
// The settings window keeps every stored coordinate in twips of its designed layout; the view
// maps them onto however large the widgets are on screen.

namespace tidepane {

inline constexpr int kTwipsPerPixel = 15;

// The path editor's picture frame at zoom 1; point strings are in twips of this frame.
inline constexpr int kPictureFrameWidthTwips = 4995;
inline constexpr int kPictureFrameHeightTwips = 3735;

// Twips to pixels of the designed layout, rounded to the nearest pixel (halves to even).
int TwipsToPixels(double twips);
// Pixels of the designed layout to twips.
constexpr int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

}  // namespace tidepane
