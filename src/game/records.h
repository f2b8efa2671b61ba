#pragma once
// The game's process-wide records: the career, the level's parameters, the running level,
// the craft, the held keys and the cheats. Every thread reads them; who writes what and
// when is fixed by the hand-over between the threads, and every field is an atomic word.
#include <cstddef>
#include <cstdint>

#include "persist/player_settings.h"
#include "platform/shared_value.h"

class Powerup;

constexpr uint32_t kTimeNotSet = 0xFFFFFFFF;
constexpr int kPowerupKinds = 9;

// Indexes into LevelParams.powerups, in the order the level generator counts them.
enum PowerupKind : int {
    kTimeWarp = 0,
    kPowerDescent = 1,
    kNuclearBlast = 2,
    kRandomPowerup = 3,
    kKillRad = 4,
    kGravControl = 5,
    kAddHealth = 6,
    kAddEnergy = 7,
    kScoreMul = 8,
};

// The screen that is up, and with it which thread draws (the front end its menus and the
// pause screen; the game thread play and the game-over picture).
enum class Screen : int32_t {
    kGameOver = -1,
    kMainMenu = 0,
    kPlaying = 1,
    kCustomLevel = 2,
    kHelp = 3,
    kHighScores = 4,
    kCredits = 5,
};

struct GameRecord {
    Shared<Screen> screen{Screen::kMainMenu};
    Shared<int32_t> score{0};  // never above 99999
    Shared<int32_t> lives{0};
    Shared<int32_t> level{0};  // 1 and up for a career; 0 for a custom level
    // Up to 10 characters, NUL-terminated. The front end sets it before a game starts; the
    // game thread reads it at game over for the high-score table.
    char playerName[kPlayerNameLength + 1] = {};
};

struct ShipRecord {
    Shared<float> x{400};
    Shared<float> y{285};
    Shared<float> descent{0};  // how far the view has scrolled into the world
    Shared<float> fallSpeed{0};
    Shared<float> climbSpeed{0};
    Shared<float> savedFallSpeed{0};  // kept while Power Descent overrides the fall
    Shared<float> leftSpeed{0};
    Shared<float> rightSpeed{0};
    Shared<int32_t> hull{100};  // 0 or less destroys the craft; -1 marks it swallowed
    Shared<float> energy{100};  // shield energy, 0 to 100
    Shared<int32_t> alive{1};
    Shared<int32_t> hitFlash{0};
    Shared<int32_t> descentLatched{0};
    Shared<int32_t> gearDown{0};
    Shared<int32_t> inBlackHole{0};
    Shared<int32_t> swallowed{0};
    Shared<int32_t> landed{0};
    Shared<int32_t> energyDepleted{0};  // the shield waits until the energy is back to 15
    Shared<int32_t> shieldUp{0};
    Shared<int32_t> wreckCol{1};
    Shared<int32_t> wreckRow{1};
    Shared<int32_t> shieldCol{1};
    Shared<int32_t> shieldRow{1};
};

struct LevelStateRecord {
    Shared<int32_t> depth{10000};
    Shared<uint32_t> lastTick{0};
    Shared<int32_t> ticked{1};
    Shared<uint32_t> playTicks{0};  // play ticks since the set-up: the number of the one running
    Shared<uint32_t> startTick{0};
    Shared<uint32_t> endTick{kTimeNotSet};
    Shared<uint32_t> pauseTick{kTimeNotSet};
    Shared<uint32_t> hiddenTick{kTimeNotSet};  // the level's play stands still since then
    Shared<uint32_t> gameOverTick{0};
    Shared<int32_t> startScore{0};
    Shared<int32_t> scoreMultiplier{1};
    Shared<int32_t> paused{0};
    Shared<int32_t> resultsShown{0};
    Shared<Powerup*> activePowerup{nullptr};
    Shared<int32_t> randomActive{0};
    Shared<int32_t> randomIndex{-1};
    Shared<int32_t> timeFrozen{0};
    Shared<int32_t> powerDescent{0};
    Shared<int32_t> noBelts{0};
    Shared<int32_t> gravControl{0};
    // The craft's animation timers: the shield's frame step (set-up sets it to now) and the
    // hit flash, explosion and shrink, which start unset until their first tick.
    Shared<uint32_t> shieldTick{0};
    Shared<uint32_t> hitFlashTick{kTimeNotSet};
    Shared<uint32_t> blowupTick{kTimeNotSet};
    Shared<uint32_t> shrinkTick{kTimeNotSet};
    // The two radiation belts surge on their own: the last surge, its interval (5000 to
    // 9999 ms), the last frame step and the frame shown (1 to 10). ResetBelts sets them.
    Shared<uint32_t> leftBeltSurgeTick{0};
    Shared<int32_t> leftBeltInterval{5000};
    Shared<uint32_t> leftBeltFrameTick{0};
    Shared<int32_t> leftBeltFrame{1};
    Shared<uint32_t> rightBeltSurgeTick{0};
    Shared<int32_t> rightBeltInterval{5000};
    Shared<uint32_t> rightBeltFrameTick{0};
    Shared<int32_t> rightBeltFrame{1};
};

constexpr size_t kPlanetscapeNameBytes = 13;  // "PLANETSCAPE1" to "PLANETSCAPE5"

struct LevelParamsRecord {
    char beltName[5] = "RAD1";
    char planetscapeName[kPlanetscapeNameBytes] = "PLANETSCAPE1";
    Shared<int32_t> planetscapeHeight{94};
    Shared<int32_t> beltDamage{10};
    Shared<float> maxFallSpeed{3.0f};
    Shared<float> maxClimbSpeed{4.0f};
    Shared<float> gravity{0.02f};
    Shared<float> thrust{0.0258f};
    Shared<float> minSpeed{0.024f};
    Shared<float> steerBrake{0.008f};
    Shared<float> drift{0.01f};
    Shared<int32_t> largeDebris{0};
    Shared<int32_t> mediumDebris{0};
    Shared<int32_t> smallDebris{0};
    Shared<int32_t> meteors{0};
    Shared<int32_t> deadmineFields{0};
    Shared<int32_t> photonTurrets{0};
    Shared<int32_t> blackHoles{0};
    Shared<int32_t> supernovas{0};
    Shared<int32_t> storms{0};
    Shared<int32_t> stormCapacity{0};
    Shared<int32_t> powerups[kPowerupKinds]{};
    Shared<int32_t> timeBonus{15};
    Shared<int32_t> timeLimit{50};
    Shared<int32_t> gravityLevel{1};
};

struct KeysRecord {
    Shared<int32_t> booster{0};
    Shared<int32_t> left{0};
    Shared<int32_t> right{0};
    Shared<int32_t> shield{0};  // only ever set while Ship.energy > 0
    Shared<int32_t> powerup{0};
};

struct CheatsRecord {
    Shared<int32_t> noDamage{0};
    Shared<int32_t> allPowerups{0};
    Shared<int32_t> altSprites{0};
};

extern GameRecord Game;
extern ShipRecord Ship;
extern LevelStateRecord LevelState;
extern LevelParamsRecord LevelParams;
extern KeysRecord Keys;
extern CheatsRecord Cheats;

// Every game key released: at level set-up and whenever the window gains or loses focus.
void ClearKeys();
