/*
 * Draws stars on an 800 by 600 surface of 16-bit pixels and checks their speed, colour, wrapping
 * and edges. SetUp seeds the random numbers before a test builds its Starfield, so the stars come
 * out alike on each run. Where exact places matter the tests overwrite the stars, call Update and
 * read the pixels back through At.
 */
#include "game/starfield.h"

#include <gtest/gtest.h>

#include "game/random.h"
#include "render/pixel_format.h"

namespace {

class StarfieldTest : public testing::Test {
protected:
    void SetUp() override {
        InitPixelFormatFromMasks(0x07E0, 0x001F);
        GameSrand(7);
        target = platform::Surface::Create(800, 600);
        target->Fill(0);
    }
    uint16_t At(int x, int y) const { return target->Pixels()[y * 800 + x]; }
    std::unique_ptr<platform::Surface> target;
};

TEST_F(StarfieldTest, StarsAreFasterWhenBrighterAndInsideTheirRanges) {
    Starfield field;
    for (int i = 0; i < kStarCount; ++i) {
        const Star& star = field.stars[i];
        EXPECT_GE(star.speed, 0.2f);
        EXPECT_LT(star.speed, 1.0f);
        EXPECT_GE(star.x, 0.0f);
        EXPECT_LE(star.x, 800.0f);
        EXPECT_GE(star.y, 0.0f);
        EXPECT_LE(star.y, 600.0f);
        // The speed sets the grey level, from 6 at 0.2 to 30 just under 1. Green has six bits, so
        // the level goes in one bit higher: speed 0.5 gives 15 and 0x7BCF.
        uint16_t level = static_cast<uint16_t>(31.0f * star.speed);
        EXPECT_EQ(field.colors[i], (level << 11) | (level << 6) | level) << i;
    }
}

TEST_F(StarfieldTest, ScrollMovesEachStarByItsSpeedAndWraps) {
    struct Case {
        float y, speed, descent;
        float expectedY;
        bool drawn;
    };
    const Case cases[] = {
        {300.0f, 0.5f, 100.0f, 250.0f, true},
        {10.0f, 1.0f, 20.0f, 600.0f, false},  // off the top: to the bottom row, not drawn
        {595.0f, 1.0f, -10.0f, 0.0f, true},   // off the bottom (climbing): to the top
        {100.0f, 0.2f, 0.0f, 100.0f, true},
    };
    for (const Case& c : cases) {
        Starfield field;
        for (Star& star : field.stars) {
            star = {c.speed, 12.0f, c.y};
        }
        field.colors[0] = 0x1234;
        target->Fill(0);
        field.Update(c.descent, target.get());
        EXPECT_FLOAT_EQ(field.stars[0].y, c.expectedY) << c.y;
        // Row 600 lies past the surface, so At may not be called for it. The stars share one
        // pixel, and the last one drawn must show.
        if (c.drawn) {
            EXPECT_EQ(At(12, static_cast<int>(c.expectedY)), field.colors[499]) << c.y;
        }
        EXPECT_EQ(field.previousDescent, c.descent);
    }
}

TEST_F(StarfieldTest, AStarAtTheRightEdgeIsNotDrawn) {
    Starfield field;
    for (Star& star : field.stars) {
        star = {0.5f, 800.0f, 300.0f};
    }
    field.Update(0.0f, target.get());
    // Column 800 of row 300 would land on the first pixel of row 301, so the whole surface is
    // searched.
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            ASSERT_EQ(At(x, y), 0) << x << "," << y;
        }
    }
}

TEST_F(StarfieldTest, LostSurfaceIsRestoredAndDrawnOn) {
    Starfield field;
    target->MarkLost();
    field.Update(0.0f, target.get());
    EXPECT_FALSE(target->IsLost());
    int lit = 0;
    for (int i = 0; i < 800 * 600; ++i)
        lit += target->Pixels()[i] != 0;
    // Stars may share a pixel or lie on an undrawn edge, so the count is not exact.
    EXPECT_GT(lit, 400);
}

}  // namespace
