// The level's obstacles are made here at set-up; they go with the rest of the level.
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
#include "game/obstacles/obstacle_tables.h"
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

// The level's picture of that name (the alternative set's where it has one), in place of
// what the slot held.
void MakeSprite(std::unique_ptr<Sprite>& sprite, const char* name) {
    // The assignment frees the picture the slot held, so no object may still point to it.
    sprite = CreateLevelSprite(name);
}

// Keeps a level's number within its table: with a capacity of 100, -3 gives 0 and 250 gives 100.
int Count(int value, int capacity) {
    return std::clamp(value, 0, capacity);
}

// For each size the picture comes first, because the pieces are handed a bare pointer to it and do
// not own it.
void LoadDebris() {
    MakeSprite(largeDebrisSprite, "LARGEDEBRIS");
    MakeSprite(ldExplodeSprite, "LDEXPLODE");
    for (int i = 0; i < Count(LevelParams.largeDebris, kDebrisSlots); ++i) {
        largeDebris[i] = std::make_unique<LargeDebris>(largeDebrisSprite.get());
        // Pieces of a size step their frames in the same call, so without differing start frames
        // they would all show the same picture.
        RandomDebrisFrame(largeDebris[i]->column, largeDebris[i]->row);
    }
    MakeSprite(mediumDebrisSprite, "MEDIUMDEBRIS");
    MakeSprite(mdExplodeSprite, "MDEXPLODE");
    for (int i = 0; i < Count(LevelParams.mediumDebris, kDebrisSlots); ++i) {
        mediumDebris[i] = std::make_unique<MediumDebris>(mediumDebrisSprite.get());
        RandomDebrisFrame(mediumDebris[i]->column, mediumDebris[i]->row);
    }
    MakeSprite(smallDebrisSprite, "SMALLDEBRIS");
    MakeSprite(sdExplodeSprite, "SDEXPLODE");
    for (int i = 0; i < Count(LevelParams.smallDebris, kDebrisSlots); ++i) {
        smallDebris[i] = std::make_unique<SmallDebris>(smallDebrisSprite.get());
        RandomDebrisFrame(smallDebris[i]->column, smallDebris[i]->row);
    }
}

void LoadMeteors() {
    MakeSprite(meteorSprite, "METEOR");
    MakeSprite(meteorTailSprite, "METEORTAIL");
    MakeSprite(meteorExplodeSprite, "METEOREXPLODE");
    for (int i = 0; i < Count(LevelParams.meteors, kDebrisSlots); ++i) {
        meteors[i] = std::make_unique<Meteor>(meteorSprite.get(), meteorTailSprite.get());
        Meteor* meteor = meteors[i].get();
        if (!Cheats.altSprites) {
            // The limits are the head's grid of 8 columns and 6 rows, the one MatchMeteorTail
            // counts by. The alternative set keeps the head at 1, 1.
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
        // The depth must be above 1000 for this range to run upwards; a depth of 5000 places
        // turrets between 800 and 4800.
        int32_t y = RandomRange(800, depth - 200);
        photonTurrets[i] =
            std::make_unique<PhotonTurret>(photonTurretSprite.get(), photonSprite.get(), x, y);
    }
}

void LoadSupernovas() {
    for (int i = 0; i < kNovaExplodeFrames; ++i) {
        char name[20];
        // Frame 7 becomes NOVAEXPLODE0007. The name takes 11 letters, 4 digits and the closing
        // zero, 16 of the 20 bytes.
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

}  // namespace

void LoadObstacles() {
    // Must come before any load: it destroys the old objects while their pictures still exist, and
    // leaves the slots this level does not fill null, which the update loops skip. It empties the
    // space storms as well, so they have to be created afterwards.
    obstacleTables = ObstacleTables{};
    LoadDebris();
    LoadMeteors();
    LoadDeadmines();
    LoadPhotonTurrets();
    LoadSupernovas();
    LoadBlackHoles();
    // One reading taken after the loading, so that all the timers start level and the first steps
    // are not due early.
    uint32_t now = TickNow();
    ResetObstacleTimers(now);
    ResetExplosionTimers(now);
}
