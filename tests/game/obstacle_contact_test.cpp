// What counts as a shielded contact for every obstacle: the shield key with energy to
// spare, Power Descent, or the no-damage cheat.
#include "game/obstacles/obstacle_contact.h"
#include "obstacle_fixture.h"

namespace obstacle_test {
namespace {

class ObstacleContact : public ObstacleTest {};

TEST_F(ObstacleContact, TheShieldCountsWhenHeldWithEnergyInPowerDescentOrWithTheCheat) {
    struct Case {
        int shieldKey, energyDepleted, powerDescent, noDamage;
        bool active;
    };
    const Case cases[] = {
        {0, 0, 0, 0, false}, {1, 0, 0, 0, true}, {1, 1, 0, 0, false},
        {0, 1, 1, 0, true},  {0, 1, 0, 1, true}, {0, 0, 1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.shieldKey << c.energyDepleted << c.powerDescent << c.noDamage);
        Keys.shield = c.shieldKey;
        Ship.energyDepleted = c.energyDepleted;
        LevelState.powerDescent = c.powerDescent;
        Cheats.noDamage = c.noDamage;
        EXPECT_EQ(ShieldActive(), c.active);
        // The piece drawn on the craft meets exactly one of the two.
        DrawCraftAt(400, 300);
        mediumDebrisSprite->Draw(410, 305);
        EXPECT_EQ(HitsShield(mediumDebrisSprite.get()), c.active);
        EXPECT_EQ(HitsBareCraft(mediumDebrisSprite.get()), !c.active);
    }
}

}  // namespace
}  // namespace obstacle_test
