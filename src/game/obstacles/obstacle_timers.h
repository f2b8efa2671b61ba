#pragma once
// The shared step timers of the obstacle kinds (ms tick counts of the last frame step of
// each kind) and the large debris' every-other-tick toggle. Only the game thread uses them;
// level loading sets the timers to now and the toggle to 0.
#include <cstdint>

struct ObstacleTimers {
    uint32_t largeSpinTick = 0;
    uint32_t mediumSpinTick = 0;
    uint32_t smallSpinTick = 0;
    uint32_t meteorSpinTick = 0;
    int32_t largeCheckToggle = 0;  // large debris test and turn on every second tick only
    uint32_t blackHoleTick = 0;
    uint32_t novaPulseTick = 0;
    uint32_t novaBlastTick = 0;
};

extern ObstacleTimers obstacleTimers;

void ResetObstacleTimers(uint32_t now);
