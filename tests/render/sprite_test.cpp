/*
 * Checks how a Sprite cuts frames from its sheet, clips them to an 800 x 600 target, leaves key
 * pixels out, and loads, loses and reloads its picture. The fixture's tests put in a hand-filled
 * sheet whose words give their own coordinates, so a wrong copy shows where it came from; the
 * others build a Sprite by name, with or without a picture behind it. The window's active flag and
 * the drawing switch are shared by the whole program, so a test that turns one off turns it on
 * again.
 */
#include "render/sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hand_sheets.h"
#include "platform/display.h"
#include "platform/message_box.h"
#include "render/bitmap_loader.h"
#include "render/collision.h"
#include "render/display_surfaces.h"
#include "render/pixel_format.h"

namespace {

using render_test::MakeSheet;
using render_test::MakeSprite;
using render_test::Marker;

// Three columns by two rows of these make a sheet of 120 x 60. Marker keeps 7 bits of x, so a
// sheet wider than 128 would repeat its words.
constexpr int32_t kFw = 40;
constexpr int32_t kFh = 30;

// A 3x2 grid of 40x30 frames whose every pixel tells where on the sheet it lies.
class SpriteDraw : public testing::Test {
protected:
    // The key is 0, the same as the cleared screen; no marker equals it, so a pixel left black was
    // not copied. The sprite holds a bare pointer to the target, so the two are made anew
    // together.
    void SetUp() override {
        target = platform::Surface::Create(800, 600);
        sprite = MakeSprite(
            kFw, kFh, 3, 2, target.get(), 0,
            MakeSheet(kFw * 3, kFh * 2, [](int32_t x, int32_t y) { return Marker(x, y); }));
    }

    // Checks that the screen holds exactly sheet pixels (sx, sy).. at (dx, dy) over
    // width x height, and black everywhere else.
    void ExpectCopied(int32_t sx, int32_t sy, int32_t dx, int32_t dy, int32_t width,
                      int32_t height) {
        // Reads the whole screen, so a stray pixel outside the rectangle fails too. With sx 10 and
        // dx 0, screen x 5 must hold sheet x 15. Width 0 puts no pixel inside, so all must be
        // black.
        const uint16_t* screen = target->Pixels();
        int32_t wrong = 0;
        for (int32_t y = 0; y < 600; ++y) {
            for (int32_t x = 0; x < 800; ++x) {
                bool inside = x >= dx && x < dx + width && y >= dy && y < dy + height;
                uint16_t want = inside ? Marker(sx + x - dx, sy + y - dy) : 0;
                // Each wrong pixel is counted, but only the first three are printed, as a bad draw
                // can spoil thousands.
                if (screen[y * 800 + x] != want && wrong++ < 3) {
                    ADD_FAILURE() << "screen (" << x << ", " << y << ") holds "
                                  << screen[y * 800 + x] << ", want " << want;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
    }

    // Declared before the sprite that points to it, so it is destroyed after that sprite.
    std::unique_ptr<platform::Surface> target;
    std::unique_ptr<Sprite> sprite;
};

struct DrawCase {
    const char* what;
    int32_t column, row;  // as SetFrame counts, from 1
    int32_t x, y;
    platform::Rect drawn;
    int32_t sx, sy, dx, dy, width, height;  // what reaches the screen (width 0: nothing)
};

// Column 2, row 2 starts at sheet (40, 30); drawn at (-10, -5) it loses 10 columns and 5 rows, so
// 30 x 25 pixels go from sheet (50, 35) to screen (0, 0). A coordinate of 0 is recorded as 1, for
// x and y separately, while the pixels still start at 0. Column 0 starts at sheet x -40 and column
// 4 at 120, both off the sheet, so nothing is copied.
TEST_F(SpriteDraw, ClipsAtEachEdgeAndRecordsTheUnclippedRectangle) {
    const DrawCase cases[] = {
        {"inside", 1, 1, 100, 200, {100, 200, 140, 230}, 0, 0, 100, 200, 40, 30},
        {"second row, third column",
         3,
         2,
         100,
         200,
         {100, 200, 140, 230},
         80,
         30,
         100,
         200,
         40,
         30},
        {"left edge", 1, 1, -10, 50, {-10, 50, 30, 80}, 10, 0, 0, 50, 30, 30},
        {"right edge", 2, 1, 790, 50, {790, 50, 830, 80}, 40, 0, 790, 50, 10, 30},
        {"top edge", 1, 2, 50, -5, {50, -5, 90, 25}, 0, 35, 50, 0, 40, 25},
        {"bottom edge", 1, 1, 50, 590, {50, 590, 90, 620}, 0, 0, 50, 590, 40, 10},
        {"top-left corner", 2, 2, -10, -5, {-10, -5, 30, 25}, 50, 35, 0, 0, 30, 25},
        {"bottom-right corner", 1, 1, 780, 585, {780, 585, 820, 615}, 0, 0, 780, 585, 20, 15},
        {"at (0, 0): one pixel on", 1, 1, 0, 0, {1, 1, 41, 31}, 0, 0, 0, 0, 40, 30},
        {"at x = 0", 1, 1, 0, 70, {1, 70, 41, 100}, 0, 0, 0, 70, 40, 30},
        {"at y = 0", 1, 1, 70, 0, {70, 1, 110, 31}, 0, 0, 70, 0, 40, 30},
        {"wholly left", 1, 1, -40, 50, {-40, 50, 0, 80}, 0, 0, 0, 0, 0, 0},
        {"wholly right", 1, 1, 800, 50, {800, 50, 840, 80}, 0, 0, 0, 0, 0, 0},
        {"wholly above", 1, 1, 50, -30, {50, -30, 90, 0}, 0, 0, 0, 0, 0, 0},
        {"wholly below", 1, 1, 50, 600, {50, 600, 90, 630}, 0, 0, 0, 0, 0, 0},
        {"frame column 0", 0, 1, 100, 100, {100, 100, 140, 130}, 0, 0, 0, 0, 0, 0},
        {"frame past the grid", 4, 1, 100, 100, {100, 100, 140, 130}, 0, 0, 0, 0, 0, 0},
        {"frame column 0, clipped left", 0, 1, -20, 100, {-20, 100, 20, 130}, 0, 0, 0, 0, 0, 0},
        {"frame past the grid, clipped right",
         4,
         1,
         790,
         100,
         {790, 100, 830, 130},
         0,
         0,
         0,
         0,
         0,
         0},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.what);
        target->Fill(0);
        sprite->SetFrame(c.column, c.row);
        EXPECT_EQ(sprite->Draw(c.x, c.y), platform::kOk);
        EXPECT_EQ(sprite->drawnRect.left, c.drawn.left);
        EXPECT_EQ(sprite->drawnRect.top, c.drawn.top);
        EXPECT_EQ(sprite->drawnRect.right, c.drawn.right);
        EXPECT_EQ(sprite->drawnRect.bottom, c.drawn.bottom);
        ExpectCopied(c.sx, c.sy, c.dx, c.dy, c.width, c.height);
    }
}

// Even sheet columns hold the key, odd ones 0xFFFF. Drawn at (10, 10), screen x 10 takes sheet x 0
// and keeps the fill, and x 11 takes sheet x 1. The fill differs from both words, so the two
// results cannot be confused.
TEST_F(SpriteDraw, LeavesKeyPixelsOfTheFrameUntouched) {
    sprite->sheet = MakeSheet(kFw * 3, kFh * 2, [](int32_t x, int32_t) {
        return static_cast<uint16_t>(x % 2 == 0 ? 0 : 0xFFFF);
    });
    target->Fill(0x1234);
    sprite->Draw(10, 10);
    EXPECT_EQ(target->Pixels()[10 * 800 + 10], 0x1234);
    EXPECT_EQ(target->Pixels()[10 * 800 + 11], 0xFFFF);
}

// The sheet's size follows from the grid: 2 x 38 = 76 wide, 1 x 29 = 29 high. A left of 0 can mean
// never drawn, since a draw at x = 0 records 1.
TEST(Sprite, StartsOnTheFirstFrameNeverDrawn) {
    auto target = platform::Surface::Create(800, 600);
    Sprite sprite(38, 29, 2, 1, target.get(), "NO SUCH PICTURE", 0x07E0);
    EXPECT_EQ(sprite.drawnRect.left, 0);
    EXPECT_EQ(sprite.FrameLeft(), 0);
    EXPECT_EQ(sprite.FrameTop(), 0);
    EXPECT_EQ(sprite.sheetWidth, 76);
    EXPECT_EQ(sprite.sheetHeight, 29);
    EXPECT_EQ(sprite.colorKey[0], 0x07E0u);
    EXPECT_EQ(sprite.colorKey[1], 0u);
    EXPECT_STREQ(sprite.resourceName, "NO SUCH PICTURE");
    EXPECT_EQ(sprite.target, target.get());
}

// SetFrame takes numbers from 1 and keeps them from 0: (3, 2) is kept as (2, 1), which starts at 2
// x 40 = 80 and 1 x 30 = 30. (0, 0) is neither refused nor clamped.
TEST(Sprite, FramesCountFromOne) {
    auto target = platform::Surface::Create(800, 600);
    Sprite sprite(40, 30, 3, 2, target.get(), "NO SUCH PICTURE", 0);
    struct {
        int32_t column, row, left, top;
    } const cases[] = {{1, 1, 0, 0}, {3, 2, 80, 30}, {2, 1, 40, 0}, {0, 0, -40, -30}};
    for (const auto& c : cases) {
        sprite.SetFrame(c.column, c.row);
        EXPECT_EQ(sprite.column, c.column - 1);
        EXPECT_EQ(sprite.row, c.row - 1);
        EXPECT_EQ(sprite.FrameLeft(), c.left);
        EXPECT_EQ(sprite.FrameTop(), c.top);
    }
}

TEST(Sprite, MissingPictureLeavesNoSheetAndDrawsNothing) {
    auto target = platform::Surface::Create(800, 600);
    target->Fill(0x1234);
    Sprite sprite(40, 30, 1, 1, target.get(), "NO SUCH PICTURE", 0);
    EXPECT_EQ(sprite.sheet, nullptr);
    EXPECT_EQ(sprite.Load(), platform::kFail);
    EXPECT_EQ(sprite.Draw(5, 5), platform::kOk);
    EXPECT_EQ(sprite.drawnRect.left, 5);
    // ASSERT stops at the first wrong pixel, where EXPECT could report 480,000 of them.
    for (int32_t i = 0; i < 800 * 600; ++i) {
        ASSERT_EQ(target->Pixels()[i], 0x1234) << i;
    }
}

TEST(Sprite, NullTargetShowsTheErrorBoxAndLeavesNoSheet) {
    // Drops boxes left by earlier tests, so that the one counted below is this sprite's.
    platform::TakeRecordedMessageBoxes();
    Sprite sprite(40, 30, 1, 1, nullptr, "SHIP", 0);
    std::vector<std::string> boxes = platform::TakeRecordedMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Tried to pass a NULL surface to Sprite.");
    EXPECT_EQ(sprite.sheet, nullptr);
    EXPECT_EQ(sprite.target, nullptr);
    EXPECT_EQ(sprite.Draw(10, 10), platform::kOk);
}

// Of 150 characters 99 are kept, and a null must follow them for the string read back to end
// there.
TEST(Sprite, LongNameIsCutToTheField) {
    auto target = platform::Surface::Create(800, 600);
    const std::string name(150, 'X');
    Sprite sprite(40, 30, 1, 1, target.get(), name.c_str(), 0);
    EXPECT_EQ(std::string(sprite.resourceName), name.substr(0, 99));
}

TEST_F(SpriteDraw, LostSurfaceIsRestoredAndTheSheetReloadedWhileActive) {
    struct {
        const char* what;
        bool loseTarget;
        bool windowActive;
    } const cases[] = {
        {"target lost, active", true, true},
        {"sheet lost, active", false, true},
        {"target lost, minimised", true, false},
        {"sheet lost, minimised", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // Good only as long as the sprite keeps this sheet. After the draw it is used just in the
        // minimised cases, where the sheet must still be the same one.
        platform::Surface* oldSheet = sprite->sheet.get();
        (c.loseTarget ? target.get() : oldSheet)->MarkLost();
        platform::SetWindowActive(c.windowActive);
        // The draw reports the loss even when it restores the target in the same call.
        EXPECT_EQ(sprite->Draw(10, 10), platform::kSurfaceLost);
        platform::SetWindowActive(true);
        if (c.windowActive) {
            EXPECT_FALSE(target->IsLost());
            // The reload reads the picture again; this one has none, so no sheet is left.
            EXPECT_EQ(sprite->sheet, nullptr);
        } else {
            EXPECT_EQ(sprite->sheet.get(), oldSheet);
            EXPECT_TRUE((c.loseTarget ? target.get() : oldSheet)->IsLost());
        }
        EXPECT_EQ(sprite->drawnRect.left, 10);
    }
}

TEST(Sprite, ALostSheetIsReloadedFromItsPictureWithItsKey) {
    auto target = platform::Surface::Create(800, 600);
    Sprite sprite(38, 29, 2, 1, target.get(), "SHIP", kKeyGreen);
    ASSERT_NE(sprite.sheet, nullptr);
    std::unique_ptr<platform::Surface> picture = LoadBitmapSurface("SHIP", 76, 29);
    ASSERT_NE(picture, nullptr);
    // Spoils the loaded pixels, so that a match with the picture proves they were read again and
    // not merely kept.
    std::fill_n(sprite.sheet->MutablePixels(), 76 * 29, uint16_t{0x1234});
    sprite.sheet->MarkLost();
    EXPECT_EQ(sprite.Draw(10, 10), platform::kSurfaceLost);
    ASSERT_NE(sprite.sheet, nullptr);
    EXPECT_FALSE(sprite.sheet->IsLost());
    EXPECT_EQ(sprite.sheet->ColorKey(), kKeyGreen);
    EXPECT_TRUE(std::equal(picture->Pixels(), picture->Pixels() + 76 * 29, sprite.sheet->Pixels()));
}

}  // namespace

// Drawing off, a sprite's picture waits until a contact test reads its pixels; its draws
// still say where it was drawn, and copy nothing. Drawn again, it shows its picture.
TEST(Sprite, MadeWhileDrawingIsOffItLoadsItsPictureWhenAContactReadsIt) {
    InitPixelFormatFromMasks(0x07E0, 0x001F);
    auto target = platform::Surface::Create(800, 600);
    SetDrawingOn(false);
    Sprite ship(38, 29, 2, 1, target.get(), "SHIP", kKeyGreen);
    Sprite other(38, 29, 2, 1, target.get(), "SHIP", kKeyGreen);
    EXPECT_EQ(ship.sheet, nullptr) << "not loaded at its making";
    ship.Draw(100, 100);
    other.Draw(100, 100);
    EXPECT_EQ(ship.sheet, nullptr) << "nor by a draw that copies nothing";
    EXPECT_EQ(ship.drawnRect.left, 100);
    EXPECT_TRUE(std::all_of(target->Pixels(), target->Pixels() + 800 * 600,
                            [](uint16_t pixel) { return pixel == 0; }));
    // Both were drawn at the same place on the same frame, so their solid pixels coincide.
    EXPECT_EQ(SpritesCollide(&ship, &other), 1) << "the same frame over itself";
    ASSERT_NE(ship.sheet, nullptr);
    EXPECT_EQ(ship.sheet->ColorKey(), kKeyGreen);

    // Made while drawing is still off, so it has no sheet yet; the first draw after the switch has
    // to load it.
    Sprite shown(38, 29, 2, 1, target.get(), "SHIP", kKeyGreen);
    SetDrawingOn(true);
    shown.Draw(100, 100);
    ASSERT_NE(shown.sheet, nullptr);
    EXPECT_FALSE(std::all_of(target->Pixels(), target->Pixels() + 800 * 600,
                             [](uint16_t pixel) { return pixel == 0; }));
}
