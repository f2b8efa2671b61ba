#pragma once
// A player at the menus of the whole program (game_run.h): clicks on the widgets where
// they are drawn, keys typed one at a time, and looks at the widgets between frames.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "support/game_run.h"

namespace menu_player {

// The guards against a hang of the menus' scenarios: what a plain build on an idle machine
// needs, scaled by the build's slowness (slowness.h) when they are waited. A wait ends as
// soon as what it waits for comes; these only say how long "never" is: a click or a key
// answered, a level set up (with its last loading screen's two seconds), the main menu's
// opening at one move a frame.
constexpr uint32_t kAnswerMs = 3000;
constexpr uint32_t kLoadingMs = 8000;
constexpr uint32_t kOpeningMs = 8000;

// The main menu has begun to open.
testing::AssertionResult WaitForTheMenus(GameDriver& game);
// Once the front end runs, a press on the main menu's background opens it at once.
testing::AssertionResult OpenMainMenu(GameDriver& game);

// A click on an opaque pixel of the picture the button that reports `id` shows now (the
// hit test is pixel-exact), near its middle.
void ClickButton(GameDriver& game, int32_t id);
// The point ClickButton clicks; with a margin, one whose pixels within it on each axis are
// opaque too, for a pointer that cannot be put on the pixel exactly.
void PointOn(GameDriver& game, int32_t id, int32_t* x, int32_t* y, int32_t margin = 0);

// A key pressed and released, each seen by the keyboard reader before the next.
testing::AssertionResult TypeKey(GameDriver& game, SDL_Scancode key);
testing::AssertionResult TypeText(GameDriver& game, const char* letters);
// A key held down until `condition` holds, as a player holds it until the screen answers.
testing::AssertionResult HoldKeyUntil(GameDriver& game, SDL_Scancode key,
                                      const std::function<bool()>& condition, uint32_t plainMs);

// Lets the game run until `look`, run between frames (a tick of the game's time apart),
// says yes.
testing::AssertionResult WaitBetweenFrames(GameDriver& game, const std::function<bool()>& look,
                                           uint32_t plainMs);

// What the name box holds now.
std::string NameBoxText(GameDriver& game);

// From the open main menu through the reminder (when it shows) and the name dialog,
// keeping the name it offers, to the first ticks of career level 1.
testing::AssertionResult PlayLevelOne(GameDriver& game);

// A level is being played: set up, ticking, the front end back.
bool Playing();

}  // namespace menu_player
