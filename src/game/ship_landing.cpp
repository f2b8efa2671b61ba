#include "game/ship_landing.h"

#include "audio/ogg_sound.h"
#include "audio/sound_catalogue.h"
#include "game/flow.h"
#include "game/level_generator.h"
#include "game/records.h"
#include "game/shell_flags.h"
#include "game/tick_time.h"
#include "persist/options_file.h"

namespace {

constexpr int32_t kMaxScore = 99999;
constexpr int32_t kLivesRefill = 3;
constexpr int32_t kLevelsPerRefill = 10;  // lives back to 3 on reaching 11, 21, 31, ...
constexpr uint32_t kMsPerSecond = 1000;

}  // namespace

int32_t LevelTimeBonus() {
    uint32_t seconds = (LevelState.endTick - LevelState.startTick) / kMsPerSecond;
    return seconds < static_cast<uint32_t>(LevelParams.timeLimit.load())
               ? LevelParams.timeBonus.load()
               : 0;
}

int32_t LevelScore(int32_t newLevel, int32_t hull, int32_t timeBonus, int32_t multiplier,
                   bool passThrough, bool altimeterOff) {
    int32_t score;
    if (newLevel > 0) {
        // The level just completed is worth 15 a level; half of that is paid in the share of
        // the hull brought home.
        int32_t base = kPointsPerLevel * newLevel - kPointsPerLevel;
        int32_t half = static_cast<int32_t>(base * 0.5);
        // In extended precision, with the share as the double 0.01 (a hair above a hundredth).
        long double sum = half * (hull * static_cast<long double>(0.01)) + timeBonus + base;
        score = static_cast<int32_t>(sum * multiplier);
    } else {
        score = (timeBonus + hull) * multiplier;
    }
    if (passThrough) {
        score = static_cast<int32_t>(score * kPassThroughFactor);
    }
    if (altimeterOff) {
        score = static_cast<int32_t>(score * kNoAltimeterFactor);
    }
    return score;
}

int32_t AddToTotalScore(int32_t total, int32_t levelScore) {
    int64_t sum = static_cast<int64_t>(total) + levelScore;
    return sum > kMaxScore ? kMaxScore : static_cast<int32_t>(sum);
}

void LandShip() {
    int32_t level = ++Game.level;
    // A new planet after planet 1 (whose picture the front end asks for).
    if (level != PlanetStart(1) && BeginsAPlanet(level)) {
        RequestPlanetIntro();
    }
    if ((level - 1) % kLevelsPerRefill == 0) {
        Game.lives = kLivesRefill;
    }
    ShellFlags.keyPressed = 0;
    Ship.landed = 1;
    LevelState.endTick = TickNow();

    int32_t scoredLevel = ShellFlags.customActive ? 0 : level;
    int32_t score = LevelScore(scoredLevel, Ship.hull, LevelTimeBonus(), LevelState.scoreMultiplier,
                               !Options.shieldBounce, !Options.altimeter);
    Game.score = AddToTotalScore(Game.score, score);

    if (OggSound* music = levelMusic) {
        music->Stop();
    }
    PlayEffect(winMusic);
}
