/*
 * Checks the single fading particle and the booster exhaust built from a stream of them. The
 * fixture's Update locks the back buffer around one particle's step, so a test can move the manual
 * clock, step the particle and read the plotted pixel back. The exhaust tests step the whole
 * stream instead and look at the state of its particles, first while it emits and then after it is
 * stopped. Positions are in world rows, so the craft's descent decides where on the screen a
 * particle lands.
 */
#include "game/effects/particles.h"

#include <gtest/gtest.h>

#include "craft_fixture.h"
#include "game/effects/booster_exhaust.h"
#include "game/level.h"
#include "game/random.h"

namespace {

using craft_test::CraftTest;

// Pixels are stored row by row with no padding between rows, and nothing checks the range, so x
// and y must lie on the surface.
uint16_t PixelAt(const platform::Surface& surface, int32_t x, int32_t y) {
    return surface.Pixels()[y * surface.Width() + x];
}

// Packs 5 bits of red, 6 of green and 5 of blue. Green is also given as 0 to 31 and shifted by 6,
// which leaves its lowest bit 0: Rgb(14, 27, 28) is 28672 + 1728 + 28 = 30428.
uint16_t Rgb(int32_t r, int32_t g, int32_t b) {
    return static_cast<uint16_t>(r << 11 | g << 6 | b);
}

class ParticleTest : public CraftTest {
protected:
    // The particle writes straight into the locked pixels. If the lock fails, the assertion leaves
    // before either the step or the unlock.
    void Update(FadingParticle* particle) {
        platform::LockedPixels lock;
        ASSERT_EQ(backBuffer->Lock(&lock), platform::kOk);
        particle->Update(lock, backBuffer);
        backBuffer->Unlock();
    }
};

TEST_F(ParticleTest, ExhaustIsBornBlackUnderTheCraftAndLeavesDownward) {
    GameSrand(3);
    Ship.x = 400.0f;
    Ship.y = 285.0f;
    CreateBoosterExhaust();
    bool leftward = false;
    bool rightward = false;
    for (const auto& p : boosterFlame->particles) {
        EXPECT_EQ(p->alive, 1);
        EXPECT_EQ(p->red + p->green + p->blue, 0);
        // With the craft at (400, 285), particles start 14 to 24 pixels to the right of its corner
        // and 24 to 33 below it.
        EXPECT_GE(p->startX, 414);
        EXPECT_LT(p->startX, 425);
        EXPECT_GE(p->startY, 309);
        EXPECT_LT(p->startY, 319);
        EXPECT_GT(p->vy, 0.29f);  // always downward
        EXPECT_LE(p->vy, 0.6f);
        EXPECT_GE(p->lifetime, 100);
        EXPECT_LE(p->lifetime, 500);
        EXPECT_EQ(p->dragX < 0, p->vx < 0);  // the drag keeps the speed's sign
        leftward = leftward || p->vx < 0;
        rightward = rightward || p->vx > 0;
    }
    EXPECT_TRUE(leftward && rightward);
    FreeLevel();
    EXPECT_EQ(boosterFlame, nullptr);
}

TEST_F(ParticleTest, StreamRenewsItsParticlesOnlyWhileEmitting) {
    CreateBoosterExhaust();
    boosterFlame->Start();
    // 200 ticks of 7 ms make 1400 ms, well past the longest first life of 500 ms. Each particle
    // has therefore been reborn at least once, which the colour check below depends on.
    for (int tick = 0; tick < 200; ++tick) {
        clock_.Advance(7);
        boosterFlame->Step();
        EXPECT_EQ(boosterFlame->AliveCount(), 200);
    }
    for (const auto& p : boosterFlame->particles) {
        EXPECT_EQ(p->red, 14);  // reborn in the exhaust's colour
        EXPECT_EQ(p->green, 27);
        EXPECT_EQ(p->blue, 28);
    }
    boosterFlame->Stop();
    int32_t before = boosterFlame->AliveCount();
    // 80 ticks of 7 ms make 560 ms, enough to outlast a 500 ms life. Without rebirth the count can
    // only fall, and it must reach 0.
    for (int tick = 0; tick < 80; ++tick) {
        clock_.Advance(7);
        boosterFlame->Step();
        EXPECT_LE(boosterFlame->AliveCount(), before);
        before = boosterFlame->AliveCount();
    }
    EXPECT_EQ(boosterFlame->AliveCount(), 0);
    FreeLevel();
}

TEST_F(ParticleTest, DragSlowsTowardZeroWithoutChangingSign) {
    struct Case {
        float v;
        float drag;
        float v1;
        float v2;
    };
    const Case cases[] = {
        {0.01f, 0.008f, 0.002f, 0.002f},
        {-0.01f, -0.008f, -0.002f, -0.002f},
        {0.008f, 0.008f, 0.0f, 0.0f},  // reaching 0 from above is allowed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        FadingParticle p(14, 27, 28, 100, 100, c.v, c.v, c.drag, c.drag, 500);
        Update(&p);
        EXPECT_NEAR(p.vx, c.v1, 1e-6);
        EXPECT_NEAR(p.vy, c.v1, 1e-6);
        Update(&p);
        EXPECT_NEAR(p.vx, c.v2, 1e-6);
        EXPECT_NEAR(p.vy, c.v2, 1e-6);
    }
}

TEST_F(ParticleTest, ParticleFadesToBlackOverItsLife) {
    // The descent is cut to 5000 before it is subtracted, so world row 5100 appears on screen row
    // 100.
    Ship.descent = 5000.7f;
    FadingParticle p(14, 27, 28, 100, 5100, 0.0f, 0.0f, 0.0f, 0.0f, 400);
    Update(&p);
    EXPECT_EQ(PixelAt(*backBuffer, 100, 100), Rgb(14, 27, 28));
    EXPECT_NEAR(p.fadeRed, 14.0f / 400, 1e-6);
    EXPECT_NEAR(p.fadeBlue, 28.0f / 400, 1e-6);
    clock_.Advance(200);
    Update(&p);
    // Half of the 400 ms life has passed, so half of each colour is gone: 14 becomes 7, 28 becomes
    // 14, and green's 13.5 shows as 14.
    EXPECT_EQ(PixelAt(*backBuffer, 100, 100), Rgb(7, 14, 14));
    clock_.Advance(200);
    Update(&p);
    EXPECT_EQ(PixelAt(*backBuffer, 100, 100), Rgb(0, 0, 0));
    // At exactly its lifetime the particle is black but still alive. It dies one millisecond
    // later.
    EXPECT_EQ(p.alive, 1);
    clock_.Advance(1);
    Update(&p);
    EXPECT_EQ(p.alive, 0);
}

TEST_F(ParticleTest, ParticleOffTheScreenMovesOnAndShowsWhenItComesBack) {
    FadingParticle p(31, 0, 0, 799, 50, 1.0f, 0.0f, 0.0f, 0.0f, 1000);
    Update(&p);  // at 800: off the screen, not plotted
    EXPECT_FLOAT_EQ(p.x, 800.0f);
    EXPECT_EQ(p.firstFrame, 1);
    p.vx = -1.0f;
    // The direction flag is kept apart from the speed, so a test that reverses vx by hand must
    // change both.
    p.leftward = 1;
    Update(&p);
    EXPECT_FLOAT_EQ(p.x, 799.0f);
    EXPECT_EQ(PixelAt(*backBuffer, 799, 50), Rgb(31, 0, 0));
    EXPECT_EQ(p.firstFrame, 0);
    // World row 50 now lies at screen row -50, so the particle must be skipped and not drawn along
    // the top edge.
    Ship.descent = 100.0f;  // the view moves on: the particle is above the screen now
    backBuffer->Fill(0);
    Update(&p);
    for (int32_t x = 790; x < 800; ++x) {
        EXPECT_EQ(PixelAt(*backBuffer, x, 0), 0);
    }
}

}  // namespace
