/*
 * Defines the shared records with their declared defaults, and releases the held keys.
 */
#include "game/records.h"

GameRecord Game;
ShipRecord Ship;
LevelStateRecord LevelState;
LevelParamsRecord LevelParams;
KeysRecord Keys;
CheatsRecord Cheats;

void ClearKeys() {
    Keys.booster = 0;
    Keys.left = 0;
    Keys.right = 0;
    Keys.shield = 0;
    Keys.powerup = 0;
}
