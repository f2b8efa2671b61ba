#pragma once
// The game's own time: the moment of the tick being run. The game loop reads the clock once
// at the start of each tick, and every rule the tick runs that times something (the
// animations, the powerups, the belts' surges, the outcome's five seconds) reads that
// moment here. So one tick sees one moment, and what a tick does follows from its time, the
// held keys and the random numbers. The level set-up sets it too, at each loading stage,
// for what it starts timing. Only the game thread sets it.
#include <cstdint>

// The time of the tick now running (or of the set-up's stage now loading).
uint32_t TickNow();

// The game loop, at the start of a tick; the set-up, at the start of a stage.
void SetTickNow(uint32_t now);

// The milliseconds from `since` to the tick's time, for the level's times that the end of a
// pause moves forward (the level's start and end, the supernovas' and the timed powerups'
// waits). The pause ends on the front end's clock, which may be a millisecond past the time
// of a tick that starts just then: such a time has not passed at all yet, rather than the
// four billion milliseconds an unsigned difference would make of it.
uint32_t MsSinceShifted(uint32_t since);
