#pragma once
// The high-score screen (screen 4): its background with the main-menu button and the
// internet button, which opens the "Internet Highscores" notice.
#include <cstdint>

// Makes the background and its two buttons, and lists the buttons for the mouse.
void BuildHighScoreScreen();
void DrawHighScoreScreen();
// A click on its main-menu (51) or internet (52) button.
void OnHighScoreScreenClick(int32_t id);
