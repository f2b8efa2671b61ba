/*
 * Holds the running level in one object and gives its parts their short global names. The names
 * are references into currentLevel, so set-up that assigns through one of them fills the level
 * itself, and readers of that name see the result. FreeLevel empties the object in place and then
 * frees the level's sounds; the names stay bound and serve the next level.
 */
#include "game/level.h"

#include "audio/sound_catalogue.h"
#include "game/effects/booster_exhaust.h"
#include "game/powerups/powerup_sprites.h"
#include "game/records.h"

namespace {

// The one level there is at a time; empty between levels.
Level currentLevel;

}  // namespace

// Each sprite name refers to the owning unique_ptr, not to a copy of its pointer, so it follows
// every reassignment. A raw pointer taken from it with get() dangles once FreeLevel has run and
// must be fetched again for the next level.
std::unique_ptr<Sprite>& shipSprite = currentLevel.sprites.shipSprite;
std::unique_ptr<Sprite>& shipLandingSprite = currentLevel.sprites.shipLandingSprite;
std::unique_ptr<Sprite>& shieldSprite = currentLevel.sprites.shieldSprite;
std::unique_ptr<Sprite>& shieldLandingSprite = currentLevel.sprites.shieldLandingSprite;
std::unique_ptr<Sprite>& blowupSprite = currentLevel.sprites.blowupSprite;
std::unique_ptr<Sprite>& shrinkSprite = currentLevel.sprites.shrinkSprite;
// PrintNumber and PrintNumberR fetch these two on every call, so they draw with the current
// level's digits.
std::unique_ptr<Sprite>& digitSprite = currentLevel.sprites.digitSprite;
std::unique_ptr<Sprite>& digitRSprite = currentLevel.sprites.digitRSprite;
std::unique_ptr<Sprite>& beltLeftSprite = currentLevel.sprites.beltLeftSprite;
std::unique_ptr<Sprite>& beltRightSprite = currentLevel.sprites.beltRightSprite;
std::unique_ptr<Sprite>& planetscapeSprite = currentLevel.sprites.planetscapeSprite;
std::unique_ptr<Sprite>& largeDebrisSprite = currentLevel.sprites.largeDebrisSprite;
std::unique_ptr<Sprite>& ldExplodeSprite = currentLevel.sprites.ldExplodeSprite;
std::unique_ptr<Sprite>& mediumDebrisSprite = currentLevel.sprites.mediumDebrisSprite;
std::unique_ptr<Sprite>& mdExplodeSprite = currentLevel.sprites.mdExplodeSprite;
std::unique_ptr<Sprite>& smallDebrisSprite = currentLevel.sprites.smallDebrisSprite;
std::unique_ptr<Sprite>& sdExplodeSprite = currentLevel.sprites.sdExplodeSprite;
std::unique_ptr<Sprite>& meteorSprite = currentLevel.sprites.meteorSprite;
std::unique_ptr<Sprite>& meteorTailSprite = currentLevel.sprites.meteorTailSprite;
std::unique_ptr<Sprite>& meteorExplodeSprite = currentLevel.sprites.meteorExplodeSprite;
std::unique_ptr<Sprite>& deadmineSprite = currentLevel.sprites.deadmineSprite;
std::unique_ptr<Sprite>& photonTurretSprite = currentLevel.sprites.photonTurretSprite;
std::unique_ptr<Sprite>& photonSprite = currentLevel.sprites.photonSprite;
std::unique_ptr<Sprite>& photonDieSprite = currentLevel.sprites.photonDieSprite;
std::unique_ptr<Sprite>& blackHoleSprite = currentLevel.sprites.blackHoleSprite;
std::unique_ptr<Sprite>& novaStillSprite = currentLevel.sprites.novaStillSprite;
std::unique_ptr<Sprite>& novaPulsatingSprite = currentLevel.sprites.novaPulsatingSprite;
std::unique_ptr<Sprite>& powerupTimeSprite = currentLevel.sprites.powerupTimeSprite;
std::unique_ptr<Sprite>& powerupDownSprite = currentLevel.sprites.powerupDownSprite;
std::unique_ptr<Sprite>& powerupNukeSprite = currentLevel.sprites.powerupNukeSprite;
std::unique_ptr<Sprite>& powerupRandSprite = currentLevel.sprites.powerupRandSprite;
std::unique_ptr<Sprite>& powerupRadSprite = currentLevel.sprites.powerupRadSprite;
std::unique_ptr<Sprite>& powerupGravitySprite = currentLevel.sprites.powerupGravitySprite;
std::unique_ptr<Sprite>& powerupHealthSprite = currentLevel.sprites.powerupHealthSprite;
std::unique_ptr<Sprite>& powerupEnergySprite = currentLevel.sprites.powerupEnergySprite;
std::unique_ptr<Sprite>& powerupX2Sprite = currentLevel.sprites.powerupX2Sprite;
std::unique_ptr<Sprite>& powerupX3Sprite = currentLevel.sprites.powerupX3Sprite;
std::unique_ptr<Sprite>& gameOverSprite = currentLevel.sprites.gameOverSprite;
std::unique_ptr<Sprite>& fpsSprite = currentLevel.sprites.fpsSprite;
std::array<std::unique_ptr<Sprite>, kNovaExplodeFrames>& novaExplodeSprites =
    currentLevel.sprites.novaExplodeSprites;

// obstacleTables is the same storage as the separate names below it: a change made through either
// is seen through the other.
ObstacleTables& obstacleTables = currentLevel.obstacles;
DebrisTable<LargeDebris>& largeDebris = currentLevel.obstacles.largeDebris;
DebrisTable<MediumDebris>& mediumDebris = currentLevel.obstacles.mediumDebris;
DebrisTable<SmallDebris>& smallDebris = currentLevel.obstacles.smallDebris;
DebrisTable<Meteor>& meteors = currentLevel.obstacles.meteors;
std::array<DeadmineField, kDeadmineFields>& deadmineFields = currentLevel.obstacles.deadmineFields;
// Turrets and supernovas sit behind unique_ptr, so a slot can be null and needs a test before use,
// unlike the black holes and space storms, which are held by value.
std::array<std::unique_ptr<PhotonTurret>, kPhotonTurrets>& photonTurrets =
    currentLevel.obstacles.photonTurrets;
std::array<std::unique_ptr<Supernova>, kSupernovas>& supernovas = currentLevel.obstacles.supernovas;
std::array<BlackHole, kBlackHoles>& blackHoles = currentLevel.obstacles.blackHoles;
std::array<SpaceStorm, kSpaceStorms>& spaceStorms = currentLevel.obstacles.spaceStorms;

// As with the obstacles, powerupTables overlaps the names after it. LevelState.activePowerup can
// point into these tables, so it must not outlive their contents.
PowerupTables& powerupTables = currentLevel.powerups;
PowerupTable<TimeWarp>& timeWarps = currentLevel.powerups.timeWarps;
PowerupTable<PowerDescent>& powerDescents = currentLevel.powerups.powerDescents;
PowerupTable<NuclearBlast>& nuclearBlasts = currentLevel.powerups.nuclearBlasts;
PowerupTable<RandomPowerup>& randomPowerups = currentLevel.powerups.randomPowerups;
PowerupTable<KillRad>& killRads = currentLevel.powerups.killRads;
PowerupTable<GravControl>& gravControls = currentLevel.powerups.gravControls;
PowerupTable<AddHealth>& addHealths = currentLevel.powerups.addHealths;
PowerupTable<AddEnergy>& addEnergies = currentLevel.powerups.addEnergies;
PowerupTable<ScoreMul>& scoreMuls = currentLevel.powerups.scoreMuls;

// Null until CreateHudIndicators assigns them and again after FreeLevel, which is why DrawHud
// tests each one.
std::unique_ptr<DamageIndicator>& damageIndicator = currentLevel.hud.damageIndicator;
std::unique_ptr<EnergyIndicator>& energyIndicator = currentLevel.hud.energyIndicator;
std::unique_ptr<TimeIndicator>& timeIndicator = currentLevel.hud.timeIndicator;
std::unique_ptr<ScoreIndicator>& scoreIndicator = currentLevel.hud.scoreIndicator;
std::unique_ptr<Altimeter>& altimeter = currentLevel.hud.altimeter;

std::unique_ptr<Starfield>& starfield = currentLevel.starfield;
std::unique_ptr<ParticleStream>& boosterFlame = currentLevel.boosterFlame;

// Takes no lock itself: CleanupLevel calls it with the back buffer's lock held, so a thread that
// uses the level under that lock does not see it half freed.
void FreeLevel() {
    // The powerup held points into the level's tables.
    LevelState.activePowerup = nullptr;
    LevelState.randomActive = 0;
    // Assigning an empty Level replaces the contents but keeps the object's address, so the
    // references above stay valid; the old sprites and indicators are destroyed here.
    currentLevel = Level{};
    // The sounds need a call of their own, made after the level's objects are gone.
    FreeLevelSounds();
}
