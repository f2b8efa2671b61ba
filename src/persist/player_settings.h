#pragma once
// The two per-player settings kept in the registry key rather than in options.dat: the
// name last entered in the name dialog, and whether the help reminder is shown before a
// game. Failures are silent: without the key the name is "Player" at every Play and the
// reminder shows every time.

// Reads the player's name into Game.playerName ("Player" when there is none) and returns
// 1 when the reminder is to be shown before the name dialog, else 0.
int LoadPlayerSettings();

// Stores Game.playerName as the name last entered.
void SavePlayerName();

// Stops the reminder from being shown again.
void HideReminder();
