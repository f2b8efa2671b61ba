// The kinds' table walked in the order of the level's steps: the set-up's loading, and the
// tick's moves and explosions. Each walk runs against the same steps called one by one in
// that order, from the same seed and state: the same layout, picture and random numbers.
#include "game/obstacles/obstacle_kinds.h"

#include <vector>

#include "game/effects/explosions.h"
#include "game/obstacles/black_hole.h"
#include "game/obstacles/deadmine.h"
#include "game/obstacles/large_debris.h"
#include "game/obstacles/medium_debris.h"
#include "game/obstacles/meteor.h"
#include "game/obstacles/obstacle_tables.h"
#include "game/obstacles/photon.h"
#include "game/obstacles/photon_turret.h"
#include "game/obstacles/small_debris.h"
#include "game/obstacles/space_storms.h"
#include "game/obstacles/supernova.h"
#include "obstacle_fixture.h"

namespace obstacle_test {
namespace {

constexpr uint32_t kSeed = 4242;

class ObstacleKinds : public ObstacleTest {
protected:
    void SetUp() override {
        ObstacleTest::SetUp();
        LevelParams.largeDebris = 200;
        LevelParams.mediumDebris = 200;
        LevelParams.smallDebris = 200;
        LevelParams.meteors = 200;
        LevelParams.deadmineFields = 10;
        LevelParams.photonTurrets = 25;
        LevelParams.supernovas = 25;
        LevelParams.blackHoles = 25;
        LevelParams.storms = 50;
        LevelParams.stormCapacity = 16;
    }

    // Where every object of the level is, and the random number that comes next.
    static std::vector<float> Layout() {
        std::vector<float> places;
        auto add = [&](auto x, auto y) {
            places.push_back(static_cast<float>(x));
            places.push_back(static_cast<float>(y));
        };
        auto addTable = [&](const auto& table) {
            for (const auto& object : table) {
                if (object != nullptr) {
                    add(object->x, object->y);
                }
            }
        };
        addTable(largeDebris);
        addTable(mediumDebris);
        addTable(smallDebris);
        addTable(meteors);
        addTable(photonTurrets);
        addTable(supernovas);
        for (const DeadmineField& field : deadmineFields) {
            addTable(field.mines);
        }
        for (const auto& turret : photonTurrets) {
            if (turret != nullptr) {
                addTable(turret->photons);
            }
        }
        for (const BlackHole& hole : blackHoles) {
            add(hole.x, hole.y);
        }
        add(Ship.x, Ship.y);
        add(Ship.leftSpeed - Ship.rightSpeed, Ship.fallSpeed - Ship.climbSpeed);
        places.push_back(static_cast<float>(Ship.hull));
        places.push_back(static_cast<float>(GameRand()));
        return places;
    }

    // The loading's steps one by one, in the set-up's order.
    static void LoadKindByKind() {
        obstacleTables = ObstacleTables{};
        LoadLargeDebris();
        LoadMediumDebris();
        LoadSmallDebris();
        LoadMeteors();
        LoadDeadmines();
        LoadPhotonTurrets();
        LoadSupernovas();
        LoadBlackHoles();
        ResetObstacleTimers(TickNow());
        ResetExplosionTimers(TickNow());
    }

    // The level loaded from the seed and flown into its middle. Every kind's picture is a
    // solid colour of its own, and one object of each kind, and one blown up, sits at the
    // same place of the screen: what the picture shows there tells which drew last.
    void LoadMidFlight() {
        clock.Set(100000);
        GameSrand(kSeed);
        LoadObstacles();
        CreateSpaceStorms();
        Ship.descent = 5000.0f;
        uint16_t colour = 0x0841;
        for (std::unique_ptr<Sprite>* sprite :
             {&largeDebrisSprite, &ldExplodeSprite, &mediumDebrisSprite, &mdExplodeSprite,
              &smallDebrisSprite, &sdExplodeSprite, &meteorSprite, &meteorTailSprite,
              &meteorExplodeSprite, &deadmineSprite, &photonTurretSprite, &photonSprite,
              &photonDieSprite, &blackHoleSprite, &novaStillSprite, &novaPulsatingSprite}) {
            Paint(*sprite, colour);
            colour = static_cast<uint16_t>(colour + 0x0841);
        }
        const float x = 100.0f;
        const float y = Ship.descent + 400.0f;
        for (int slot : {0, 1}) {
            PutAt(*largeDebris[slot], x, y);
            PutAt(*mediumDebris[slot], x, y);
            PutAt(*smallDebris[slot], x, y);
            PutAt(*meteors[slot], x, y);
            PutAt(*deadmineFields[0].mines[slot], x, y);
            PutAt(*photonTurrets[slot], x, y);
        }
        // The mine's and the meteor's blasts on their own, one over the other (a meteor's is
        // drawn 185 rows above it).
        PutAt(*deadmineFields[0].mines[1], x + 450.0f, y);
        PutAt(*meteors[1], x + 450.0f, y + 185.0f);
        largeDebris[1]->Destroy();
        mediumDebris[1]->Destroy();
        smallDebris[1]->Destroy();
        meteors[1]->Destroy();
        deadmineFields[0].mines[1]->Destroy();
        photonTurrets[1]->Destroy();
        PutAt(*supernovas[0], x, y);
        PutAt(blackHoles[0], x, y);
    }

    // The sprite's frames as they are, in one solid colour.
    static void Paint(std::unique_ptr<Sprite>& sprite, uint16_t colour) {
        ASSERT_NE(sprite, nullptr);
        const int32_t width = sprite->frameWidth * sprite->columns;
        const int32_t height = sprite->frameHeight * sprite->rows;
        sprite->sheet = platform::Surface::Create(width, height);
        sprite->sheet->Fill(colour);
        sprite->sheet->SetColorKey(kKeyBlack);
    }

    template <typename Object>
    static void PutAt(Object& object, float x, float y) {
        object.x = static_cast<decltype(object.x)>(x);
        object.y = static_cast<decltype(object.y)>(y);
    }

    // `ticks` ticks of the obstacles' steps, on a cleared screen; the picture at the end.
    std::vector<uint16_t> Fly(int ticks, void (*tick)()) {
        for (int t = 0; t < ticks; ++t) {
            clock.Advance(7);
            screen->Fill(0);
            DrawCraftAway();
            tick();
        }
        return std::vector<uint16_t>(screen->Pixels(), screen->Pixels() + 800 * 600);
    }

    static int DrawnPixels(const std::vector<uint16_t>& picture) {
        int n = 0;
        for (uint16_t pixel : picture) {
            n += pixel != 0;
        }
        return n;
    }
};

TEST_F(ObstacleKinds, LoadingWalksTheKindsInTheSetUpsOrder) {
    GameSrand(kSeed);
    LoadObstacles();
    const std::vector<float> walked = Layout();
    GameSrand(kSeed);
    LoadKindByKind();
    EXPECT_EQ(Layout(), walked);
}

TEST_F(ObstacleKinds, ATickWalksTheKindsInTheGameLoopsOrder) {
    LoadMidFlight();
    const std::vector<uint16_t> walkedPicture = Fly(20, [] {
        UpdateObstaclesBeforeBelts();
        UpdateObstacleExplosions();
        UpdateObstaclesAfterExplosions();
    });
    const std::vector<float> walked = Layout();
    LoadMidFlight();
    const std::vector<uint16_t> picture = Fly(20, [] {
        UpdatePhotons();
        UpdateBlackHoles();
        UpdateSupernovas();
        UpdateMineExplosions();
        UpdateMeteorExplosions();
        UpdatePhotonFades();
        UpdateTurretExplosions();
        UpdateLargeDebrisExplosions();
        UpdateMediumDebrisExplosions();
        UpdateSmallDebrisExplosions();
        UpdateMeteors();
        UpdateDeadmines();
        UpdatePhotonTurrets();
        UpdateLargeDebris();
        UpdateMediumDebris();
        UpdateSmallDebris();
    });
    EXPECT_EQ(Layout(), walked);
    EXPECT_TRUE(picture == walkedPicture) << "the same picture, drawn in the same order";
    EXPECT_GT(DrawnPixels(picture), 0);
}

}  // namespace
}  // namespace obstacle_test
