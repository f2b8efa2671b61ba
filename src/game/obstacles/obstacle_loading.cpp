// The level's obstacles are made here at set-up and deleted here at the clean-up.
#include <algorithm>
#include <cstdio>

#include "game/effects/explosions.h"
#include "game/level_setup.h"
#include "game/level_sprites.h"
#include "game/obstacles/black_hole.h"
#include "game/obstacles/deadmine.h"
#include "game/obstacles/large_debris.h"
#include "game/obstacles/medium_debris.h"
#include "game/obstacles/meteor.h"
#include "game/obstacles/obstacle_contact.h"
#include "game/obstacles/obstacle_timers.h"
#include "game/obstacles/obstacles.h"
#include "game/obstacles/photon_turret.h"
#include "game/obstacles/small_debris.h"
#include "game/obstacles/space_storms.h"
#include "game/obstacles/supernova.h"
#include "game/random.h"
#include "game/records.h"
#include "game/tick_time.h"
#include "render/sprite.h"

namespace {

void FreeSprite(Sprite*& sprite) {
    delete sprite;
    sprite = nullptr;
}

// The level's picture of that name (the alternative set's where it has one), in place of
// what the slot held.
void MakeSprite(Sprite*& sprite, const char* name) {
    FreeSprite(sprite);
    sprite = CreateLevelSprite(name);
}

template <typename Object, size_t N>
void DeleteAll(Object* (&table)[N]) {
    for (Object*& object : table) {
        delete object;
        object = nullptr;
    }
}

int Count(int value, int capacity) {
    return std::clamp(value, 0, capacity);
}

void FreeObjects() {
    DeleteAll(largeDebris);
    DeleteAll(mediumDebris);
    DeleteAll(smallDebris);
    DeleteAll(meteors);
    DeleteAll(photonTurrets);
    DeleteAll(supernovas);
    ClearDeadmineFields();
    ClearBlackHoles();
    ClearSpaceStorms();
}

void LoadDebris() {
    MakeSprite(largeDebrisSprite, "LARGEDEBRIS");
    MakeSprite(ldExplodeSprite, "LDEXPLODE");
    for (int i = 0; i < Count(LevelParams.largeDebris, kDebrisSlots); ++i) {
        largeDebris[i] = new LargeDebris(largeDebrisSprite);
        RandomDebrisFrame(largeDebris[i]->column, largeDebris[i]->row);
    }
    MakeSprite(mediumDebrisSprite, "MEDIUMDEBRIS");
    MakeSprite(mdExplodeSprite, "MDEXPLODE");
    for (int i = 0; i < Count(LevelParams.mediumDebris, kDebrisSlots); ++i) {
        mediumDebris[i] = new MediumDebris(mediumDebrisSprite);
        RandomDebrisFrame(mediumDebris[i]->column, mediumDebris[i]->row);
    }
    MakeSprite(smallDebrisSprite, "SMALLDEBRIS");
    MakeSprite(sdExplodeSprite, "SDEXPLODE");
    for (int i = 0; i < Count(LevelParams.smallDebris, kDebrisSlots); ++i) {
        smallDebris[i] = new SmallDebris(smallDebrisSprite);
        RandomDebrisFrame(smallDebris[i]->column, smallDebris[i]->row);
    }
}

void LoadMeteors() {
    MakeSprite(meteorSprite, "METEOR");
    MakeSprite(meteorTailSprite, "METEORTAIL");
    MakeSprite(meteorExplodeSprite, "METEOREXPLODE");
    for (int i = 0; i < Count(LevelParams.meteors, kDebrisSlots); ++i) {
        Meteor* meteor = new Meteor(meteorSprite, meteorTailSprite);
        meteors[i] = meteor;
        if (!Cheats.altSprites) {
            meteor->headColumn = RandomOneTo(8);
            meteor->headRow = RandomOneTo(6);
        }
        MatchMeteorTail(*meteor);
    }
}

void LoadDeadmines() {
    MakeSprite(deadmineSprite, "DEADMINE");
    PlaceDeadmineFields();
}

void LoadPhotonTurrets() {
    MakeSprite(photonTurretSprite, "PHOTONTURRET");
    MakeSprite(photonSprite, "PHOTON");
    MakeSprite(photonDieSprite, "PHOTONDIE");
    int32_t depth = LevelState.depth;
    for (int i = 0; i < PhotonTurretsInUse(); ++i) {
        int32_t x = RandomRange(60, 624);
        int32_t y = RandomRange(800, depth - 200);
        photonTurrets[i] = new PhotonTurret(photonTurretSprite, photonSprite, x, y);
    }
}

void LoadSupernovas() {
    for (int i = 0; i < kNovaExplodeFrames; ++i) {
        char name[20];
        std::snprintf(name, sizeof name, "NOVAEXPLODE%04d", i);
        MakeSprite(novaExplodeSprites[i], name);
    }
    MakeSprite(novaStillSprite, "NOVASTILL");
    MakeSprite(novaPulsatingSprite, "NOVAPULSATING");
    CreateSupernovas();
}

void LoadBlackHoles() {
    MakeSprite(blackHoleSprite, "BLACKHOLE");
    PlaceBlackHoles();
}

void FreeSprites() {
    for (Sprite** sprite :
         {&largeDebrisSprite, &ldExplodeSprite, &mediumDebrisSprite, &mdExplodeSprite,
          &smallDebrisSprite, &sdExplodeSprite, &meteorSprite, &meteorTailSprite,
          &meteorExplodeSprite, &deadmineSprite, &photonTurretSprite, &photonSprite,
          &photonDieSprite, &blackHoleSprite, &novaStillSprite, &novaPulsatingSprite}) {
        FreeSprite(*sprite);
    }
    for (Sprite*& sprite : novaExplodeSprites) {
        FreeSprite(sprite);
    }
}

}  // namespace

void LoadObstacles() {
    FreeObjects();
    LoadDebris();
    LoadMeteors();
    LoadDeadmines();
    LoadPhotonTurrets();
    LoadSupernovas();
    LoadBlackHoles();
    uint32_t now = TickNow();
    ResetObstacleTimers(now);
    ResetExplosionTimers(now);
}

void FreeObstacles() {
    FreeObjects();
    FreeSprites();
}
