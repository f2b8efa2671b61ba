#include "frontend/game_start.h"

#include <cstring>

#include "audio/sound_catalogue.h"
#include "game/flow.h"
#include "game/records.h"
#include "game/shell_flags.h"
#include "persist/player_settings.h"

void StartCareerGame(const char* name) {
    std::strncpy(Game.playerName, name, sizeof Game.playerName - 1);
    Game.playerName[sizeof Game.playerName - 1] = '\0';
    SavePlayerName(Game.playerName);
    StopSound(titleMusic);
    Game.score = 0;
    Game.lives = 3;
    Game.level = 1;
    ShellFlags.planetIntro = 1;
    ShowScreen(Screen::kPlaying);
    ShellFlags.customRequested = 0;
    ShellFlags.customActive = 0;
    ShellFlags.levelRequested = 1;
    ShellFlags.paramsRequested = 1;
}

void StartCustomGame(const CustomSettings& settings) {
    ApplyCustomSettings(settings);
    StopSound(titleMusic);
    Game.score = 0;
    Game.lives = 1;
    Game.level = 0;
    ShowScreen(Screen::kPlaying);
    ShellFlags.levelRequested = 0;
    ShellFlags.paramsRequested = 0;
    ShellFlags.customRequested = 1;
}
