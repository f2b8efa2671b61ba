#pragma once
// "No Radiation Belts": once activated, the belts vanish for the rest of the level and
// touching the edge costs nothing (the craft is still pushed back).
#include "game/powerups/lasting_powerup.h"

class KillRad : public LastingPowerup {
public:
    KillRad();
};
