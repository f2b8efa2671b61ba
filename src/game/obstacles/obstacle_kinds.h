#pragma once
// Every kind of hazard a level holds, and the steps the level runs on each: one row a kind
// in kObstacleKinds (obstacle_kinds.cpp), walked by the set-up's loading, the tick (the
// kinds' moves and their explosions) and the Nuclear Blast. A new kind brings its own files
// with these steps, its table and pictures in the level (obstacle_tables.h,
// game/level_sprites.h) and its row here, with its place in each walk. Its objects and
// pictures go with the level at the clean-up: there is no freeing step to forget.
#include "game/powerups/blast_targets.h"

struct ObstacleKind {
    const char* name;
    // The set-up's "Loading: obstacles" stage: the kind's pictures, then its objects. Null
    // for photons, which their turrets fire.
    void (*load)();
    // Once a tick, before the kinds move: the explosions (fades) of the destroyed ones.
    // Null for a kind without them.
    void (*explode)();
    // Once a tick: move, draw, animate and test every object of the kind against the craft.
    void (*update)();
    // What a Nuclear Blast destroys of the kind; a null step: the blast spares it.
    struct {
        BlastBand band;
        bool (*destroyFirstInView)(BlastBand band);
    } blast;
};

// The set-up's step: empties every object table, then loads each kind in the table's order
// (debris, meteors, deadmine fields, photon turrets, supernovas, black holes) and sets every
// obstacle and explosion step timer to the set-up's time. Powerups, the game-over picture
// and the HUD are not part of it.
void LoadObstacles();

// The tick's steps on the kinds, in the game loop's order: the photons, black holes and
// supernovas come before the belts and the powerups; then every kind's explosions; then
// the other kinds move.
void UpdateObstaclesBeforeBelts();
void UpdateObstacleExplosions();
void UpdateObstaclesAfterExplosions();

// The kind a Nuclear Blast numbers `blastKind` (game/powerups/blast_targets.h).
const ObstacleKind& BlastTargetOf(int blastKind);
