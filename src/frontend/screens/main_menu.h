#pragma once
// The main menu (screen 0): a background with a side bar that slides in from the left,
// bringing six buttons one after the other, each with its sound; then the buttons show
// their final pictures and take clicks. The menu is put back to its closed state whenever
// the player leaves it, so it opens again on the next return.
#include <cstdint>

class GUIPanel;

// Makes the background, the side bar and the six buttons (disabled), and lists them for
// the mouse: the background, then the buttons.
void BuildMainMenu();
// One step of the opening, then the background with everything on it.
void DrawMainMenu();
// Back to the start of the opening: the buttons disabled and out to the left with their
// first pictures, the side bar out of view.
void ResetMainMenu();
// A press on the background while the menu opens: everything at its place at once, the
// buttons enabled. The sounds of the skipped steps are not played.
void SkipMainMenuOpening();
// Whether the opening has ended (on its own or cut short).
bool MainMenuOpen();

// The side bar, which holds the six buttons (tests look at it).
GUIPanel* MainMenuSideBar();
