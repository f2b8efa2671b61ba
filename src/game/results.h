#pragma once
// The end of a level on the game thread: the result screen after a landing, and the
// game-over picture after the last life, with the hand-over to the high-score table.
#include <cstdint>
#include <string>
#include <vector>

#include "render/sprite.h"

// One line of the result screen: its font, its place and its text.
struct ResultLine {
    enum Font { kText, kTextY, kSmallText };
    Font font;
    int32_t x;
    int32_t y;
    std::string text;
};

// The result screen's lines for the level just landed (a career or a custom level), each
// centred; with a multiplier of 2 or 3 the score line moves left to make room for the
// multiplier's picture.
std::vector<ResultLine> ResultScreenLines();

// The multiplier's picture beside the score line, and where it goes; null below 2.
Sprite* ResultMultiplierSprite(int32_t* x, int32_t* y);

// Clears the back buffer, explains the level's score and presents it. The game loop calls
// it every tick while the result screen is up and no key has been pressed.
void DrawResultScreen();

// No life left: the game-over picture takes the screen and its music starts.
void StartGameOver();

// The game-over picture stays this long before the high-score table.
constexpr uint32_t kGameOverMs = 12000;

// The game-over picture, drawn and presented.
void DrawGameOver();

// One tick of the game over: the picture; after kGameOverMs the score goes to the
// high-score table (unless a cheat was used), the high-score screen and the title music
// follow and the game thread's loop ends.
void UpdateGameOver();
