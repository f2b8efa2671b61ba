// A landed craft is home: from the landing on, nothing harms it any more, whatever meets it
// in the five seconds before the result screen. Each hazard is tried on the craft in flight
// first, where it does harm.
#include <functional>
#include <memory>

#include "game/obstacles/black_hole.h"
#include "game/obstacles/deadmine.h"
#include "game/obstacles/large_debris.h"
#include "game/obstacles/medium_debris.h"
#include "game/obstacles/meteor.h"
#include "game/obstacles/photon.h"
#include "game/obstacles/photon_turret.h"
#include "game/obstacles/small_debris.h"
#include "obstacle_fixture.h"

namespace obstacle_test {
namespace {

class LandedCraft : public ObstacleTest {};

// Each puts its hazard over the craft drawn at (400, 300) and runs the hazard's tick.
const struct Hazard {
    const char* name;
    std::function<void()> strike;
} kHazards[] = {
    {"large debris",
     [] {
         largeDebris[0] = std::make_unique<LargeDebris>(largeDebrisSprite.get());
         largeDebris[0]->x = 380;
         largeDebris[0]->y = 290;
         UpdateLargeDebris();  // tested against the craft on every second tick
         UpdateLargeDebris();
     }},
    {"medium debris",
     [] {
         mediumDebris[0] = std::make_unique<MediumDebris>(mediumDebrisSprite.get());
         mediumDebris[0]->x = 390;
         mediumDebris[0]->y = 295;
         UpdateMediumDebris();
     }},
    {"small debris",
     [] {
         smallDebris[0] = std::make_unique<SmallDebris>(smallDebrisSprite.get());
         smallDebris[0]->x = 405;
         smallDebris[0]->y = 305;
         UpdateSmallDebris();
     }},
    {"a meteor",
     [] {
         meteors[0] = std::make_unique<Meteor>(meteorSprite.get(), meteorTailSprite.get());
         meteors[0]->x = 400;
         meteors[0]->y = 280;
         meteors[0]->vy = 0;
         UpdateMeteors();
     }},
    {"a mine",
     [] {
         deadmineFields = {};
         deadmineFields[0].count = 1;
         deadmineFields[0].mines.push_back(
             std::make_unique<Deadmine>(deadmineSprite.get(), 390, 290));
         UpdateDeadmines();
     }},
    {"a photon turret",
     [] {
         LevelParams.photonTurrets = 1;
         photonTurrets[0] =
             std::make_unique<PhotonTurret>(photonTurretSprite.get(), photonSprite.get(), 360, 260);
         UpdatePhotonTurrets();
     }},
    {"a photon",
     [] {
         LevelParams.photonTurrets = 1;
         photonTurrets[0] =
             std::make_unique<PhotonTurret>(photonTurretSprite.get(), photonSprite.get(), 100, 100);
         photonTurrets[0]->photons.push_back(
             std::make_unique<Photon>(photonSprite.get(), 398, 300, 2, 0));
         UpdatePhotons();
     }},
};

TEST_F(LandedCraft, NoObstacleHarmsItAnyMore) {
    for (const Hazard& hazard : kHazards) {
        for (int landed : {0, 1}) {
            SCOPED_TRACE(testing::Message() << hazard.name << (landed ? ", landed" : ", flying"));
            Ship.hull = 100;
            Ship.hitFlash = 0;
            Ship.landed = landed;
            clock.Advance(1000);  // past every obstacle's wait between two hits
            DrawCraftAt(400, 300);
            SetSpeeds(0, 0, 0, 0);
            hazard.strike();
            EXPECT_EQ(Ship.hull < 100, landed == 0);
            EXPECT_EQ(Ship.hitFlash, landed ? 0 : 1);
            EXPECT_TRUE(Ship.alive);
        }
    }
}

TEST_F(LandedCraft, NoBlackHoleTakesIt) {
    LevelParams.blackHoles = 1;
    blackHoles[0] = BlackHole{300, 300, 1, 1, 1};  // its centre at (370, 370)
    for (int landed : {0, 1}) {
        SCOPED_TRACE(landed ? "landed" : "flying");
        Ship = ShipRecord{};
        Ship.landed = landed;
        Ship.x = 370 - 19;
        Ship.y = 370 - 14;
        ApplyBlackHolePull();
        EXPECT_EQ(Ship.inBlackHole, landed ? 0 : 1);
        EXPECT_EQ(Ship.alive, landed ? 1 : 0);
    }
}

}  // namespace
}  // namespace obstacle_test
