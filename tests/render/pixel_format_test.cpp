/*
 * Checks how the positions of red, green and blue are worked out from the green and blue masks,
 * and how single pixels are written and read with them. The shifts and the ready flag are globals,
 * so the fixture sets them to 5-6-5 before each test and again afterwards. It also keeps a small
 * surface locked for the whole test, and PutPixel and GetPixel work through that lock.
 */
#include "render/pixel_format.h"

#include <gtest/gtest.h>

#include "platform/display.h"
#include "render/display_surfaces.h"

namespace {

class PixelFormatTest : public testing::Test {
protected:
    void SetUp() override {
        InitPixelFormatFromMasks(0x07E0, 0x001F);
        surface_ = platform::Surface::Create(8, 4);
        ASSERT_EQ(surface_->Lock(&lock_), platform::kOk);
    }
    void TearDown() override {
        surface_->Unlock();
        platform::SetWindowActive(true);
        InitPixelFormatFromMasks(0x07E0, 0x001F);
    }

    std::unique_ptr<platform::Surface> surface_;
    platform::LockedPixels lock_;
};

TEST_F(PixelFormatTest, FiveSixFiveGivesElevenSixAndZero) {
    // Red starts just above the green mask, at bit 11. Green's mask begins at bit 5 but its shift
    // is 6, because only the top five of its six bits are used, which gives all three components
    // the range 0 to 31.
    EXPECT_EQ(redShift, 11);
    EXPECT_EQ(greenShift, 6);
    EXPECT_EQ(blueShift, 0);
    EXPECT_EQ(pixelFormatReady, 1);
    // The green key follows from the shifts.
    EXPECT_EQ((0xFF >> (8 - greenShift)) << (redShift - greenShift), kKeyGreen);
    // A 5-5-5 layout would give 10, 6 and 0.
    InitPixelFormatFromMasks(0x03E0, 0x001F);
    EXPECT_EQ(redShift, 10);
    EXPECT_EQ(greenShift, 6);
}

TEST_F(PixelFormatTest, TheShiftsComeFromThePrimarysMasks) {
    // Wipes what SetUp stored, so the values checked below must come from the primary surface.
    InitPixelFormatFromMasks(0, 0);
    pixelFormatReady = 0;
    platform::Surface* const saved = primarySurface;
    primarySurface = surface_.get();
    InitPixelFormat();
    // Put back before the checks, so the global does not keep pointing at the fixture's surface.
    primarySurface = saved;
    EXPECT_EQ(redShift, 11);
    EXPECT_EQ(greenShift, 6);
    EXPECT_EQ(blueShift, 0);
    EXPECT_EQ(pixelFormatReady, 1);
}

TEST_F(PixelFormatTest, PutAndGetRoundTripFiveBitComponents) {
    struct Case {
        int32_t r, g, b, x, y;
        uint16_t word;
    };
    // A word is r << 11 | g << 6 | b, so full white gives 0xF800 | 0x07C0 | 0x001F = 0xFFDF with
    // bit 5 left clear. The pixel at (7, 3) is the surface's last.
    const Case cases[] = {
        {31, 31, 31, 0, 0, 0xFFDF},  // green keeps the top five of its six bits
        {31, 0, 0, 7, 3, 0xF800},   {0, 31, 0, 3, 1, 0x07C0},
        {0, 0, 31, 1, 2, 0x001F},   {5, 10, 20, 6, 0, (5 << 11) | (10 << 6) | 20},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(PutPixel(c.r, c.g, c.b, c.x, c.y, lock_, surface_.get()), 1);
        EXPECT_EQ(surface_->Pixels()[c.y * 8 + c.x], c.word);
        // -1 lies outside the range of a component, so one that GetPixel leaves unwritten is
        // noticed.
        int32_t r = -1;
        int32_t g = -1;
        int32_t b = -1;
        ASSERT_EQ(GetPixel(c.x, c.y, &r, &g, &b, lock_, surface_.get()), 1);
        EXPECT_EQ(r, c.r);
        EXPECT_EQ(g, c.g);
        EXPECT_EQ(b, c.b);
    }
}

TEST_F(PixelFormatTest, GetSplitsAnyWordByTheMasks) {
    // Bit 5 lies below green's shift of 6, so it is lost on reading and the pixel counts as black.
    surface_->MutablePixels()[0] = 0x0020;  // the lowest green bit alone
    int32_t r = -1;
    int32_t g = -1;
    int32_t b = -1;
    ASSERT_EQ(GetPixel(0, 0, &r, &g, &b, lock_, surface_.get()), 1);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 0);
}

TEST_F(PixelFormatTest, NothingIsReadOrWrittenWhileMinimisedOrLost) {
    int32_t r = 0;
    int32_t g = 0;
    int32_t b = 0;
    platform::SetWindowActive(false);
    EXPECT_EQ(PutPixel(1, 1, 1, 0, 0, lock_, surface_.get()), 0);
    EXPECT_EQ(GetPixel(0, 0, &r, &g, &b, lock_, surface_.get()), 0);
    EXPECT_EQ(surface_->Pixels()[0], 0);
    platform::SetWindowActive(true);

    // The first write restores the surface but drops the pixel and returns 0; the caller has to
    // write again. The lock taken in SetUp still serves for that second write.
    surface_->MarkLost();
    EXPECT_EQ(PutPixel(1, 1, 1, 0, 0, lock_, surface_.get()), 0);
    EXPECT_FALSE(surface_->IsLost());  // restored on the way
    EXPECT_EQ(surface_->Pixels()[0], 0);
    EXPECT_EQ(PutPixel(1, 1, 1, 0, 0, lock_, surface_.get()), 1);

    // The flag alone blocks the read, even though the shifts are still valid.
    pixelFormatReady = 0;
    EXPECT_EQ(GetPixel(0, 0, &r, &g, &b, lock_, surface_.get()), 0);
}

}  // namespace
