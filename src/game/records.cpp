#include "game/records.h"

GameRecord Game;
ShipRecord Ship;
LevelStateRecord LevelState;
LevelParamsRecord LevelParams;
KeysRecord Keys;
CheatsRecord Cheats;
