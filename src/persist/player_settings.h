#pragma once
// The two per-player settings kept in the registry key rather than in options.dat: the
// name last entered in the name dialog, and whether the help reminder is shown before a
// game. Failures are silent: without the key the name is "Player" at every Play and the
// reminder shows every time.
#include <cstddef>

// The longest name kept; a name buffer holds one byte more for its NUL.
constexpr size_t kPlayerNameLength = 10;

// Reads the player's name into `name`, NUL-padded ("Player" when there is none), and
// returns 1 when the reminder is to be shown before the name dialog, else 0.
int LoadPlayerSettings(char (&name)[kPlayerNameLength + 1]);

// Stores `name` as the name last entered.
void SavePlayerName(const char* name);

// Stops the reminder from being shown again.
void HideReminder();
