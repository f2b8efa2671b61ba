#pragma once
// What the main thread shows between two levels, each until a key is pressed: the picture
// of a new planet, and the level's briefing. The loading music plays behind both.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "render/sprite.h"

// "NEWPLANET01" to "NEWPLANET05": picture k is shown before levels 1, 6, 14, 22 and 30.
// The start-up loads them for the whole run (on the back buffer); the shutdown frees them.
constexpr int kNewPlanetPictures = 5;
extern std::array<std::unique_ptr<Sprite>, kNewPlanetPictures> newPlanetPictures;
void LoadNewPlanetPictures();
void FreeNewPlanetPictures();

// One line of the briefing: where it goes, in which font, and what it says.
struct BriefingLine {
    enum class Font { kText, kTextY };
    Font font;
    int x;
    int y;
    std::string text;
};

// The lines of the briefing for the level now in Game and LevelParams.
std::vector<BriefingLine> BriefingLines();

// Starts the loading music from its beginning unless it is already playing.
void StartLoadingMusicOnce();
void StopLoadingMusic();

// Draws the briefing and presents it.
void DrawBriefing();
// Draws the picture of the planet that begins at Game.level and presents it.
void DrawNewPlanetPicture();
