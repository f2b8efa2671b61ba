#pragma once
// A whole game played by a pilot on one thread, as fast as the processor goes: the game's
// own start (StartCareerGame, StartCustomGame), the main thread's making of each level's
// parameters, and the game thread's set-up and loop (SetUpLevel, GameLoopPass) on a clock
// moved by hand, 7 or 8 ms a pass. Drawn as it is played, and recorded as every game is,
// into the replays folder of a user dir of the flight's own; the file is at
// LastRecordingPath() once the game has ended.
#include <cstdint>
#include <string>

#include "game/level_generator.h"

// What flies the craft. Before each pass of the game loop during play it says which of the
// five game keys it holds (kReplayKey bits); after each pass it looks at what the tick did.
class Pilot {
public:
    virtual ~Pilot() = default;
    // A level has been set up and its clock started.
    virtual void LevelBegins() {}
    virtual uint8_t Keys() = 0;
    virtual void Saw() {}
    // Leaves the level now, from the pause screen's Main Menu and its Yes.
    virtual bool Leaves() { return false; }
};

struct FlightStart {
    bool custom = false;
    int32_t firstLevel = 1;     // a career's first level
    CustomSettings settings;    // a custom level's
    bool allPowerups = false;   // the cheat: ten of every powerup in each level
};

// Plays the game from `start` to its end (a game over, the custom level's end, or the pilot
// leaving), with the game's random numbers and every level's seed drawn from `seed`. The
// path of its recording; empty, with why on standard error, when the game does not end
// within an hour of its time.
std::string Fly(const FlightStart& start, uint32_t seed, Pilot& pilot);
