#pragma once
// Every game is recorded as it is played: every career and every custom level, into the
// replays folder of the user dir (persist/replay_folder.h), silently. The recording holds
// what a game is: its start, then for each level what its set-up took from outside the
// game's records (game/level_setup.h: LevelStart), every play tick's time step and the
// five keys held in it, and how the level ended. Pauses and hidden time are not ticks:
// they show as the shift they give the level's timers before the next tick.
//
// The calls come from where each thing happens, on its own thread:
//
//   the front end    RecordGameStart        a career or a custom level begins
//   the main thread  RecordLevelParams      the level's parameters made, or kept for a retry
//   the game thread  RecordLevelStart       the level set up and its clock started
//                    RecordTick             each play tick, before its rules run
//                    RecordLevelEnd         the outcome's five seconds are over
//                    RecordHighScore        the game over's result went to the table
//                    RecordGameThreadEnd    the level's thread ends: the game may be over
//   the front end,   RecordTimersShifted    a pause ended, or the window came back
//     the game thread
//   the shutdown     FinishRecording        whatever is still being recorded ends
//
// The file is written as the game goes, half a second of play at a time, by a writer
// thread of its own (persist/replay_writer.h), and finished, named for its score, when the
// game ends. Watching or checking a replay records nothing (SetRecording).
#include <cstdint>

#include "game/level_generator.h"
#include "game/level_setup.h"

// Whether games are recorded at all: on, unless the program only watches or checks one.
void SetRecording(bool on);

// A career begins, or a custom level with these settings (and the state of the random
// numbers its parameters are about to be drawn from). The records say the rest: the
// player's name, the cheats in use and the options.
void RecordGameStart();
void RecordGameStart(const CustomSettings& settings, uint32_t randomState);

// A career level's parameters are about to be generated from the random numbers' state,
// or are kept for the level played again.
void RecordLevelParams(bool kept, uint32_t generatorState);

void RecordLevelStart(const LevelStart& start);
void RecordTick();
void RecordTimersShifted(uint32_t ms);
void RecordLevelEnd();
void RecordHighScore(bool entered);
void RecordGameThreadEnd();
void FinishRecording();

// The file the game now being played is recorded in (empty when none is), and the last
// finished one, as it is named now.
std::string RecordingPath();
std::string LastRecordingPath();
