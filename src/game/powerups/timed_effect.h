#pragma once
// The timer shared by the held kinds whose effect ends by itself (Freeze Time, Power
// Descent): the effect's flag is raised on every tick until its time is up.
#include <cstdint>

#include "platform/shared_value.h"

// One tick of a running effect: raises `flag` while fewer than `lastsMs` have passed since
// `activatedAt`; after that lowers it and stops the timer. True on the tick it ends; a
// timer not running does nothing.
bool RunTimedEffect(Shared<uint32_t>& activatedAt, uint32_t lastsMs, Shared<int32_t>& flag);

// A pause of `elapsed` ms: a running effect's start moves forward by it.
void ShiftTimedEffect(Shared<uint32_t>& activatedAt, uint32_t elapsed);
