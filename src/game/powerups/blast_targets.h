#pragma once
// What a Nuclear Blast can destroy: six kinds of obstacle, each with the band of screen
// rows in which its pieces count as in view (a piece's top row strictly inside it). The
// obstacle kinds' table (game/obstacles/obstacle_kinds.h) gives each kind its band and its
// step below; the blast draws them by these numbers.
#include <cstdint>

enum BlastKind : int {
    kBlastSmallDebris = 0,
    kBlastMediumDebris = 1,
    kBlastLargeDebris = 2,
    kBlastMeteors = 3,
    kBlastMines = 4,
    kBlastTurrets = 5,
};
constexpr int kBlastKinds = 6;

struct BlastBand {
    int32_t top;     // exclusive
    int32_t bottom;  // exclusive
};

// Each destroys the first piece of its kind, in slot order, that is alive and in `band`:
// the whole table is scanned, slots that never move included, and every field's mines. It
// starts the piece's explosion and plays its sound. False when no piece qualifies.
bool DestroyFirstSmallDebrisInView(BlastBand band);
bool DestroyFirstMediumDebrisInView(BlastBand band);
bool DestroyFirstLargeDebrisInView(BlastBand band);
bool DestroyFirstMeteorInView(BlastBand band);
bool DestroyFirstMineInView(BlastBand band);
bool DestroyFirstTurretInView(BlastBand band);

// The band of screen rows of a blast kind: the screen grown by the kind's height above and
// below (a turret is only hit above the screen's bottom).
BlastBand BlastBandOf(int kind);

// The blast's step on one kind: destroys its first piece in view (above). False when none.
bool DestroyFirstInView(int kind);
