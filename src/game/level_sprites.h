#pragma once
// The pictures of one level. Level set-up creates them on the game thread and the level's
// clean-up deletes them; a picture that failed to load leaves its sprite without a sheet,
// and a sprite that could not be made leaves its pointer null, which every user tests.
#include "render/sprite.h"

constexpr int kNovaExplodeFrames = 37;

// The craft and its animations.
extern Sprite* shipSprite;
extern Sprite* shipLandingSprite;
extern Sprite* shieldSprite;
extern Sprite* shieldLandingSprite;
extern Sprite* blowupSprite;
extern Sprite* shrinkSprite;

// Digits for the HUD.
extern Sprite* digitSprite;
extern Sprite* digitRSprite;

// The radiation belts and the planet surface.
extern Sprite* beltLeftSprite;
extern Sprite* beltRightSprite;
extern Sprite* planetscapeSprite;

// Obstacles and their explosions.
extern Sprite* largeDebrisSprite;
extern Sprite* ldExplodeSprite;
extern Sprite* mediumDebrisSprite;
extern Sprite* mdExplodeSprite;
extern Sprite* smallDebrisSprite;
extern Sprite* sdExplodeSprite;
extern Sprite* meteorSprite;
extern Sprite* meteorTailSprite;
extern Sprite* meteorExplodeSprite;
extern Sprite* deadmineSprite;
extern Sprite* photonTurretSprite;
extern Sprite* photonSprite;
extern Sprite* photonDieSprite;
extern Sprite* blackHoleSprite;
extern Sprite* novaStillSprite;
extern Sprite* novaPulsatingSprite;
extern Sprite* novaExplodeSprites[kNovaExplodeFrames];

// The score multipliers, "POWERUP_X2" and "POWERUP_X3" (made with the powerups): drawn at
// the top of the screen while one is in effect, and beside the result screen's score.
extern Sprite* powerupX2Sprite;
extern Sprite* powerupX3Sprite;

// The end of the game, and a picture the game loads but never shows.
extern Sprite* gameOverSprite;
extern Sprite* fpsSprite;
