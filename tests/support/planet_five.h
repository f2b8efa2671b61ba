#pragma once
// A planet-5 career level for the scenarios: started as a new career is, but at level 30,
// and entered through its new-planet picture and its briefing.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

class GameDriver;

namespace planet_five {

// The level is being played: loaded, the other threads back, the play screen up.
bool Playing();

// A key (a scan code) goes down or up on the buffered keyboard, left there for the front
// end's next read.
void Key(int32_t code, bool pressed);
// A key held down for `ms` of the game's time.
void Hold(GameDriver& game, int32_t code, uint32_t ms);

// Esc, and the level paused, with the tick under way finished; Esc again, and the level
// running again.
testing::AssertionResult Pause(GameDriver& game);
testing::AssertionResult Resume(GameDriver& game);

// As the name dialog's "OK" does for a new career, but starting at level 30 (planet 5).
void Start();

// Starts planet 5 and plays into it. `adjustLevel` runs once the level's parameters are
// drawn and before the level is built, to change what it holds. False, with the failure
// noted, when a screen does not come in time.
bool Enter(GameDriver& game, const std::function<void()>& adjustLevel);

}  // namespace planet_five
