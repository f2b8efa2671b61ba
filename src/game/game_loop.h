#pragma once
// The game thread: one level from its set-up to its end. It ticks at most once per 7 ms;
// a tick moves, tests and draws everything and presents the frame. When the level is over
// it shows the outcome, the result screen or the game-over picture, raises the request for
// what comes next, frees the level and ends.
#include <cstdint>

// A tick is due this long after the last.
constexpr uint32_t kTickPeriodMs = 7;
// The outcome of a landing or a loss stays on the screen this long before what follows.
constexpr uint32_t kOutcomeMs = 5000;

// The thread's function.
void GameThreadProc();

// One pass of the loop at time `now`: a tick when one is due. The tick's time is `now`
// (TickNow, game/tick_time.h), the one reading of the clock a tick makes; what the tick
// does follows from it, the held keys and the random numbers. Tests drive it by hand.
void GameLoopPass(uint32_t now);

// The tick while the level is played (screen 1, not paused), at the tick's time; it counts
// itself in LevelState.playTicks.
void PlayTick();
// A play tick at `now`, as the loop runs one when it is due, under the back buffer's lock: a
// replayed level's ticks, whose times are the recording's.
void PlayTickAt(uint32_t now);

// The level's time at the tick's time: it stops when the craft is lost or has landed.
int32_t LevelTimeMs();

// Frees everything the set-up made: the level (game/level.h), under the back buffer's lock.
void CleanupLevel();
