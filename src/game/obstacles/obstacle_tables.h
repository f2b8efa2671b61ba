#pragma once
// The level's object tables of every kind of hazard, part of what the level owns
// (game/level.h). Each kind's header names its table (largeDebris, deadmineFields, ...); the
// level's loading empties them all at once and then fills them kind by kind.
#include <array>
#include <memory>

#include "game/obstacles/black_hole.h"
#include "game/obstacles/deadmine.h"
#include "game/obstacles/debris_motion.h"
#include "game/obstacles/large_debris.h"
#include "game/obstacles/medium_debris.h"
#include "game/obstacles/meteor.h"
#include "game/obstacles/photon_turret.h"
#include "game/obstacles/small_debris.h"
#include "game/obstacles/space_storms.h"
#include "game/obstacles/supernova.h"

struct ObstacleTables {
    DebrisTable<LargeDebris> largeDebris;
    DebrisTable<MediumDebris> mediumDebris;
    DebrisTable<SmallDebris> smallDebris;
    DebrisTable<Meteor> meteors;
    std::array<DeadmineField, kDeadmineFields> deadmineFields;
    std::array<std::unique_ptr<PhotonTurret>, kPhotonTurrets> photonTurrets;
    std::array<std::unique_ptr<Supernova>, kSupernovas> supernovas;
    std::array<BlackHole, kBlackHoles> blackHoles;
    std::array<SpaceStorm, kSpaceStorms> spaceStorms;
};

extern ObstacleTables& obstacleTables;
