/*
 * Sets the score, lives and level of a new game, records its start, then requests the level, in
 * that order.
 */
#include "frontend/game_start.h"

#include <cstring>

#include "audio/sound_catalogue.h"
#include "game/flow.h"
#include "game/random.h"
#include "game/records.h"
#include "game/replay_recorder.h"
#include "persist/player_settings.h"

void StartCareerGame(const char* name, int32_t firstLevel) {
    std::strncpy(Game.playerName, name, sizeof Game.playerName - 1);
    // strncpy writes no terminator when the name fills the space.
    Game.playerName[sizeof Game.playerName - 1] = '\0';
    SavePlayerName(Game.playerName);
    StopSound(titleMusic);
    Game.score = 0;
    Game.lives = 3;
    Game.level = firstLevel;
    RecordGameStart();
    RequestCareerLevel();
}

void StartCustomGame(const CustomSettings& settings) {
    // Read first, so the recording gets the state from before the settings are applied.
    const uint32_t randomState = GameRandState();
    ApplyCustomSettings(settings);
    StopSound(titleMusic);
    Game.score = 0;
    Game.lives = 1;
    Game.level = 0;
    RecordGameStart(settings, randomState);
    RequestCustomLevel();
}
