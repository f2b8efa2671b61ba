#pragma once
// The game's records as a replay holds them (persist/replay_file.h), and back: the keys of a
// tick, the cheats and options as bits, a level's parameters as numbers, and the set-up's
// start. A replayed level is made the way the recorded one was: the same parameters from
// the same random numbers, the same start, the same keys tick by tick.
#include <cstdint>
#include <string>
#include <vector>

#include "game/level_generator.h"
#include "game/level_setup.h"
#include "persist/replay_file.h"

// The keys the tick plays with (TickKeys) as bits, and the bits held (in Keys, for the
// next tick).
uint8_t HeldKeyBits();
void HoldKeyBits(uint8_t bits);

uint8_t CheatBits();
void SetCheatBits(uint8_t bits);
// The altimeter and the shield's bounce as they stand in Options, and as a start has them.
uint8_t OptionBits();
uint8_t OptionBits(const LevelStart& start);

CustomSettings CustomSettingsOf(const ReplayHeader& header);
void PutCustomSettings(const CustomSettings& settings, ReplayHeader* header);

// LevelParams as numbers, in a fixed order (the floats by their bits), but the custom
// screen's gravity label, which only the briefing shows.
std::vector<int32_t> LevelParamsNumbers();
// Where LevelParams differ from recorded numbers, for the player ("meteors 24, recorded
// 26"), or empty when they do not.
std::string LevelParamsDifference(const std::vector<int32_t>& recorded);

LevelStart LevelStartOf(const ReplayLevelStart& recorded);
void PutLevelStart(const LevelStart& start, ReplayLevelStart* recorded);

// The level's parameters made as the recorded level's were: generated from the same state
// of the random numbers, kept from the level before, or the header's custom level; with the
// shield's energy refilled, as making them does.
void MakeRecordedLevelParams(const ReplayHeader& header, const ReplayLevelStart& level);

// What a recorded tick holds before it is played: the level's timers moved on by its shift
// (a pause or a hidden window ended), and its keys held. Taken under the back buffer's lock,
// as the keyboard does, for a viewer's front end may read them.
void HoldRecordedTick(const ReplayTick& tick);
