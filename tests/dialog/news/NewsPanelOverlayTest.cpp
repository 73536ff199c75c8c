// The waiting overlay's picture: a still of what lies behind it with the frame picture over
// it, white see-through.

#include "dialog/news/NewsPanelOverlay.h"

#include <QPalette>

#include <gtest/gtest.h>

#include "dialog/FakePrompts.h"

namespace tidepane {
namespace {

// A 2x2 rectangle of the source, starting at source column 1, is drawn at destination (2, 0). Red
// at source (1,0) lands at (2,0). White at (2,0) and (1,1) shows the background at (3,0) and
// (2,1). The pixel at (2,1), which differs from white by one in red, is drawn as it is at (3,1).
TEST(NewsPanelOverlayTest, DrawTransparentLeavesOutTheTransparentColour) {
    QImage background(4, 2, QImage::Format_RGB32);
    background.fill(qRgb(10, 20, 30));
    QImage source(3, 2, QImage::Format_RGB32);
    source.fill(qRgb(255, 255, 255));
    source.setPixel(1, 0, qRgb(200, 0, 0));
    source.setPixel(2, 1, qRgb(254, 255, 255));
    QImage destination(4, 2, QImage::Format_RGB32);
    // The destination starts black, so any pixel outside the drawn rectangle shows whether it was
    // touched.
    destination.fill(qRgb(0, 0, 0));

    DrawTransparent(destination, background, source, QRect(1, 0, 2, 2), QPoint(2, 0), qRgb(255, 255, 255));

    EXPECT_EQ(destination.pixel(0, 0), qRgb(0, 0, 0)) << "outside the rectangle nothing changes";
    EXPECT_EQ(destination.pixel(2, 0), qRgb(200, 0, 0));
    EXPECT_EQ(destination.pixel(3, 0), qRgb(10, 20, 30)) << "white shows the background";
    EXPECT_EQ(destination.pixel(2, 1), qRgb(10, 20, 30));
    EXPECT_EQ(destination.pixel(3, 1), qRgb(254, 255, 255)) << "only exactly the transparent colour";
}

// A blue target sits inside a green window, and the overlay is white except for one dark pixel.
// The still must show that dark pixel, and the green window wherever the overlay is white, instead
// of the target's own blue.
TEST(NewsPanelOverlayTest, CaptureBehindShowsTheWindowThroughTheWhiteOfTheOverlay) {
    QWidget window;
    window.resize(200, 100);
    window.setAutoFillBackground(true);
    window.setPalette(QPalette(QColor(0, 128, 0)));
    QWidget target(&window);
    target.setGeometry(50, 20, 60, 40);
    target.setAutoFillBackground(true);
    target.setPalette(QPalette(QColor(0, 0, 255)));
    window.show();
    QImage overlay(60, 40, QImage::Format_RGB32);
    overlay.fill(qRgb(255, 255, 255));
    overlay.setPixel(0, 0, qRgb(30, 30, 30));

    testing::FakePrompts prompts;
    const QImage still = CaptureBehind(target, overlay, prompts);

    ASSERT_EQ(still.size(), QSize(60, 40));
    EXPECT_EQ(still.pixel(0, 0), qRgb(30, 30, 30));
    EXPECT_EQ(still.pixel(30, 20), qRgb(0, 128, 0)) << "the window behind, not the target itself";
    // The target is visible again after the capture.
    EXPECT_TRUE(target.isVisible());
    EXPECT_TRUE(prompts.messages.empty());

    QWidget alone;
    // A widget without a parent window that was never shown gives a null image and exactly one
    // warning message with this text.
    EXPECT_TRUE(CaptureBehind(alone, overlay, prompts).isNull());
    ASSERT_EQ(prompts.messages.size(), 1U);
    EXPECT_EQ(prompts.messages[0].text.toStdString(), "Die Abmessungen des Formulars konnten nicht bestimmt werden.");
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Warning);
}

}  // namespace
}  // namespace tidepane
