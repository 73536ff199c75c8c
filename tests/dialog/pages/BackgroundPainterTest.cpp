/*
 * Checks BackgroundPainter::Paint, which takes a picture path, a target size and an optional
 * offset, and returns an image with a loaded flag. A readable picture is stretched to the target
 * and shifted by the offset. An unreadable one becomes a black cross on white at the target size,
 * and an empty path gives a null image. The painter keeps the picture it last loaded for a path
 * and rescales it without reading the file again.
 */
#include "dialog/pages/BackgroundPainter.h"

#include <QColor>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>

#include "support/TestHome.h"

namespace tidepane {
namespace {

class BackgroundPainterTest : public ::testing::Test {
protected:
    // A picture whose left half is red and right half blue.
    std::string WritePicture(const char* name) {
        // Columns 0 to 19 stay red and columns 20 to 39 turn blue, so after stretching, the left
        // and right ends of any target show the two colours.
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::red);
        for (int y = 0; y < 30; ++y) {
            for (int x = 20; x < 40; ++x) picture.setPixel(x, y, qRgb(0, 0, 255));
        }
        const std::string path = (home.root() / name).string();
        picture.save(QString::fromStdString(path));
        return path;
    }
    testing::TestHome home;
    BackgroundPainter painter;
};

TEST_F(BackgroundPainterTest, StretchesThePictureToTheTarget) {
    const std::string path = WritePicture("lake.png");
    // Stretching 40 columns to 200 is a factor of five: target x 10 comes from picture x 2 (red),
    // and x 190 comes from picture x 38 (blue).
    const PaintedBackground painted = painter.Paint(path, QSize(200, 50));
    ASSERT_TRUE(painted.loaded);
    ASSERT_EQ(painted.image.size(), QSize(200, 50));
    EXPECT_EQ(QColor(painted.image.pixel(10, 25)), QColor(Qt::red));
    EXPECT_EQ(QColor(painted.image.pixel(190, 25)), QColor(Qt::blue));

    // Moving the picture left by 100 puts stretched column 110, which is blue, under target x 10.
    const PaintedBackground shifted = painter.Paint(path, QSize(200, 50), QPoint(-100, 0));
    EXPECT_EQ(QColor(shifted.image.pixel(10, 25)), QColor(Qt::blue)) << "the offset moves the picture";
}

TEST_F(BackgroundPainterTest, ReusesTheLoadedPictureUntilThePathChanges) {
    const std::string path = WritePicture("lake.png");
    painter.Paint(path, QSize(80, 60));
    std::filesystem::remove(path);
    const PaintedBackground again = painter.Paint(path, QSize(120, 90));
    EXPECT_TRUE(again.loaded) << "a new size rescales the picture already loaded";
    EXPECT_EQ(again.image.size(), QSize(120, 90));
}

TEST_F(BackgroundPainterTest, CrossesOutAPictureThatCannotBeLoaded) {
    const std::string notAPicture = (home.root() / "notes.jpg").string();
    ASSERT_TRUE(QFile(QString::fromStdString(notAPicture)).open(QIODevice::WriteOnly));
    for (const std::string& path : {notAPicture, (home.root() / "missing.png").string()}) {
        const PaintedBackground painted = painter.Paint(path, QSize(30, 20));
        EXPECT_FALSE(painted.loaded) << path;
        ASSERT_EQ(painted.image.size(), QSize(30, 20));
        EXPECT_EQ(QColor(painted.image.pixel(0, 0)), QColor(Qt::black)) << "a diagonal starts in the corner";
        EXPECT_EQ(QColor(painted.image.pixel(15, 2)), QColor(Qt::white));
    }
}

TEST_F(BackgroundPainterTest, PaintsNothingWithoutAPicturePath) {
    EXPECT_TRUE(painter.Paint("", QSize(30, 20)).image.isNull());
}

TEST_F(BackgroundPainterTest, ARepairedPictureLoadsOnTheNextPaint) {
    const std::string path = (home.root() / "later.png").string();
    // The failed load is not remembered, so the picture moved into place afterwards is read on the
    // next call.
    EXPECT_FALSE(painter.Paint(path, QSize(30, 20)).loaded);
    std::filesystem::rename(WritePicture("source.png"), path);
    EXPECT_TRUE(painter.Paint(path, QSize(30, 20)).loaded);
}

}  // namespace
}  // namespace tidepane
