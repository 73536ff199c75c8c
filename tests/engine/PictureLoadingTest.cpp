// Picture decoding and scaled drawing through the Qt adapter, and the reasons in words.

#include "engine/PictureLoading.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/JpegScans.h"
#include "platform/QtGraphics.h"
#include "settings/texts/Texts.h"
#include "support/ManyScanJpeg.h"

namespace tidepane {
namespace {

// Folder of the fixed test pictures, built from the source directory so the tests find them
// whatever the working directory is.
const std::filesystem::path Pictures =
    std::filesystem::path(TIDEPANE_SOURCE_DIR) / "tests" / "data" / "pictures";

// Channels are held as ints so that EXPECT_NEAR can take differences and failure messages print
// numbers instead of characters.
struct Rgb {
    int Red;
    int Green;
    int Blue;
};

// Reads a pixel through the channel index constants, so the tests do not depend on the byte order
// PixelArray keeps in memory.
Rgb ColourAt(const PixelArray& pixels, int x, int y) {
    const std::uint8_t* p = pixels.PixelAt(x, y);
    return {p[ChannelRed], p[ChannelGreen], p[ChannelBlue]};
}

// Each channel is checked on its own within the tolerance, and every failure is tagged with where,
// so the message names the region of the picture that went wrong.
void ExpectNear(const Rgb& actual, const Rgb& expected, int tolerance, const std::string& where) {
    EXPECT_NEAR(actual.Red, expected.Red, tolerance) << where;
    EXPECT_NEAR(actual.Green, expected.Green, tolerance) << where;
    EXPECT_NEAR(actual.Blue, expected.Blue, tolerance) << where;
}

// Loading and drawing must leave the fourth byte of every pixel cleared; this checks every pixel,
// and an empty array passes.
bool UnusedBytesAreZero(const PixelArray& pixels) {
    for (int y = 0; y < pixels.Height(); ++y) {
        for (int x = 0; x < pixels.Width(); ++x) {
            if (pixels.PixelAt(x, y)[ChannelUnused] != 0) return false;
        }
    }
    return true;
}

// Sets every pixel to one packed colour through SetPixelColour, the same path the drawing tests
// use for their sources.
void Fill(PixelArray& pixels, std::uint32_t colour) {
    for (int y = 0; y < pixels.Height(); ++y) {
        for (int x = 0; x < pixels.Width(); ++x) SetPixelColour(pixels, x, y, colour);
    }
}

// Parameterised on a file name inside Pictures.
class DecodesEveryFormat : public ::testing::TestWithParam<const char*> {};

// Every file holds the same 16 x 8 picture, left half red and right half blue; sampling columns 2
// and 13 on row 4 stays away from the edge at column 8, where a lossy decode blurs.
TEST_P(DecodesEveryFormat, AtItsOwnSizeWithItsColours) {
    QtGraphics graphics;
    PixelArray picture;
    ASSERT_EQ(LoadPictureFile(graphics, Pictures / GetParam(), picture), PictureProblem::None);
    ASSERT_EQ(picture.Width(), 16);
    ASSERT_EQ(picture.Height(), 8);
    // The lossless formats hit the colours exactly; only JPEG needs the room.
    const int tolerance = 12;  // JPEG
    ExpectNear(ColourAt(picture, 2, 4), {255, 0, 0}, tolerance, "left half");
    ExpectNear(ColourAt(picture, 13, 4), {0, 0, 255}, tolerance, "right half");
    EXPECT_TRUE(UnusedBytesAreZero(picture));
}

// One test instance per container format of the same picture.
INSTANTIATE_TEST_SUITE_P(PictureLoading, DecodesEveryFormat,
                         ::testing::Values("two-colour.bmp", "two-colour.jpg", "two-colour.gif",
                                           "two-colour.png", "two-colour.tif"));

TEST(PictureLoading, TransparentPartsOfAPictureBecomeBlack) {
    // Fully transparent white pixels on top, half-transparent red below.
    QtGraphics graphics;
    PixelArray picture;
    // Expected values: zero alpha gives black whatever colour lies under it, and red 255 at about
    // half alpha comes out near 127, so the colour is scaled by its alpha; the tolerance of 1
    // covers rounding.
    ASSERT_EQ(LoadPictureFile(graphics, Pictures / "transparent.png", picture), PictureProblem::None);
    ASSERT_EQ(picture.Width(), 4);
    ASSERT_EQ(picture.Height(), 2);
    for (int x = 0; x < 4; ++x) {
        ExpectNear(ColourAt(picture, x, 0), {0, 0, 0}, 0, "transparent");
        ExpectNear(ColourAt(picture, x, 1), {127, 0, 0}, 1, "half transparent");
    }
    EXPECT_TRUE(UnusedBytesAreZero(picture));
}

struct FailureCase {
    const char* File;
    PictureProblem Problem;
};

class RefusesBadPictures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(RefusesBadPictures, WithItsProblemAndNoPicture) {
    QtGraphics graphics;
    PixelArray picture(5, 5);  // what the last motif left behind
    // The problem must be returned and the array left empty; a failed load may not keep the 5 x 5
    // picture that was there.
    EXPECT_EQ(LoadPictureFile(graphics, Pictures / GetParam().File, picture), GetParam().Problem);
    EXPECT_TRUE(picture.IsEmpty());
}

// Missing files give Missing, bytes that are not a picture and a header of width zero give
// NotAPicture, a declared size beyond the limit gives TooLarge, and an empty name joined to
// Pictures names the folder, which exists but cannot be read as a file.
INSTANTIATE_TEST_SUITE_P(
    PictureLoading, RefusesBadPictures,
    ::testing::Values(FailureCase{"missing.jpg", PictureProblem::Missing},
                      FailureCase{"garbage.jpg", PictureProblem::NotAPicture},
                      FailureCase{"zero-width.bmp", PictureProblem::NotAPicture},
                      FailureCase{"huge-header.png", PictureProblem::TooLarge},
                      FailureCase{"", PictureProblem::Unreadable}),  // the folder itself
    [](const auto& testInfo) {
        // gtest accepts only letters, digits and underscores in test names, so the empty name
        // becomes "folder" and every other character becomes '_', turning "zero-width.bmp" into
        // "zero_width_bmp".
        std::string name = testInfo.param.File[0] ? testInfo.param.File : "folder";
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });

TEST(PictureLoading, AJpegOfEndlessScansIsRefusedBeforeDecodingAndAFewScansLoad) {
    const QTemporaryDir folder;
    // The ofstream is a temporary, so it is flushed and closed before the returned path is read;
    // binary mode keeps the bytes unchanged.
    const auto write = [&](const std::string& name, const std::string& bytes) {
        const std::string path = folder.filePath(QString::fromStdString(name)).toStdString();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    };
    QtGraphics graphics;
    PixelArray picture;
    // A normal progressive JPEG with a few scans loads at its width of 96.
    EXPECT_EQ(graphics.LoadPicture(write("progressive.jpg", testing::ProgressiveJpeg()), picture), PictureProblem::None);
    EXPECT_EQ(picture.Width(), 96);
    // Decoded, this one would keep the decoder busy for many seconds.
    EXPECT_EQ(graphics.LoadPicture(write("scans.jpg", testing::ManyScanJpeg(20000)), picture),
              PictureProblem::TooMuchWork);
    // The refusal also clears the picture left by the successful load above.
    EXPECT_TRUE(picture.IsEmpty());
}

TEST(PictureLoading, ScansAreCountedAsAJpegHasThem) {
    const std::string progressive = testing::ProgressiveJpeg();
    // The second argument is a limit; kMaxJpegScans is far above what this small progressive
    // picture has.
    const std::size_t scans = CountJpegScans(progressive, kMaxJpegScans);
    EXPECT_GT(scans, 1U);
    EXPECT_LT(scans, 20U);
    // Judging by the expected sum, ManyScanJpeg(n) adds n scans to the same progressive picture;
    // with a limit of 10000 above the real count, the count is exact: scans + 600.
    EXPECT_EQ(CountJpegScans(testing::ManyScanJpeg(600), 10000), scans + 600);
    // With a limit, counting stops one scan past it, which is enough to tell "too many" without
    // walking the other scans of the file.
    EXPECT_EQ(CountJpegScans(testing::ManyScanJpeg(20000), kMaxJpegScans), kMaxJpegScans + 1) << "counting stops";
    // Half a file may lose scans but never gains any.
    EXPECT_EQ(CountJpegScans(progressive.substr(0, progressive.size() / 2), kMaxJpegScans) <= scans, true)
        << "a cut file counts what it has";
    // IsJpeg looks at the first bytes; a short string with a different signature is rejected.
    EXPECT_FALSE(IsJpeg("\x89PNG\r\n"));
    // A five-byte input still yields a count of one, so counting copes with data that ends right
    // away.
    EXPECT_EQ(CountJpegScans(std::string("\xFF\xD8\xFF\xDA\xFF", 5), kMaxJpegScans), 1U);
}

TEST(PictureLoading, AFileThatMayNotBeReadIsUnreadable) {
    // Root ignores permission bits, so the load would succeed and the check could not fail as
    // intended.
    if (geteuid() == 0) GTEST_SKIP() << "every file is readable for root";
    QTemporaryDir folder;
    const std::filesystem::path locked = std::filesystem::path(folder.path().toStdString()) / "locked.png";
    std::filesystem::copy_file(Pictures / "two-colour.png", locked);
    // The copy exists, so the result must be Unreadable rather than Missing; with no permission
    // bits, opening it fails.
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    QtGraphics graphics;
    PixelArray picture;
    EXPECT_EQ(LoadPictureFile(graphics, locked, picture), PictureProblem::Unreadable);
    EXPECT_TRUE(picture.IsEmpty());
}

TEST(PictureLoading, StretchesAPictureToTheRectangleAlone) {
    // 400 x 300: even rows red left of column 200 and blue right of it, odd rows black.
    PixelArray source(400, 300);
    for (int y = 0; y < 300; y += 2) {
        // 0x0000FF is expected as red and 0xFF0000 as blue, so the packed colour holds red in its
        // low byte; the odd rows keep the black the new array starts with.
        for (int x = 0; x < 400; ++x) SetPixelColour(source, x, y, x < 200 ? 0x0000FF : 0xFF0000);
    }
    QtGraphics graphics;
    PixelArray wide(800, 300);
    // Width doubles from 400 to 800 while the height stays 300, so only the horizontal direction
    // is scaled.
    DrawPictureScaled(graphics, 0, 0, 800, 300, source, wide);
    // The red-blue edge moves from column 200 to 400; the rows stay as they were, unblended.
    for (const int y : {0, 10, 151, 298, 299}) {
        const std::string row = "row " + std::to_string(y);
        const bool even = y % 2 == 0;
        ExpectNear(ColourAt(wide, 0, y), even ? Rgb{255, 0, 0} : Rgb{0, 0, 0}, 1, row);
        ExpectNear(ColourAt(wide, 380, y), even ? Rgb{255, 0, 0} : Rgb{0, 0, 0}, 1, row);
        ExpectNear(ColourAt(wide, 420, y), even ? Rgb{0, 0, 255} : Rgb{0, 0, 0}, 1, row);
        ExpectNear(ColourAt(wide, 799, y), even ? Rgb{0, 0, 255} : Rgb{0, 0, 0}, 1, row);
    }
    EXPECT_TRUE(UnusedBytesAreZero(wide));
}

TEST(PictureLoading, ShrinkingAveragesThePixelsItJoins) {
    // A fine checkerboard drawn small turns grey, as a filtered scale does; picking single
    // pixels would leave black or white.
    PixelArray checkerboard(64, 64);
    for (int y = 0; y < 64; ++y) {
        // (x + y) % 2 alternates on every pixel, so each 16 x 16 block that shrinks into one pixel
        // holds 128 white and 128 black pixels, averaging about 128 per channel.
        for (int x = 0; x < 64; ++x) SetPixelColour(checkerboard, x, y, (x + y) % 2 ? White : 0);
    }
    QtGraphics graphics;
    PixelArray small(4, 4);
    DrawPictureScaled(graphics, 0, 0, 4, 4, checkerboard, small);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) ExpectNear(ColourAt(small, x, y), {128, 128, 128}, 8, "grey");
    }
}

// A uniform green source is drawn into a grey destination, and every destination pixel is checked
// against the half-open rectangle.
TEST(PictureLoading, DrawsOnlyInsideTheRectangleAndTheDestination) {
    PixelArray source(4, 4);
    Fill(source, 0x00FF00);
    QtGraphics graphics;
    struct Case {
        int X, Y, Width, Height;
    };
    // Inside, across the top-left corner, across the bottom-right corner, and far larger
    // than both pictures.
    for (const Case c : {Case{10, 20, 40, 30}, Case{-20, -10, 60, 40}, Case{80, 90, 50, 50},
                         Case{-1000, -1000, 5000, 5000}}) {
        // A fresh destination for each case keeps earlier draws from showing through.
        PixelArray destination(100, 100);
        Fill(destination, 0x808080);
        DrawPictureScaled(graphics, c.X, c.Y, c.Width, c.Height, source, destination);
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) {
                // Parts of the rectangle beyond 0..99 are clipped; for example {-20, -10, 60, 40}
                // covers x 0..39 and y 0..29.
                const bool inside = x >= c.X && x < c.X + c.Width && y >= c.Y && y < c.Y + c.Height;
                const Rgb expected = inside ? Rgb{0, 255, 0} : Rgb{128, 128, 128};
                const Rgb actual = ColourAt(destination, x, y);
                // Exact equality is used because a single-colour source stays that colour at any
                // scale, and 0x808080 gives 128 in each channel.
                ASSERT_TRUE(actual.Red == expected.Red && actual.Green == expected.Green &&
                            actual.Blue == expected.Blue)
                    << "rectangle " << c.X << "," << c.Y << " " << c.Width << "x" << c.Height
                    << " pixel " << x << "," << y;
            }
        }
        EXPECT_TRUE(UnusedBytesAreZero(destination));
    }
}

TEST(PictureLoading, AProblemIsNamedWithTheFileInTheCurrentLanguage) {
    // The language is global, so it is saved and restored at the end; the EXPECTs in between do
    // not abort, so the restore always runs.
    const std::int32_t previous = CurrentLanguage();
    SetLanguage(kLanguageEnglish);
    // No problem gives an empty text, without the file name.
    EXPECT_EQ(PictureProblemText("/x/lake.jpg", PictureProblem::None), "");
    // Each problem is paired with the text number whose message it must use.
    const std::pair<PictureProblem, std::int32_t> table[] = {
        {PictureProblem::Missing, 1008},    {PictureProblem::Unreadable, 1009}, {PictureProblem::NotAPicture, 1010},
        {PictureProblem::TooLarge, 1011},   {PictureProblem::TooMuchWork, 1100},
    };
    for (const auto& [problem, number] : table) {
        // The expected format is the path, a colon and a space, then the text in the current
        // language.
        EXPECT_EQ(PictureProblemText("/x/lake.jpg", problem), "/x/lake.jpg: " + GetText(number)) << number;
    }
    const std::string english = PictureProblemText("/x/lake.jpg", PictureProblem::Missing);
    SetLanguage(kLanguageGerman);
    // A different text after SetLanguage shows the message is looked up at call time.
    EXPECT_NE(PictureProblemText("/x/lake.jpg", PictureProblem::Missing), english) << "German has its own words";
    SetLanguage(previous);
}

}  // namespace
}  // namespace tidepane
