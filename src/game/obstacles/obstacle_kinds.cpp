/*
 * Holds the table of hazard kinds and drives their loading, moves and explosions from it.
 * LoadObstacles takes the rows in table order, while the tick's functions follow their own lists
 * of ids, so the kinds can run in another order. Run calls one chosen step for a list, and
 * BlastTargetOf turns the blast's numbering into a row.
 */
#include "game/obstacles/obstacle_kinds.h"

#include "game/effects/explosions.h"
#include "game/obstacles/black_hole.h"
#include "game/obstacles/deadmine.h"
#include "game/obstacles/large_debris.h"
#include "game/obstacles/medium_debris.h"
#include "game/obstacles/meteor.h"
#include "game/obstacles/obstacle_tables.h"
#include "game/obstacles/obstacle_timers.h"
#include "game/obstacles/photon.h"
#include "game/obstacles/photon_turret.h"
#include "game/obstacles/small_debris.h"
#include "game/obstacles/supernova.h"
#include "game/tick_time.h"

namespace {

// These ids index kObstacleKinds, so they must keep the order of its rows. kKinds stays last, as
// it gives the table its size.
enum KindId : int {
    kLargeDebris,
    kMediumDebris,
    kSmallDebris,
    kMeteors,
    kDeadmines,
    kPhotonTurrets,
    kPhotons,
    kSupernovas,
    kBlackHoles,
    kKinds,
};

// One row a kind, in the order the set-up loads them: name, load, explode, update, and the
// blast's band and step. A blast band is the screen grown by the kind's height above and
// below; turrets, 116 high, are not hit below the screen.
constexpr ObstacleKind kObstacleKinds[kKinds] = {
    {"large debris",
     LoadLargeDebris,
     UpdateLargeDebrisExplosions,
     UpdateLargeDebris,
     {{-90, 690}, DestroyFirstLargeDebrisInView}},
    {"medium debris",
     LoadMediumDebris,
     UpdateMediumDebrisExplosions,
     UpdateMediumDebris,
     {{-40, 640}, DestroyFirstMediumDebrisInView}},
    {"small debris",
     LoadSmallDebris,
     UpdateSmallDebrisExplosions,
     UpdateSmallDebris,
     {{-15, 615}, DestroyFirstSmallDebrisInView}},
    {"meteors",
     LoadMeteors,
     UpdateMeteorExplosions,
     UpdateMeteors,
     {{-35, 635}, DestroyFirstMeteorInView}},
    {"deadmine fields",
     LoadDeadmines,
     UpdateMineExplosions,
     UpdateDeadmines,
     {{-44, 644}, DestroyFirstMineInView}},
    {"photon turrets",
     LoadPhotonTurrets,
     UpdateTurretExplosions,
     UpdatePhotonTurrets,
     {{-116, 600}, DestroyFirstTurretInView}},
    {"photons", nullptr, UpdatePhotonFades, UpdatePhotons, {}},
    {"supernovas", LoadSupernovas, nullptr, UpdateSupernovas, {}},
    {"black holes", LoadBlackHoles, nullptr, UpdateBlackHoles, {}},
};

// The walks that go another way than the table.
constexpr KindId kBeforeBelts[] = {kPhotons, kBlackHoles, kSupernovas};
// Supernovas and black holes are left out because their explode step is null and Run calls a step
// without checking it.
constexpr KindId kExplosions[] = {kDeadmines,   kMeteors,      kPhotons,    kPhotonTurrets,
                                  kLargeDebris, kMediumDebris, kSmallDebris};
// Together with kBeforeBelts this names each of the nine kinds once; a kind in neither list would
// be loaded but not updated.
constexpr KindId kAfterExplosions[] = {kMeteors,     kDeadmines,    kPhotonTurrets,
                                       kLargeDebris, kMediumDebris, kSmallDebris};
// The Nuclear Blast's numbering of what it destroys (BlastKind).
constexpr KindId kBlastTargets[kBlastKinds] = {kSmallDebris, kMediumDebris, kLargeDebris,
                                               kMeteors,     kDeadmines,    kPhotonTurrets};

template <size_t N>
void Run(const KindId (&walk)[N], void (*ObstacleKind::*step)()) {
    for (KindId id : walk) {
        (kObstacleKinds[id].*step)();
    }
}

}  // namespace

void LoadObstacles() {
    // Drops the last level's objects before the loads below replace the pictures they point to.
    obstacleTables = ObstacleTables{};
    for (const ObstacleKind& kind : kObstacleKinds) {
        if (kind.load != nullptr) {
            kind.load();
        }
    }
    // Set after the loads, so that the time spent loading does not count towards the first frame
    // step.
    ResetObstacleTimers(TickNow());
    ResetExplosionTimers(TickNow());
}

void UpdateObstaclesBeforeBelts() {
    Run(kBeforeBelts, &ObstacleKind::update);
}

void UpdateObstacleExplosions() {
    // Runs before the kinds in kAfterExplosions move, so a piece that hits the craft there gets
    // its first explosion step on the next tick.
    Run(kExplosions, &ObstacleKind::explode);
}

void UpdateObstaclesAfterExplosions() {
    Run(kAfterExplosions, &ObstacleKind::update);
}

const ObstacleKind& BlastTargetOf(int blastKind) {
    // The number is not checked and must lie from 0 to kBlastKinds - 1. For example, 0 gives
    // kSmallDebris, the table's third row.
    return kObstacleKinds[kBlastTargets[blastKind]];
}
