/*
 * Drives the exported render routines on small BGRX canvases kept in plain byte vectors, four
 * bytes a pixel with blue first. Most routines add to or copy into the blue, green and red bytes
 * of a rectangle and leave the fourth byte as it was. DrawDibPixFaster takes only the blue byte of
 * its grey sprite and scales it by an intensity through a blend table, which TableEntry reads back
 * one entry at a time. The last test opens the built shared library with dlopen to check that each
 * routine is exported under its plain name.
 */
#include "render/RenderDLL.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace tidepane {
namespace {

// A small BGRX canvas for driving the exported routines.
struct Canvas {
    int width;
    int height;
    std::vector<std::uint8_t> bytes;

    // Rows are packed with no padding, so the stride is width * 4 bytes, and every byte starts as
    // fill.
    Canvas(int w, int h, std::uint8_t fill = 0)
        : width(w), height(h), bytes(static_cast<std::size_t>(w * h * 4), fill) {}
    // No bounds check: x and y must lie inside the canvas.
    std::uint8_t* Pixel(int x, int y) { return bytes.data() + (y * width + x) * 4; }
    std::array<std::uint8_t, 4> At(int x, int y) {
        const std::uint8_t* p = Pixel(x, y);
        return {p[0], p[1], p[2], p[3]};
    }
    void Set(int x, int y, std::array<std::uint8_t, 4> bgrx) {
        for (int i = 0; i < 4; ++i) Pixel(x, y)[i] = bgrx[static_cast<std::size_t>(i)];
    }
};

// What DrawDibPixFaster adds for source value s at intensity k: one entry of the blend table.
int TableEntry(int k, int s) {
    // Draws a 1x1 sprite with blue s onto a black pixel at (0,0); because the pixel starts at
    // zero, its blue byte afterwards equals the table entry, e.g. k 128 and s 128 give 64.
    Canvas dest(1, 1);
    Canvas src(1, 1);
    src.Pixel(0, 0)[0] = static_cast<std::uint8_t>(s);
    DrawDibPixFaster(dest.bytes.data(), src.bytes.data(), 1, 1, 1, 0, 0, k);
    return dest.Pixel(0, 0)[0];
}

TEST(BlendTable, KnownEntries) {
    struct Case { int k, s, expected; };
    // 33*255/255 is exactly 33 yet the entry is 32, and 33*85 is exactly 11*255 yet gives 10;
    // 128*128/255 is 64.25 and floors to 64; a zero on either side gives 0.
    for (const Case c : {Case{33, 255, 32}, Case{33, 85, 10}, Case{255, 255, 255}, Case{128, 128, 64},
                         Case{0, 200, 0}, Case{200, 0, 0}, Case{255, 1, 1}, Case{1, 254, 0}}) {
        EXPECT_EQ(TableEntry(c.k, c.s), c.expected) << "k=" << c.k << " s=" << c.s;
    }
}

// Every entry of the 256x256 table must equal floor(k*s/255), except that when k*s is an exact
// multiple of 255 it may be one lower. belowCount makes sure that exception really occurs, so a
// table that became an exact floor would be noticed.
TEST(BlendTable, IsFloorOfProductExceptJustBelowExactMultiples) {
    int belowCount = 0;
    for (int k = 0; k < 256; ++k) {
        for (int s = 0; s < 256; ++s) {
            const int exact = k * s / 255;
            const int entry = TableEntry(k, s);
            if (k * s % 255 == 0 && entry == exact - 1) {
                ++belowCount;
                continue;
            }
            ASSERT_EQ(entry, exact) << "k=" << k << " s=" << s;
        }
    }
    EXPECT_GT(belowCount, 0);
}

TEST(DrawDibPixFaster, AddsGreySpriteSaturatingAndKeepsTheFourthByte) {
    Canvas dest(4, 3);
    dest.Set(1, 1, {10, 200, 255, 77});
    dest.Set(2, 1, {1, 2, 3, 4});
    dest.Set(1, 2, {50, 50, 50, 9});
    dest.Set(2, 2, {0, 0, 0, 0});
    Canvas sprite(2, 2);
    sprite.Set(0, 0, {255, 0, 0, 0});
    sprite.Set(1, 0, {0, 0, 255, 0});  // pure red: only blue counts, so nothing is drawn
    sprite.Set(0, 1, {128, 9, 9, 9});
    sprite.Set(1, 1, {255, 255, 255, 255});

    // Destination width 4, sprite 2x2 placed at (1,1), intensity 255; a successful call returns 1.
    EXPECT_EQ(DrawDibPixFaster(dest.bytes.data(), sprite.bytes.data(), 4, 2, 2, 1, 1, 255), 1);

    // Blue 255 at full intensity adds 255 to each colour byte, which saturates at 255, while the
    // fourth byte 77 stays.
    EXPECT_EQ(dest.At(1, 1), (std::array<std::uint8_t, 4>{255, 255, 255, 77}));
    EXPECT_EQ(dest.At(2, 1), (std::array<std::uint8_t, 4>{1, 2, 3, 4}));
    // Blue 128 adds the table entry 128, so 50 becomes 178 in each colour byte; the sprite's
    // green, red and fourth bytes play no part.
    EXPECT_EQ(dest.At(1, 2), (std::array<std::uint8_t, 4>{178, 178, 178, 9}));
    // The sprite's fourth byte 255 is not copied, so the destination's stays 0.
    EXPECT_EQ(dest.At(2, 2), (std::array<std::uint8_t, 4>{255, 255, 255, 0}));
    // Pixels outside the 2x2 rectangle at (1,1) are untouched.
    for (int x = 0; x < 4; ++x) EXPECT_EQ(dest.At(x, 0), (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(dest.At(0, 1), (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(dest.At(3, 2), (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
}

TEST(DrawDibPixFaster, ReadsCoordinatesAsSigned16BitAndSkipsEmptySprites) {
    Canvas dest(3, 3);
    Canvas sprite(1, 1, 128);
    // Only the low 16 bits of each coordinate count: 0x10002 gives x 2 and 0x30001 gives y 1, and
    // blue 128 at intensity 128 adds 64 there.
    DrawDibPixFaster(dest.bytes.data(), sprite.bytes.data(), 3, 1, 1, 0x10002, 0x30001, 128);
    EXPECT_EQ(dest.At(2, 1)[0], 64);

    // A zero width, a zero height or intensity 0 must each leave every byte as it was.
    const std::vector<std::uint8_t> before = dest.bytes;
    DrawDibPixFaster(dest.bytes.data(), sprite.bytes.data(), 3, 1, 0, 0, 0, 255);
    DrawDibPixFaster(dest.bytes.data(), sprite.bytes.data(), 3, 0, 1, 0, 0, 255);
    DrawDibPixFaster(dest.bytes.data(), sprite.bytes.data(), 3, 1, 1, 0, 0, 0);
    EXPECT_EQ(dest.bytes, before);
}

// Every width the wide and narrow paths of the row loop meet, and a row longer than the pieces
// DrawDibPixFaster looks up at a time: each pixel rises by its table entry, saturating, and
// AddBrightness with those entries gives the same bytes.
TEST(DrawDibPixFaster, EveryWidthAddsTheTableEntryPerPixel) {
    // Small widths, widths next to 16 and 64, and odd lengths up to 131, so rows end at many
    // different points of the row loop.
    for (const int width : {1, 3, 4, 5, 15, 16, 17, 20, 37, 64, 70, 131}) {
        Canvas sprite(width, 2);
        Canvas start(width + 3, 3);
        // Sprite and destination bytes follow different patterns, so a pixel read or written one
        // place off shows up as a wrong byte.
        for (std::size_t i = 0; i < sprite.bytes.size(); ++i) sprite.bytes[i] = static_cast<std::uint8_t>(i * 37 + width);
        for (std::size_t i = 0; i < start.bytes.size(); ++i) start.bytes[i] = static_cast<std::uint8_t>(i * 11);
        // The intensity changes with the width, so each case reads a different row of the table.
        const int k = 97 + width;
        Canvas drawn = start;
        // The sprite goes at (2,1), leaving two columns to the left, one to the right and the top
        // row as margins that must stay untouched.
        DrawDibPixFaster(drawn.bytes.data(), sprite.bytes.data(), drawn.width, width, 2, 2, 1, k);

        Canvas added = start;
        std::vector<std::uint8_t> brightness;
        for (int r = 0; r < 2; ++r) {
            // The brightness of each pixel is read back through TableEntry, so AddBrightness gets
            // exactly what DrawDibPixFaster should add.
            for (int c = 0; c < width; ++c) brightness.push_back(static_cast<std::uint8_t>(TableEntry(k, sprite.Pixel(c, r)[0])));
        }
        // Same placement (2,1) and size as the sprite draw, with the brightness rows packed width
        // bytes apart.
        AddBrightness(added.bytes.data(), added.width, brightness.data(), width, width, 2, 2, 1);

        for (int y = 0; y < start.height; ++y) {
            for (int x = 0; x < start.width; ++x) {
                std::array<std::uint8_t, 4> expected = start.At(x, y);
                // Inside the placed rectangle each colour byte rises by the entry, capped at 255;
                // the fourth byte and every pixel outside stay as in start.
                if (x >= 2 && x < 2 + width && y >= 1) {
                    const int m = brightness[static_cast<std::size_t>((y - 1) * width + x - 2)];
                    for (int channel = 0; channel < 3; ++channel) {
                        expected[channel] = static_cast<std::uint8_t>(std::min(expected[channel] + m, 255));
                    }
                }
                ASSERT_EQ(drawn.At(x, y), expected) << "width " << width << " at " << x << "," << y;
                ASSERT_EQ(added.At(x, y), expected) << "width " << width << " at " << x << "," << y;
            }
        }
    }
}

TEST(DrawSlices, CopiesEachRecordMovedByTheOffset) {
    Canvas src(4, 2);
    for (int i = 0; i < 4 * 2 * 4; ++i) src.bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i + 1);
    Canvas dest(6, 4);
    // Columns 2..3 of row 1, column 1 of row 2, and an empty record.
    const std::int32_t records[] = {2, 4, 1, 1, 2, 2, 3, 3, 2};
    // Each record is three numbers counted from 1: first column, end column (not drawn) and source
    // row. Shifted by the offset (2,1), {2,4,1} copies source (1,0) and (2,0) to (3,1) and (4,1),
    // {1,2,2} copies (0,1) to (2,2), and {3,3,2} has equal ends and copies nothing.
    EXPECT_EQ(DrawSlices(dest.bytes.data(), src.bytes.data(), 6, 4, 2, 1, records, 3), 1);

    EXPECT_EQ(dest.At(3, 1), src.At(1, 0));
    EXPECT_EQ(dest.At(4, 1), src.At(2, 0));
    EXPECT_EQ(dest.At(2, 2), src.At(0, 1));
    // Source bytes are i + 1 and never zero, so three copied pixels change exactly 12 bytes of the
    // all-zero destination.
    int changed = 0;
    for (std::uint8_t b : dest.bytes) changed += b != 0 ? 1 : 0;
    EXPECT_EQ(changed, 3 * 4);

    const std::vector<std::uint8_t> before = dest.bytes;
    // A record count of 0 changes nothing.
    DrawSlices(dest.bytes.data(), src.bytes.data(), 6, 4, 0, 0, records, 0);
    EXPECT_EQ(dest.bytes, before);
}

TEST(DrawDibPix, RaisesTheRectangleByOne) {
    Canvas dest(4, 3);
    dest.Set(1, 1, {255, 254, 0, 5});
    // No source is passed; the 2x2 rectangle at (1,1) gains one in each colour byte, saturating at
    // 255, and keeps its fourth byte.
    EXPECT_EQ(DrawDibPix(dest.bytes.data(), 0, 4, 2, 2, 1, 1, 0), 1);
    EXPECT_EQ(dest.At(1, 1), (std::array<std::uint8_t, 4>{255, 255, 1, 5}));
    EXPECT_EQ(dest.At(2, 2), (std::array<std::uint8_t, 4>{1, 1, 1, 0}));
    EXPECT_EQ(dest.At(0, 0), (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(dest.At(3, 1), (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(dest.At(1, 0), (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
}

TEST(CopyDibPixFaster, WritesTheSourceBlueIntoThreeChannels) {
    // The source width is both the row length read and the source's stride.
    Canvas src(2, 3);
    src.Set(0, 2, {40, 1, 2, 3});
    src.Set(1, 2, {50, 1, 2, 3});
    Canvas dest(4, 2, 9);
    // Row 2 of the two-pixel-wide source lands at (1,1) and (2,1); each pixel's blue byte is
    // written to blue, green and red, and the destination's fourth byte 9 stays.
    EXPECT_EQ(CopyDibPixFaster(dest.bytes.data(), src.bytes.data(), 4, 2, 1, 1, 1, 0, 2), 1);
    EXPECT_EQ(dest.At(1, 1), (std::array<std::uint8_t, 4>{40, 40, 40, 9}));
    EXPECT_EQ(dest.At(2, 1), (std::array<std::uint8_t, 4>{50, 50, 50, 9}));
    EXPECT_EQ(dest.At(3, 1), (std::array<std::uint8_t, 4>{9, 9, 9, 9}));
    EXPECT_EQ(dest.At(0, 1), (std::array<std::uint8_t, 4>{9, 9, 9, 9}));
    EXPECT_EQ(dest.At(1, 0), (std::array<std::uint8_t, 4>{9, 9, 9, 9}));
}

TEST(DrawShade, DarkensAndSwapsRedAndBlue) {
    struct Case { int percent; std::array<std::uint8_t, 4> expected; };
    // At 0 percent only blue and red trade places, so 200,20,30 becomes 30,20,200; 100 percent
    // gives black and 50 percent halves each byte. The fourth byte of the result is 0 in every
    // case, neither the source's 99 nor the destination's 7.
    for (const Case c : {Case{0, {30, 20, 200, 0}}, Case{100, {0, 0, 0, 0}}, Case{50, {15, 10, 100, 0}},
                         Case{33, {20, 13, 133, 0}}}) {
        Canvas src(2, 1);
        src.Set(0, 0, {200, 20, 30, 99});
        src.Set(1, 0, {200, 20, 30, 99});
        Canvas dest(2, 1, 7);
        EXPECT_EQ(DrawShade(dest.bytes.data(), src.bytes.data(), 2, 1, c.percent), 1);
        EXPECT_EQ(dest.At(0, 0), c.expected) << "percent " << c.percent;
        EXPECT_EQ(dest.At(1, 0), c.expected) << "percent " << c.percent;
    }
}

TEST(RenderPrepare, ReportsWhetherTheSurfaceExists) {
    // A zero first or second argument or a negative third makes RenderPrepare return 0, and
    // RenderRipple still returns 1 right after such a failed call.
    EXPECT_EQ(RenderPrepare(42, 64, 32), 1);
    EXPECT_EQ(RenderPrepare(0, 64, 32), 0);
    EXPECT_EQ(RenderPrepare(42, 0, 32), 0);
    EXPECT_EQ(RenderPrepare(42, 64, -1), 0);
    EXPECT_EQ(RenderRipple(), 1);
}

TEST(RenderLibraryExports, EveryFunctionUnderItsOwnName) {
    // RTLD_NOW resolves every symbol at load time, so a library that does not link fails here
    // rather than at a later lookup.
    const std::string path = std::string(TIDEPANE_BINARY_DIR) + "/bin/libTidepaneRender.so";
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    for (const char* name : {"DrawDibPixFaster", "AddBrightness", "DrawSlices", "DrawDibPix", "CopyDibPixFaster",
                             "DrawShade", "RenderPrepare", "RenderRipple"}) {
        EXPECT_NE(dlsym(library, name), nullptr) << name;
    }
    // BlendEntry must stay internal to the library, so looking it up finds nothing.
    EXPECT_EQ(dlsym(library, "BlendEntry"), nullptr);
    dlclose(library);
}

}  // namespace
}  // namespace tidepane
