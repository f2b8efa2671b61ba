#pragma once
// The game thread's set-up of one level, behind its loading screens: the start values,
// the level's pictures, its obstacles and powerups, the HUD, its sounds, the booster and
// the space storms, and at last the clock. The other threads park while it runs.
#include <cstdint>
#include <memory>
#include <optional>

#include "render/sprite.h"

// The texts of the five loading screens, in order.
constexpr int kLoadingStageCount = 5;
extern const char* const kLoadingStages[kLoadingStageCount];

// What a level's set-up takes from outside the game's records: the seed of the level's
// random numbers, the two options that change play or scoring, and the moments on the
// game's clock at which each loading stage began (what it starts timing starts then) and
// the level's play began. A level played takes them as it loads (the time, the options
// file, the clock); a level watched or checked again takes them from its recording.
struct LevelStart {
    uint32_t seed = 0;
    int32_t altimeter = 1;
    int32_t shieldBounce = 1;
    uint32_t stageTimes[kLoadingStageCount] = {};
    uint32_t startTime = 0;
};

// The "Loading: settings" stage: the craft, the level state and the held keys at their
// start values, every timer of the craft and the belts at `now`.
void ResetLevelStart(uint32_t now);

// The "Loading: sprites" stage: the craft, gear, shield and wreck pictures, the digits,
// the belts and the planet surface of LevelParams, and the starfield.
void LoadLevelSprites();

// The seed the set-up gives the random numbers, and so the level's whole layout: the time
// in seconds, unless a seed is fixed here for the levels that follow (a level played again
// from the same start, with the same keys, plays the same). Empty: the time again.
void FixLevelSeed(std::optional<uint32_t> seed);

// The whole set-up. Returns when the level is ready, the clock has started and the other
// threads have resumed (or the front end has stopped). A close during it (the game thread
// told to stop) ends the loading at the next sound; nothing then starts, and what was made
// is freed with the level. The start it took goes to the recording (game/replay_recorder.h).
void SetUpLevel();
// The same for a level watched again: its start is the recording's, and nothing is recorded.
void SetUpLevel(const LevelStart& recorded);
// A level checked again, neither seen nor heard: the set-up's rules alone, at the recorded
// start, without loading screens, sounds or waits, and with no other thread to park.
void SetUpUnseenLevel(const LevelStart& recorded);
