// Meteors: falling, starting over, spinning, hitting and bouncing the craft.
#include "game/obstacles/meteor.h"
#include "obstacle_fixture.h"

namespace obstacle_test {
namespace {

class Meteors : public ObstacleTest {
protected:
    Meteor* PlaceMeteor(int slot, float x, float y, float vy = 3.0f) {
        meteors[slot] = std::make_unique<Meteor>(meteorSprite.get(), meteorTailSprite.get());
        meteors[slot]->x = x;
        meteors[slot]->y = y;
        meteors[slot]->vy = vy;
        return meteors[slot].get();
    }
};

TEST_F(Meteors, ANewMeteorStartsAboveTheLevel) {
    for (int i = 0; i < 300; ++i) {
        Meteor meteor(meteorSprite.get(), meteorTailSprite.get());
        EXPECT_GE(meteor.x, 16.0f);
        EXPECT_LE(meteor.x, 753.0f);
        EXPECT_GE(meteor.y, -9998.0f);
        EXPECT_LE(meteor.y, 1.0f);
        EXPECT_GE(meteor.vy, 3.0f);
        EXPECT_LE(meteor.vy, 5.0f);
    }
}

TEST_F(Meteors, AMeteorFarBelowThePlanetStartsOverAboveIt) {
    PlaceMeteor(0, 300, 10785);
    Meteor* kept = PlaceMeteor(1, 300, 10784.5f, 3.0f);
    UpdateMeteors();
    EXPECT_LE(meteors[0]->y, 1.0f + 5.0f);
    EXPECT_FLOAT_EQ(kept->y, 10787.5f);
    EXPECT_EQ(meteors[1].get(), kept);
}

TEST_F(Meteors, OnlySlotsBelowOneHundredFall) {
    PlaceMeteor(99, 300, 100);
    PlaceMeteor(100, 300, 100);
    UpdateMeteors();
    EXPECT_FLOAT_EQ(meteors[99]->y, 103.0f);
    EXPECT_FLOAT_EQ(meteors[100]->y, 100.0f);
}

TEST_F(Meteors, FrozenTimeHoldsAMeteorInPlaceButSpinsIt) {
    LevelState.timeFrozen = 1;
    Meteor* meteor = PlaceMeteor(0, 300, 100, 4.0f);
    meteor->spinForward = 1;
    clock.Advance(20);
    UpdateMeteors();
    EXPECT_FLOAT_EQ(meteor->y, 100.0f);
    EXPECT_EQ(meteor->headColumn, 2);
    EXPECT_EQ(meteorSprite->drawnRect.top, 100);
}

TEST_F(Meteors, HeadAndTailSpinTogetherThroughFortyEightFrames) {
    Meteor* meteor = PlaceMeteor(0, 300, -5000, 0.0f);
    meteor->spinForward = 1;
    meteor->headColumn = 8;
    meteor->headRow = 3;
    MatchMeteorTail(*meteor);
    EXPECT_EQ(meteor->tailColumn, 24);
    EXPECT_EQ(meteor->tailRow, 1);
    clock.Advance(20);
    UpdateMeteors();
    EXPECT_EQ(meteor->headColumn, 1);
    EXPECT_EQ(meteor->headRow, 4);
    EXPECT_EQ(meteor->tailColumn, 1);
    EXPECT_EQ(meteor->tailRow, 2);
    meteor->spinForward = 0;
    meteor->headColumn = 1;
    meteor->headRow = 1;
    MatchMeteorTail(*meteor);
    clock.Advance(20);
    UpdateMeteors();
    EXPECT_EQ(meteor->headColumn, 8);
    EXPECT_EQ(meteor->headRow, 6);
    EXPECT_EQ(meteor->tailColumn, 24);
    EXPECT_EQ(meteor->tailRow, 2);
    clock.Advance(19);
    UpdateMeteors();
    EXPECT_EQ(meteor->headColumn, 8);
}

TEST_F(Meteors, WithTheAlternativeSetTheHeadStaysStill) {
    Cheats.altSprites = 1;
    Meteor* meteor = PlaceMeteor(0, 300, -5000, 0.0f);
    meteor->spinForward = 1;
    clock.Advance(20);
    UpdateMeteors();
    EXPECT_EQ(meteor->headColumn, 1);
    EXPECT_EQ(meteor->tailColumn, 2);
}

TEST_F(Meteors, TheTailIsDrawnAboveTheHead) {
    PlaceMeteor(0, 300, 400, 0.0f);
    UpdateMeteors();
    EXPECT_EQ(meteorSprite->drawnRect.top, 400);
    EXPECT_EQ(meteorTailSprite->drawnRect.top, 400 - 185);
    Cheats.altSprites = 1;
    UpdateMeteors();
    EXPECT_EQ(meteorTailSprite->drawnRect.left, 300 - 6);
    EXPECT_EQ(meteorTailSprite->drawnRect.top, 400 - 191);
}

TEST_F(Meteors, AHitDestroysTheMeteorAndCostsFifteenWithoutShield) {
    struct Case {
        int shield;
        int shieldBounce;
        int powerDescent;
        int32_t hull;
        bool bounced;
    };
    const Case cases[] = {
        {0, 1, 0, 85, true},    // unshielded: always bounces
        {0, 0, 0, 85, true},    // pass-through shields do not matter without the shield
        {1, 1, 0, 100, true},   // shielded with shield bounce on
        {1, 0, 0, 100, false},  // pass-through: destroyed, the craft's speeds untouched
        {0, 1, 1, 100, false},  // Power Descent: shielded and never bounced
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shield << c.shieldBounce << c.powerDescent);
        Ship.hull = 100;
        Keys.shield = c.shield;
        Options.shieldBounce = c.shieldBounce;
        LevelState.powerDescent = c.powerDescent;
        DrawCraftAt(400, 300);
        SetSpeeds(1, 1, 1, 1);
        Meteor* meteor = PlaceMeteor(0, 400, 280, 0.0f);
        UpdateMeteors();
        EXPECT_EQ(Ship.hull, c.hull);
        EXPECT_FALSE(meteor->alive);
        EXPECT_TRUE(meteor->exploding);
        EXPECT_EQ(meteor->headColumn, 1);
        EXPECT_EQ(meteor->tailColumn, 1);
        EXPECT_FLOAT_EQ(Ship.climbSpeed, c.bounced ? 0.0f : 1.0f);  // a bounce stops the climb
    }
}

TEST_F(Meteors, BounceTradesVerticalMotionAndPushesTheCraftAside) {
    struct Case {
        float shipY;
        int32_t meteorLeft;
        float left, right, fall, climb;
        float meteorVy;
        float wantLeft, wantRight, wantFall, wantClimb, wantVy;
    };
    // The meteor's last draw spans rows 280 to 315 (bottom 315); the craft is at x 400.
    const Case cases[] = {
        // meteor left of the craft, craft falling: sideways into right; craft's bottom below
        // the meteor's, so the meteor's vy (now the craft's net fall) is negated
        {300, 390, 1, 0.5f, 2, 0.5f, 4, 0, 1, 4, 0, -1.5f},
        // meteor right of the craft; craft top well above: the craft climbs with the fall
        {250, 410, 0.5f, 1, 2, 0.5f, 4, 1, 0, 0, 4, 1.5f},
        // craft climbing: the meteor takes a negative vy and nothing more happens
        {250, 410, 0.5f, 1, 0.5f, 2, 4, 1, 0, 4, 0, -1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shipY);
        Meteor* meteor = PlaceMeteor(0, 0, 0, c.meteorVy);
        meteorSprite->drawnRect = {c.meteorLeft, 280, c.meteorLeft + 30, 315};
        Ship.x = 400;
        Ship.y = c.shipY;
        SetSpeeds(c.left, c.right, c.fall, c.climb);
        BounceOffMeteor(0);
        EXPECT_FLOAT_EQ(Ship.leftSpeed, c.wantLeft);
        EXPECT_FLOAT_EQ(Ship.rightSpeed, c.wantRight);
        EXPECT_FLOAT_EQ(Ship.fallSpeed, c.wantFall);
        EXPECT_FLOAT_EQ(Ship.climbSpeed, c.wantClimb);
        EXPECT_FLOAT_EQ(meteor->vy, c.wantVy);
    }
}

}  // namespace
}  // namespace obstacle_test
