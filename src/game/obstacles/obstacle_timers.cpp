/*
 * Holds the one shared set of obstacle timers and restarts them all from a single moment, so that
 * no kind begins a level with a step overdue.
 */
#include "game/obstacles/obstacle_timers.h"

ObstacleTimers obstacleTimers;

void ResetObstacleTimers(uint32_t now) {
    obstacleTimers.largeSpinTick = now;
    obstacleTimers.mediumSpinTick = now;
    obstacleTimers.smallSpinTick = now;
    obstacleTimers.meteorSpinTick = now;
    obstacleTimers.largeCheckToggle = 0;
    obstacleTimers.blackHoleTick = now;
    obstacleTimers.novaPulseTick = now;
    obstacleTimers.novaBlastTick = now;
}
