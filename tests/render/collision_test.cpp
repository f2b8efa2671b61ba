/*
 * Tests whether two sprites touch in at least one pixel that is opaque in both. SpritesCollide
 * works from where each sprite was last drawn and from the words of its sheet compared with its
 * colour key, not from what the screen shows, so each test chooses a frame, draws and only then
 * asks. The answer also depends on global state, the window's activity and the pixel format, which
 * the fixture sets up or puts back around each test.
 */
#include "render/collision.h"

#include <gtest/gtest.h>

#include "hand_sheets.h"
#include "platform/display.h"
#include "render/pixel_format.h"

namespace {

using render_test::MakeSheet;
using render_test::MakeSprite;

constexpr uint16_t kSolid = 0xFFFF;

class Collision : public testing::Test {
protected:
    void SetUp() override {
        // The colour shifts are global and are used to compare words with the key, so each test
        // starts from the 5-6-5 layout whatever ran before it.
        InitPixelFormatFromMasks(0x07E0, 0x001F);
        target = platform::Surface::Create(800, 600);
    }
    // One test makes the window inactive; putting it back here holds even if that test stops
    // early.
    void TearDown() override { platform::SetWindowActive(true); }

    // A sprite of one frame, every pixel the same word.
    std::unique_ptr<Sprite> Plain(int32_t w, int32_t h, uint16_t word, uint16_t key = 0) {
        // With the default key of 0, a sprite filled with kSolid is opaque all over.
        return MakeSprite(w, h, 1, 1, target.get(), key,
                          MakeSheet(w, h, [word](int32_t, int32_t) { return word; }));
    }

    // 10x10 frames in a 2x2 grid, clear but for one opaque pixel at (px, py) of frame
    // (column, row), counted from 1.
    std::unique_ptr<Sprite> Dot(int32_t px, int32_t py, int32_t column = 1, int32_t row = 1) {
        return MakeSprite(10, 10, 2, 2, target.get(), 0,
                          MakeSheet(20, 20, [=](int32_t x, int32_t y) {
                              // Frames count from 1, so the offset is 10 * (column - 1): a dot at
                              // (3, 4) of frame (2, 2) lies at sheet pixel (13, 14).
                              bool dot = x == px + 10 * (column - 1) && y == py + 10 * (row - 1);
                              return dot ? kSolid : uint16_t{0};
                          }));
    }

    // The sprites point at this surface without owning it. They are locals of the tests, so they
    // are gone before the fixture frees it.
    std::unique_ptr<platform::Surface> target;
};

TEST_F(Collision, SolidRectanglesCollideOnlyWhenTheyOverlap) {
    // Sprite a covers x 100 to 139 and y 100 to 129. With b at (139, 129) the two share exactly
    // that one pixel; with b at x = 140 it starts just past a's right edge, and touching edges do
    // not count.
    struct {
        const char* what;
        int32_t bx, by;
        int expected;
    } const cases[] = {
        {"overlapping", 120, 110, 1},
        {"one pixel of overlap, bottom-right", 139, 129, 1},
        {"touching at the right edge", 140, 100, 0},
        {"touching at the bottom edge", 100, 130, 0},
        {"touching at the left edge", 60, 100, 0},
        {"touching at the top edge", 100, 70, 0},
        {"apart", 300, 300, 0},
    };
    auto a = Plain(40, 30, kSolid);
    auto b = Plain(40, 30, kSolid);
    // One draw is enough: a's recorded position stays valid while b moves from case to case.
    a->Draw(100, 100);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        b->Draw(c.bx, c.by);
        EXPECT_EQ(SpritesCollide(a.get(), b.get()), c.expected);
        EXPECT_EQ(SpritesCollide(b.get(), a.get()), c.expected);
    }
}

TEST_F(Collision, OnlyPixelsOpaqueInBothCount) {
    struct Frame {
        int32_t column, row;
    };
    // In the first row a's dot lands at (100 + 3, 100 + 4) and b's at (97 + 6, 102 + 2), both
    // (103, 104). Moving b by one pixel puts its dot beside a's, and the rectangles still overlap
    // but the answer is 0. In the last-pixel row both dots fall on (109, 109), the far corner of
    // a's frame, which catches a scan that stops one short.
    struct {
        const char* what;
        int32_t adx, ady, bdx, bdy;  // each sprite's one opaque pixel in its frame
        int32_t ax, ay, bx, by;
        Frame aDot;    // the frame holding a's pixel (b's is in frame (1, 1))
        Frame aDrawn;  // the frame a is drawn with
        int expected;
    } const cases[] = {
        {"dots meet", 3, 4, 6, 2, 100, 100, 97, 102, {1, 1}, {1, 1}, 1},
        {"dots one pixel apart in x", 3, 4, 6, 2, 100, 100, 98, 102, {1, 1}, {1, 1}, 0},
        {"dots one pixel apart in y", 3, 4, 6, 2, 100, 100, 97, 101, {1, 1}, {1, 1}, 0},
        {"meet in the overlap's last pixel", 9, 9, 6, 4, 100, 100, 103, 105, {1, 1}, {1, 1}, 1},
        {"the other column of a is drawn", 3, 4, 6, 2, 100, 100, 97, 102, {1, 1}, {2, 1}, 0},
        {"the other row of a is drawn", 3, 4, 6, 2, 100, 100, 97, 102, {1, 2}, {1, 1}, 0},
        {"a in row 2, column 2", 3, 4, 6, 2, 100, 100, 97, 102, {2, 2}, {2, 2}, 1},
        // Off the screen, where the rectangles still are.
        {"off the screen", 3, 4, 6, 2, -20, -30, -23, -28, {1, 1}, {1, 1}, 1},
        // Drawn at x = 0, a is recorded one pixel to the right of where it shows.
        {"drawn at x = 0", 3, 4, 6, 2, 0, 100, -2, 102, {1, 1}, {1, 1}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto a = Dot(c.adx, c.ady, c.aDot.column, c.aDot.row);
        auto b = Dot(c.bdx, c.bdy);
        // Only the frame holding the dot has an opaque pixel. Drawing any other frame at the same
        // position must give 0, which shows that the scan starts at the drawn frame's corner of
        // the sheet.
        a->SetFrame(c.aDrawn.column, c.aDrawn.row);
        // The draw records the position used later. For x = 0 the record is 1, so in the final
        // case a's dot counts at 1 + 3 = 4, where b's dot is, at -2 + 6.
        a->Draw(c.ax, c.ay);
        b->Draw(c.bx, c.by);
        EXPECT_EQ(SpritesCollide(a.get(), b.get()), c.expected);
        EXPECT_EQ(SpritesCollide(b.get(), a.get()), c.expected);
    }
}

TEST_F(Collision, TransparencyFollowsTheKeyComponents) {
    // Green is read from bit 6 up, so its lowest bit, 0x0020, is ignored: 0x0020 reads as 0 and
    // matches black, while 0x0040 reads as 1 and does not. In the same way 0x07C0 and 0x07E0 both
    // read as 31, so both are transparent on the green key. A difference in one component is
    // enough to make a pixel opaque.
    struct {
        const char* what;
        uint16_t key, word;
        int expected;
    } const cases[] = {
        {"black key, black", 0x0000, 0x0000, 0},
        {"black key, green's lowest bit only", 0x0000, 0x0020, 0},
        {"black key, darkest blue", 0x0000, 0x0001, 1},
        {"black key, darkest read green", 0x0000, 0x0040, 1},
        {"black key, darkest red", 0x0000, 0x0800, 1},
        {"black key, white", 0x0000, 0xFFFF, 1},
        {"green key, green", 0x07E0, 0x07E0, 0},
        {"green key, green less its lowest bit", 0x07E0, 0x07C0, 0},
        {"green key, green with a little blue", 0x07E0, 0x07E1, 1},
        {"green key, black", 0x07E0, 0x0000, 1},
        // White's green component, read as (key >> 6) & 0x3F, is 0x3F: no pixel's five read
        // green bits can equal it, so nothing on the white key is transparent here.
        {"white key, white", 0xFFFF, 0xFFFF, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto a = Plain(20, 20, c.word, c.key);
        auto b = Plain(20, 20, kSolid);
        a->Draw(50, 50);
        // The two share a 15x15 area in which b is fully opaque, so the answer rests on a's word
        // and key alone.
        b->Draw(55, 55);
        EXPECT_EQ(SpritesCollide(a.get(), b.get()), c.expected);
    }
}

TEST_F(Collision, NothingCollidesWithoutBothDrawsAndTheirSheets) {
    auto a = Plain(40, 30, kSolid);
    auto b = Plain(40, 30, kSolid);
    a->Draw(0, 0);  // covers the screen origin
    EXPECT_EQ(SpritesCollide(a.get(), b.get()), 0) << "b never drawn";
    EXPECT_EQ(SpritesCollide(b.get(), a.get()), 0) << "b never drawn";
    EXPECT_EQ(SpritesCollide(a.get(), nullptr), 0);
    EXPECT_EQ(SpritesCollide(nullptr, a.get()), 0);

    b->Draw(10, 10);
    // Establishes a pair that does collide; each 0 below then comes from the one condition just
    // changed.
    ASSERT_EQ(SpritesCollide(a.get(), b.get()), 1);
    EXPECT_EQ(SpritesCollide(a.get(), a.get()), 1) << "a sprite covers itself";

    platform::SetWindowActive(false);
    EXPECT_EQ(SpritesCollide(a.get(), b.get()), 0) << "minimised";
    platform::SetWindowActive(true);

    // Only the flag is cleared and the shifts keep their values, so setting it back to 1 is enough
    // to recover.
    pixelFormatReady = 0;
    EXPECT_EQ(SpritesCollide(a.get(), b.get()), 0) << "pixel format not read yet";
    pixelFormatReady = 1;

    // Both orders are tried so that the lost sheet is once the first argument and once the second.
    // The second call still gives 0, so the check does not restore a lost sheet itself; the test
    // has to.
    b->sheet->MarkLost();
    EXPECT_EQ(SpritesCollide(a.get(), b.get()), 0) << "b's sheet cannot be locked";
    EXPECT_EQ(SpritesCollide(b.get(), a.get()), 0) << "b's sheet cannot be locked";
    b->sheet->Restore();
    EXPECT_EQ(SpritesCollide(a.get(), b.get()), 1) << "a's sheet was left usable";

    b->sheet.reset();
    EXPECT_EQ(SpritesCollide(a.get(), b.get()), 0) << "b has no sheet";
}

TEST_F(Collision, AFrameOffTheGridCoversNothing) {
    auto a = Plain(40, 30, kSolid);
    auto b = Plain(40, 30, kSolid);
    // The grid is 1x1, so 0 and 2 are the columns on either side of the only valid one. The
    // rectangles overlap, which leaves the frame as the reason for 0.
    for (int32_t column : {0, 2}) {
        SCOPED_TRACE(column);
        a->SetFrame(column, 1);
        a->Draw(100, 100);
        b->Draw(110, 110);
        EXPECT_EQ(SpritesCollide(a.get(), b.get()), 0);
    }
}

}  // namespace
