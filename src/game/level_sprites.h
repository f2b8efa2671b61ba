#pragma once
// The pictures of one level, part of what the level owns (game/level.h): the set-up makes
// them on the game thread and the level's clean-up deletes them all at once. A picture that
// failed to load leaves its sprite without a sheet, and a sprite that could not be made
// stays null, which every user tests.
#include <array>
#include <memory>

#include "render/sprite.h"

constexpr int kNovaExplodeFrames = 37;

struct LevelSprites {
    // The craft and its animations.
    std::unique_ptr<Sprite> shipSprite;
    std::unique_ptr<Sprite> shipLandingSprite;
    std::unique_ptr<Sprite> shieldSprite;
    std::unique_ptr<Sprite> shieldLandingSprite;
    std::unique_ptr<Sprite> blowupSprite;
    std::unique_ptr<Sprite> shrinkSprite;

    // Digits for the HUD.
    std::unique_ptr<Sprite> digitSprite;
    std::unique_ptr<Sprite> digitRSprite;

    // The radiation belts and the planet surface.
    std::unique_ptr<Sprite> beltLeftSprite;
    std::unique_ptr<Sprite> beltRightSprite;
    std::unique_ptr<Sprite> planetscapeSprite;

    // Obstacles and their explosions.
    std::unique_ptr<Sprite> largeDebrisSprite;
    std::unique_ptr<Sprite> ldExplodeSprite;
    std::unique_ptr<Sprite> mediumDebrisSprite;
    std::unique_ptr<Sprite> mdExplodeSprite;
    std::unique_ptr<Sprite> smallDebrisSprite;
    std::unique_ptr<Sprite> sdExplodeSprite;
    std::unique_ptr<Sprite> meteorSprite;
    std::unique_ptr<Sprite> meteorTailSprite;
    std::unique_ptr<Sprite> meteorExplodeSprite;
    std::unique_ptr<Sprite> deadmineSprite;
    std::unique_ptr<Sprite> photonTurretSprite;
    std::unique_ptr<Sprite> photonSprite;
    std::unique_ptr<Sprite> photonDieSprite;
    std::unique_ptr<Sprite> blackHoleSprite;
    std::unique_ptr<Sprite> novaStillSprite;
    std::unique_ptr<Sprite> novaPulsatingSprite;
    std::array<std::unique_ptr<Sprite>, kNovaExplodeFrames> novaExplodeSprites;

    // The nine powerup kinds (game/powerups/powerup_sprites.h), and the score multipliers,
    // "POWERUP_X2" and "POWERUP_X3": drawn at the top of the screen while one is in effect,
    // and beside the result screen's score.
    std::unique_ptr<Sprite> powerupTimeSprite;
    std::unique_ptr<Sprite> powerupDownSprite;
    std::unique_ptr<Sprite> powerupNukeSprite;
    std::unique_ptr<Sprite> powerupRandSprite;
    std::unique_ptr<Sprite> powerupRadSprite;
    std::unique_ptr<Sprite> powerupGravitySprite;
    std::unique_ptr<Sprite> powerupHealthSprite;
    std::unique_ptr<Sprite> powerupEnergySprite;
    std::unique_ptr<Sprite> powerupX2Sprite;
    std::unique_ptr<Sprite> powerupX3Sprite;

    // The end of the game, and a picture the game loads but never shows.
    std::unique_ptr<Sprite> gameOverSprite;
    std::unique_ptr<Sprite> fpsSprite;
};

// A level sprite made from the picture catalogue, drawing on the back buffer; with the
// alternative set on, the craft and debris come from the "ALTCRAFT" pictures. Null for a
// name the catalogue does not know.
std::unique_ptr<Sprite> CreateLevelSprite(const char* name);

// Each picture by its name, in the level that owns it.
extern std::unique_ptr<Sprite>& shipSprite;
extern std::unique_ptr<Sprite>& shipLandingSprite;
extern std::unique_ptr<Sprite>& shieldSprite;
extern std::unique_ptr<Sprite>& shieldLandingSprite;
extern std::unique_ptr<Sprite>& blowupSprite;
extern std::unique_ptr<Sprite>& shrinkSprite;
extern std::unique_ptr<Sprite>& digitSprite;
extern std::unique_ptr<Sprite>& digitRSprite;
extern std::unique_ptr<Sprite>& beltLeftSprite;
extern std::unique_ptr<Sprite>& beltRightSprite;
extern std::unique_ptr<Sprite>& planetscapeSprite;
extern std::unique_ptr<Sprite>& largeDebrisSprite;
extern std::unique_ptr<Sprite>& ldExplodeSprite;
extern std::unique_ptr<Sprite>& mediumDebrisSprite;
extern std::unique_ptr<Sprite>& mdExplodeSprite;
extern std::unique_ptr<Sprite>& smallDebrisSprite;
extern std::unique_ptr<Sprite>& sdExplodeSprite;
extern std::unique_ptr<Sprite>& meteorSprite;
extern std::unique_ptr<Sprite>& meteorTailSprite;
extern std::unique_ptr<Sprite>& meteorExplodeSprite;
extern std::unique_ptr<Sprite>& deadmineSprite;
extern std::unique_ptr<Sprite>& photonTurretSprite;
extern std::unique_ptr<Sprite>& photonSprite;
extern std::unique_ptr<Sprite>& photonDieSprite;
extern std::unique_ptr<Sprite>& blackHoleSprite;
extern std::unique_ptr<Sprite>& novaStillSprite;
extern std::unique_ptr<Sprite>& novaPulsatingSprite;
extern std::array<std::unique_ptr<Sprite>, kNovaExplodeFrames>& novaExplodeSprites;
extern std::unique_ptr<Sprite>& powerupX2Sprite;
extern std::unique_ptr<Sprite>& powerupX3Sprite;
extern std::unique_ptr<Sprite>& gameOverSprite;
extern std::unique_ptr<Sprite>& fpsSprite;
