#pragma once
// "Gravity Control": once activated, black holes no longer pull the craft, for the rest
// of the level.
#include "game/powerups/lasting_powerup.h"

class GravControl : public LastingPowerup {
public:
    GravControl();
};
