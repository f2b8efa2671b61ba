#pragma once
// What the main menu's six buttons do once the menu has opened: Play leads through the
// reminder (while the player wants it) to the name dialog; the others go to their screens,
// each putting the menu back to its closed state; Quit asks first.
#include <cstdint>

// A click on one of the six (ids 0 to 5).
void OnMainMenuClick(int32_t id);
