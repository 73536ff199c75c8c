#pragma once
// The text page's miniature of the screen: the motif's picture with both text lines drawn at
// their start and their end points, in their font, colour and opacity there. The engine's text
// animation draws them, on a canvas as wide as the screen, so the lines keep their size
// relative to the picture; the result is scaled to the miniature.

#include <QImage>
#include <QSize>

#include <functional>

#include "settings/motif/SettingsMotiveText.h"

namespace tidepane {

// The motif's background painted for a canvas of this size; null when there is none.
using CanvasBackground = std::function<QImage(QSize canvas)>;

// The canvas the lines are laid out on: the screen's width and the position grid's proportions.
QSize TextPreviewCanvas(int screenWidth);

QImage DrawTextLinesPreview(const clssettingsMotiveText& texts, int frameRate, QSize canvas,
                            const CanvasBackground& background, QSize target);

}  // namespace tidepane
