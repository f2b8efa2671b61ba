#pragma once
// What a Nuclear Blast can destroy: six kinds of obstacle, each with the band of screen
// rows in which its pieces count as in view (a piece's top row strictly inside it).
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

// The band of screen rows of a kind: the screen grown by the kind's height above and below
// (a turret is only hit above the screen's bottom).
BlastBand BlastBandOf(int kind);

// Destroys the first piece of that kind, in slot order, that is alive and in its band: the
// whole table is scanned, slots that never move included, and every field's mines. It
// starts the piece's explosion and plays its sound. False when no piece qualifies.
bool DestroyFirstInView(int kind);
