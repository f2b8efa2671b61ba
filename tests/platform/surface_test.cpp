/*
 * Checks surfaces of 16-bit pixels: creation, fills, copies with and without a colour key, locks,
 * loss, and the record of written rows. Most copy tests draw from a generated sheet and compare
 * the target with a pixel-by-pixel model, worked out before the copy because the copy changes the
 * target. Two kinds of remembered state get special care: the runs kept for a sheet's keyed
 * copies, which must follow its pixels and key, and the last frame on a surface, which lets an
 * equal frame write nothing.
 */
#include "platform/surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using platform::Rect;
using platform::Surface;

constexpr uint16_t kKey = 0x07E0;
constexpr uint16_t kBackground = 0x1234;

// A sheet whose pixels are a function of their position, with key pixels scattered in
// runs of varied length so that every edge of a copy cuts some run.
std::unique_ptr<Surface> PatternSheet(int32_t width, int32_t height, uint16_t key) {
    auto sheet = Surface::Create(width, height);
    uint16_t* p = sheet->MutablePixels();
    // A fixed seed gives the same sheet each time. The first step yields 2644521496, whose bits 16
    // to 18 are 0, below 3, so pixel 0 is a key pixel; three of the eight possible values count as
    // transparent.
    uint32_t state = 12345;
    for (int32_t i = 0; i < width * height; ++i) {
        state = state * 214013 + 2531011;
        bool transparent = ((state >> 16) & 7) < 3;
        // Opaque values count up with the position, so a pixel taken from the wrong place shows.
        // On a 40x30 sheet they reach 0x05AF and equal neither kKey nor kBackground.
        p[i] = transparent ? key : static_cast<uint16_t>(0x0100 + i % 0xE000);
    }
    sheet->SetColorKey(key);
    return sheet;
}

// What a keyed or unkeyed copy must give, pixel by pixel.
std::vector<uint16_t> Expected(const Surface& to, const Surface& from, const Rect& r, int32_t x,
                               int32_t y, bool keyed) {
    // The model starts from what the target holds now, so pixels outside the rectangle, and those
    // under key pixels in a keyed copy, keep their old values.
    std::vector<uint16_t> out(to.Pixels(), to.Pixels() + to.Width() * to.Height());
    for (int32_t row = r.top; row < r.bottom; ++row) {
        for (int32_t col = r.left; col < r.right; ++col) {
            uint16_t pixel = from.Pixels()[row * from.Width() + col];
            if (!keyed || pixel != from.ColorKey()) {
                // Both buffers use the width as the stride. For source {10, 10, 20, 20} drawn at
                // 45, 33 on a 100-wide target, the first source pixel, index 410 of the 40-wide
                // sheet, lands at 33 * 100 + 45 = 3345.
                out[(y + row - r.top) * to.Width() + x + col - r.left] = pixel;
            }
        }
    }
    return out;
}

std::vector<uint16_t> PixelsOf(const Surface& s) {
    return std::vector<uint16_t>(s.Pixels(), s.Pixels() + s.Width() * s.Height());
}

TEST(Surface, CreateRefusesEmptySizesAndObeysTheTestSwitch) {
    EXPECT_EQ(Surface::Create(0, 10), nullptr);
    EXPECT_EQ(Surface::Create(10, 0), nullptr);
    EXPECT_EQ(Surface::Create(-1, 10), nullptr);
    // The switch belongs to no single surface, so both forced failures are used up here; one left
    // over would fail a later Create of a good size.
    Surface::FailNextCreates(2);
    EXPECT_EQ(Surface::Create(4, 4), nullptr);
    EXPECT_EQ(Surface::Create(4, 4), nullptr);
    auto made = Surface::Create(4, 4);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Width(), 4);
    EXPECT_EQ(made->Height(), 4);
    EXPECT_EQ(made->Pixels()[0], 0);
}

TEST(Surface, FillSetsEveryPixel) {
    auto s = Surface::Create(7, 5);
    ASSERT_EQ(s->Fill(0xABCD), platform::kOk);
    for (uint16_t p : PixelsOf(*s)) {
        ASSERT_EQ(p, 0xABCD);
    }
}

// The source's right and bottom are exclusive, and x, y is where its top left corner lands. A
// source 27 columns wide at x = 73 ends at 100, flush with the target's right edge; 17 rows at y =
// 63 end at 80, the bottom.
struct CopyCase {
    const char* name;
    Rect source;
    int32_t x;
    int32_t y;
};

// Sources cut at every side of the sheet's runs, destinations flush with every edge.
const CopyCase kCopyCases[] = {
    {"whole sheet at the origin", {0, 0, 40, 30}, 0, 0},
    {"flush with the right and bottom edges", {0, 0, 40, 30}, 60, 50},
    {"left columns cut", {13, 0, 40, 30}, 0, 10},
    {"right columns cut", {0, 0, 27, 30}, 73, 10},
    {"top rows cut", {0, 9, 40, 30}, 10, 0},
    {"bottom rows cut", {0, 0, 40, 17}, 10, 63},
    {"one frame in the middle of a grid", {10, 10, 20, 20}, 45, 33},
    {"a single pixel", {39, 29, 40, 30}, 99, 79},
    {"a single column", {5, 0, 6, 30}, 0, 50},
};

TEST(Surface, KeyedCopyMatchesPixelByPixelAndLeavesKeyPixelsUntouched) {
    for (const CopyCase& c : kCopyCases) {
        SCOPED_TRACE(c.name);
        auto sheet = PatternSheet(40, 30, kKey);
        auto target = Surface::Create(100, 80);
        target->Fill(kBackground);
        auto expected = Expected(*target, *sheet, c.source, c.x, c.y, true);
        ASSERT_EQ(target->Copy(*sheet, c.source, c.x, c.y, true), platform::kOk);
        EXPECT_EQ(PixelsOf(*target), expected);
    }
}

TEST(Surface, UnkeyedCopyMovesEveryPixel) {
    for (const CopyCase& c : kCopyCases) {
        SCOPED_TRACE(c.name);
        auto sheet = PatternSheet(40, 30, kKey);
        auto target = Surface::Create(100, 80);
        target->Fill(kBackground);
        auto expected = Expected(*target, *sheet, c.source, c.x, c.y, false);
        ASSERT_EQ(target->Copy(*sheet, c.source, c.x, c.y, false), platform::kOk);
        EXPECT_EQ(PixelsOf(*target), expected);
    }
}

TEST(Surface, CopyRefusesRectanglesThatLeaveEitherSurface) {
    // The cases past an edge miss by one pixel: a source ending at column 41 of 40, or a
    // destination from 91 to 101 on a 100-wide target. Together with the flush cases above they
    // pin the limit exactly.
    const CopyCase refused[] = {
        {"empty", {5, 5, 5, 10}, 0, 0},
        {"inverted", {10, 5, 5, 10}, 0, 0},
        {"source left of the sheet", {-1, 0, 10, 10}, 0, 0},
        {"source above the sheet", {0, -1, 10, 10}, 0, 0},
        {"source right of the sheet", {30, 0, 41, 10}, 0, 0},
        {"source below the sheet", {0, 20, 10, 31}, 0, 0},
        {"destination left of the target", {0, 0, 10, 10}, -1, 0},
        {"destination above the target", {0, 0, 10, 10}, 0, -1},
        {"destination past the right edge", {0, 0, 10, 10}, 91, 0},
        {"destination past the bottom edge", {0, 0, 10, 10}, 0, 71},
    };
    auto sheet = PatternSheet(40, 30, kKey);
    auto target = Surface::Create(100, 80);
    target->Fill(kBackground);
    for (const CopyCase& c : refused) {
        SCOPED_TRACE(c.name);
        for (bool keyed : {false, true}) {
            EXPECT_EQ(target->Copy(*sheet, c.source, c.x, c.y, keyed), platform::kInvalidRect);
        }
    }
    // A refused copy must draw nothing, not even a clipped part.
    for (uint16_t p : PixelsOf(*target)) {
        ASSERT_EQ(p, kBackground);
    }
}

TEST(Surface, KeyedCopyFollowsChangedPixelsAndKey) {
    auto sheet = PatternSheet(16, 8, kKey);
    auto target = Surface::Create(16, 8);
    Rect all{0, 0, 16, 8};
    target->Copy(*sheet, all, 0, 0, true);  // builds the runs

    platform::LockedPixels lock;
    ASSERT_EQ(sheet->Lock(&lock), platform::kOk);
    lock.pixels[3] = 0x4444;
    // pitch counts bytes and a pixel takes two, so for 16 columns pitch / 2 is 16 and this is x =
    // 5, y = 1.
    lock.pixels[lock.pitch / 2 + 5] = kKey;
    sheet->Unlock();
    target->Fill(kBackground);
    auto expected = Expected(*target, *sheet, all, 0, 0, true);
    target->Copy(*sheet, all, 0, 0, true);
    EXPECT_EQ(PixelsOf(*target), expected);

    // No lock this time: a write through MutablePixels must void the runs as well. After the key
    // changes to 0x4444, pixel 3 turns transparent and pixel 7, holding the old key, is drawn.
    sheet->MutablePixels()[7] = kKey;
    sheet->SetColorKey(0x4444);
    target->Fill(kBackground);
    expected = Expected(*target, *sheet, all, 0, 0, true);
    target->Copy(*sheet, all, 0, 0, true);
    EXPECT_EQ(PixelsOf(*target), expected);
}

// A frame drawn over the same backdrop as the last writes only what differs from the last;
// the pixels must come out as drawing the frame on a new surface gives, whatever changes
// from one frame to the next: the same copies, one moved, fewer, more, a sheet changed,
// another backdrop, a fill, a look in the middle of a frame.
TEST(Surface, EachFrameOverTheLastComesOutAsDrawnAnew) {
    auto background = Surface::Create(64, 48);
    uint16_t* b = background->MutablePixels();
    for (int32_t i = 0; i < 64 * 48; ++i) {
        // The values run from 0x0801 to 0x1400, all above kKey, so the picture has no key pixel
        // and can serve as a backdrop until one is written near the end of the test.
        b[i] = static_cast<uint16_t>(0x0801 + i);
    }
    background->SetColorKey(kKey);
    auto other = Surface::Create(64, 48);
    other->Fill(0x4444);
    std::unique_ptr<Surface> sheets[] = {PatternSheet(20, 10, kKey), PatternSheet(9, 30, kKey)};
    struct Copy {
        int sheet;
        int32_t x, y;
        bool keyed;
    };
    struct Frame {
        const Surface* backdrop;  // null: a fill
        std::vector<Copy> copies;
    };
    auto draw = [&](Surface& screen, const Frame& frame, bool lookHalfway) {
        if (frame.backdrop == nullptr) {
            screen.Fill(0x0000);
        } else {
            screen.Copy(*frame.backdrop, Rect{0, 0, 64, 48}, 0, 0, false);
        }
        for (size_t i = 0; i < frame.copies.size(); ++i) {
            const Copy& c = frame.copies[i];
            const Surface& sheet = *sheets[c.sheet];
            screen.Copy(sheet, Rect{0, 0, sheet.Width(), sheet.Height()}, c.x, c.y, c.keyed);
            // With five copies the read comes after the third, inside the frame; this frame and
            // those after it must still come out right.
            if (lookHalfway && i == frame.copies.size() / 2) {
                (void)screen.Pixels()[0];
            }
        }
    };
    const std::vector<Copy> menu = {{0, 3, 5, true}, {1, 10, 2, true}, {0, 12, 9, false},
                                    {1, 50, 15, true}, {0, 40, 30, true}};
    auto moved = menu;
    moved[2].x = 30;
    auto fewer = std::vector<Copy>(menu.begin(), menu.begin() + 3);
    auto more = menu;
    more.push_back({1, 0, 0, true});
    const Frame frames[] = {
        {background.get(), menu}, {background.get(), menu}, {background.get(), moved},
        {background.get(), menu}, {background.get(), fewer}, {background.get(), more},
        {background.get(), more}, {nullptr, menu},          {nullptr, menu},
        {nullptr, fewer},         {other.get(), menu},      {background.get(), menu},
        {background.get(), menu},
    };
    // One screen lives through both passes without being replaced, so a frame is drawn over what
    // the one before left. The second pass starts with the same frame the first ended with.
    auto screen = Surface::Create(64, 48);
    int step = 0;
    for (bool look : {false, true}) {
        for (const Frame& frame : frames) {
            SCOPED_TRACE("frame " + std::to_string(step++) + (look ? ", looked at" : ""));
            // The trace text has already raised step, so this happens before frame 8 of the first
            // pass, which otherwise repeats frame 7 exactly. Skipping its copies as unchanged
            // would leave the old pixel on the screen.
            if (step == 9) {
                sheets[1]->MutablePixels()[40] ^= 0x0F0F;  // a sheet changes between frames
            }
            draw(*screen, frame, look);
            auto anew = Surface::Create(64, 48);
            draw(*anew, frame, false);
            EXPECT_TRUE(std::equal(anew->Pixels(), anew->Pixels() + 64 * 48, screen->Pixels()));
        }
    }
    // The same frame again writes nothing at all.
    std::vector<uint8_t> rows;
    draw(*screen, frames[0], false);
    // Taking the rows clears the marks, so the second take below tells just what the repeated
    // frame wrote.
    screen->TakeWrittenRows(&rows);
    const uint64_t version = screen->Version();
    draw(*screen, frames[0], false);
    screen->TakeWrittenRows(&rows);
    EXPECT_EQ(screen->Version(), version);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), 1), 0);
    // A write through a lock in the middle: from then on everything is drawn.
    platform::LockedPixels lock;
    screen->Lock(&lock);
    // Bare backdrop shows at x = 7, y = 20, with the value 0x0D08. The next frame equals the last
    // one drawn, so comparing with that alone would skip this pixel and leave 0x5555.
    lock.pixels[64 * 20 + 7] = 0x5555;
    screen->Unlock();
    draw(*screen, frames[0], false);
    auto anew = Surface::Create(64, 48);
    draw(*anew, frames[0], false);
    EXPECT_TRUE(std::equal(anew->Pixels(), anew->Pixels() + 64 * 48, screen->Pixels()));
    // A picture with a key pixel is no backdrop: its copy leaves what lay under the key.
    b = background->MutablePixels();
    b[5] = kKey;
    screen->Fill(0x7777);
    screen->Copy(*background, Rect{0, 0, 64, 48}, 0, 0, true);
    EXPECT_EQ(screen->Pixels()[5], 0x7777);
    EXPECT_EQ(screen->Pixels()[6], background->Pixels()[6]);
}

// The rows written since the last look: all on a new surface, then those a copy, a fill
// or a lock touched.
TEST(Surface, TellsTheRowsWrittenSinceItWasLastAsked) {
    auto screen = Surface::Create(30, 20);
    auto sprite = PatternSheet(5, 4, kKey);
    std::vector<uint8_t> rows;
    screen->TakeWrittenRows(&rows);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), 1), 20);
    screen->TakeWrittenRows(&rows);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), 1), 0);
    const uint64_t version = screen->Version();
    // Four rows placed at y = 7 touch rows 7 to 10, so in the slice of rows 6 to 11 the outer two
    // stay 0.
    screen->Copy(*sprite, Rect{0, 0, 5, 4}, 10, 7, true);
    EXPECT_NE(screen->Version(), version);
    screen->TakeWrittenRows(&rows);
    EXPECT_EQ(std::vector<uint8_t>(rows.begin() + 6, rows.begin() + 12),
              (std::vector<uint8_t>{0, 1, 1, 1, 1, 0}));
    EXPECT_EQ(std::count(rows.begin(), rows.end(), 1), 4);
    screen->Fill(0);
    screen->TakeWrittenRows(&rows);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), 1), 20);
    platform::LockedPixels lock;
    screen->Lock(&lock, platform::LockMode::kReadOnly);
    screen->Unlock();
    screen->TakeWrittenRows(&rows);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), 1), 0) << "a read changes nothing";
    // Both surfaces live until the end of the statement, so two of equal size that exist at once
    // must differ in Id.
    EXPECT_NE(Surface::Create(1, 1)->Id(), Surface::Create(1, 1)->Id());
}

TEST(Surface, CopyWithinOneSurfaceOverlappingDownward) {
    auto s = PatternSheet(8, 8, kKey);
    auto copy = Surface::Create(8, 8);
    copy->Copy(*s, Rect{0, 0, 8, 8}, 0, 0, false);
    // Rows 0 to 5 move to rows 2 to 7 of the same pixels. Copying from the top down would
    // overwrite row 2 with row 0 before row 2 had moved to row 4, so the result is checked against
    // a copy taken beforehand.
    ASSERT_EQ(s->Copy(*s, Rect{0, 0, 8, 6}, 0, 2, false), platform::kOk);
    for (int32_t y = 2; y < 8; ++y) {
        for (int32_t x = 0; x < 8; ++x) {
            ASSERT_EQ(s->Pixels()[y * 8 + x], copy->Pixels()[(y - 2) * 8 + x]);
        }
    }
}

TEST(Surface, LockGivesPitchAndFiveSixFiveMasks) {
    auto s = Surface::Create(13, 3);
    platform::LockedPixels lock;
    ASSERT_EQ(s->Lock(&lock, platform::LockMode::kReadOnly), platform::kOk);
    EXPECT_EQ(lock.pixels, s->Pixels());
    EXPECT_EQ(lock.pitch, 26);
    EXPECT_EQ(lock.redMask, 0xF800u);
    EXPECT_EQ(lock.greenMask, 0x07E0u);
    EXPECT_EQ(lock.blueMask, 0x001Fu);
    s->Unlock();
}

TEST(Surface, LostSurfaceRefusesWorkUntilRestored) {
    auto sheet = PatternSheet(8, 8, kKey);
    auto target = Surface::Create(8, 8);
    platform::LockedPixels lock;
    Rect all{0, 0, 8, 8};

    target->MarkLost();
    EXPECT_TRUE(target->IsLost());
    EXPECT_EQ(target->Fill(1), platform::kSurfaceLost);
    EXPECT_EQ(target->Lock(&lock), platform::kSurfaceLost);
    EXPECT_EQ(target->Copy(*sheet, all, 0, 0, true), platform::kSurfaceLost);
    EXPECT_EQ(target->Restore(), platform::kOk);
    EXPECT_FALSE(target->IsLost());
    EXPECT_EQ(target->Fill(1), platform::kOk);

    sheet->MarkLost();
    EXPECT_EQ(target->Copy(*sheet, all, 0, 0, false), platform::kSurfaceLost);
    sheet->Restore();
    EXPECT_EQ(target->Copy(*sheet, all, 0, 0, false), platform::kOk);
}

TEST(Surface, ThreadsCopyFromOneSheetAtOnce) {
    auto sheet = PatternSheet(90, 90, kKey);
    auto reference = Surface::Create(90, 90);
    reference->Copy(*sheet, Rect{0, 0, 90, 90}, 0, 0, true);
    sheet->SetColorKey(0);  // the runs are rebuilt on first use, by whichever thread
    sheet->SetColorKey(kKey);
    std::vector<std::unique_ptr<Surface>> targets;
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
        targets.push_back(Surface::Create(90, 90));
    }
    for (auto& target : targets) {
        threads.emplace_back([&sheet, t = target.get()] {
            for (int n = 0; n < 50; ++n) {
                // Repeating a keyed copy writes the same pixels again, so fifty give the same
                // result as the single one in the reference. The threads share the sheet, but each
                // writes just its own target.
                t->Copy(*sheet, Rect{0, 0, 90, 90}, 0, 0, true);
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    for (auto& target : targets) {
        EXPECT_EQ(PixelsOf(*target), PixelsOf(*reference));
    }
}

}  // namespace
