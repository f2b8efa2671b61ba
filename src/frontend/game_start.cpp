#include "frontend/game_start.h"

#include <cstring>

#include "audio/sound_catalogue.h"
#include "game/flow.h"
#include "game/records.h"
#include "persist/player_settings.h"

void StartCareerGame(const char* name) {
    std::strncpy(Game.playerName, name, sizeof Game.playerName - 1);
    Game.playerName[sizeof Game.playerName - 1] = '\0';
    SavePlayerName(Game.playerName);
    StopSound(titleMusic);
    Game.score = 0;
    Game.lives = 3;
    Game.level = 1;
    RequestCareerLevel();
}

void StartCustomGame(const CustomSettings& settings) {
    ApplyCustomSettings(settings);
    StopSound(titleMusic);
    Game.score = 0;
    Game.lives = 1;
    Game.level = 0;
    RequestCustomLevel();
}
