/*
 * Checks the lines of the level briefing and the values a level starts with. The briefing tests
 * write the level and its hazard counts into the shared records, then compare all the lines at
 * once with a list of strings. These tests have no fixture to clear the records, so each one sets
 * the values it depends on before the call it tests.
 */
#include "game/briefing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/level_setup.h"
#include "game/records.h"

namespace {

// The briefing as "y:text" lines, and whether each is centred on 16-pixel glyphs.
std::vector<std::string> Lines() {
    std::vector<std::string> out;
    for (const BriefingLine& line : BriefingLines()) {
        // Half a glyph is 8 pixels, so the 7 characters of "Level 1" start at 400 - 56 = 344. The
        // cast keeps the sum signed.
        EXPECT_EQ(line.x, 400 - static_cast<int>(line.text.size()) * 8) << line.text;
        // A star in place of the colon marks the kTextY font, so the expected strings check the
        // font too.
        bool yellow = line.font == BriefingLine::Font::kTextY;
        out.push_back(std::to_string(line.y) + (yellow ? "*" : ":") + line.text);
    }
    return out;
}

void SetCounts(int small, int medium, int large, int fields, int holes, int turrets, int novas) {
    LevelParams.smallDebris = small;
    LevelParams.mediumDebris = medium;
    LevelParams.largeDebris = large;
    LevelParams.deadmineFields = fields;
    LevelParams.blackHoles = holes;
    LevelParams.photonTurrets = turrets;
    LevelParams.supernovas = novas;
}

TEST(Briefing, CareerLevelsNameTheirPlanetAndWhatItHolds) {
    struct Case {
        int level;
        int small;
        std::vector<std::string> expected;
    };
    // The counts of hazards are the same in each case, so the level alone decides which are named:
    // fields at 6, holes by 21, turrets by 29, supernovas at 30. Each has its own row, 24 apart
    // from 210. The level plus the levels left gives the first level of the next planet, 1 + 5 =
    // 6, and level 30 has no such line. Medium and large debris stay at 50, so the small count
    // alone moves the debris word.
    const Case cases[] = {
        {1,
         50,
         {"50*Level 1", "106:Radiation: very low", "132:Gravity: very low", "158:Debris: low",
          "474:Levels to next planet: 5", "500*Press any key to continue."}},
        {6,
         150,
         {"50*Level 6", "106:Radiation: low", "132:Gravity: low", "158:Debris: medium",
          "210:Deadmine Fields: 2", "474:Levels to next planet: 8",
          "500*Press any key to continue."}},
        {21,
         300,
         {"50*Level 21", "106:Radiation: medium", "132:Gravity: medium", "158:Debris: high",
          "210:Deadmine Fields: 2", "234:Black Holes: 3", "474:Levels to next planet: 1",
          "500*Press any key to continue."}},
        {29,
         0,
         {"50*Level 29", "106:Radiation: high", "132:Gravity: high", "158:Debris: low",
          "210:Deadmine Fields: 2", "234:Black Holes: 3", "258:Photon Turrets: 4",
          "474:Levels to next planet: 1", "500*Press any key to continue."}},
        {30,
         0,
         {"50*Level 30", "106:Radiation: very high", "132:Gravity: very high", "158:Debris: low",
          "210:Deadmine Fields: 2", "234:Black Holes: 3", "258:Photon Turrets: 4",
          "282:Supernovas: 5", "500*Press any key to continue."}},
    };
    for (const Case& c : cases) {
        Game.level = c.level;
        SetCounts(c.small, 50, 50, 2, 3, 4, 5);
        EXPECT_EQ(Lines(), c.expected) << c.level;
    }
}

TEST(Briefing, CustomLevelNamesItsSettingsAndShowsEveryHazard) {
    // Level 0 stands for a custom level. It names a hazard even when its count is 0, as the
    // turrets here, and has no line for the next planet.
    Game.level = 0;
    SetCounts(0, 0, 0, 10, 25, 0, 1);
    // These two choose the words for radiation and gravity: 60 gives high and 2 gives low.
    LevelParams.beltDamage = 60;
    LevelParams.gravityLevel = 2;
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{
                  "50*Custom Level", "106:Radiation: high", "132:Gravity: low", "158:Debris: low",
                  "210:Deadmine Fields: 10", "234:Black Holes: 25", "258:Photon Turrets: 0",
                  "282:Supernovas: 1", "500*Press any key to continue."}));
}

TEST(LevelSetup, StartValuesOfTheCraftAndTheLevel) {
    LevelParams.minSpeed = 0.032f;
    Game.score = 1234;
    // Values a played level could leave behind, so that the checks below fail if the reset misses
    // one of these fields.
    Ship.hull = -1;
    Ship.landed = 1;
    Ship.descent = 9000;
    Ship.wreckCol = 5;
    LevelState.paused = 1;
    LevelState.resultsShown = 1;
    LevelState.endTick = 77;
    LevelState.scoreMultiplier = 3;
    Keys.booster = 1;
    Keys.shield = 1;
    // The tick passed in becomes lastTick and shieldTick, while the ticks of things yet to happen
    // become kTimeNotSet. The score is carried over as startScore, and the speeds come from
    // LevelParams.minSpeed, which must be set before this call.
    ResetLevelStart(5000);
    EXPECT_EQ(Ship.x, 400.0f);
    EXPECT_EQ(Ship.y, 285.0f);
    EXPECT_EQ(Ship.descent, 0.0f);
    EXPECT_EQ(Ship.fallSpeed, 0.032f);
    EXPECT_EQ(Ship.savedFallSpeed, 0.032f);
    EXPECT_EQ(Ship.leftSpeed, 0.032f);
    EXPECT_EQ(Ship.hull, 100);
    EXPECT_EQ(Ship.landed, 0);
    EXPECT_EQ(Ship.alive, 1);
    EXPECT_EQ(Ship.wreckCol, 1);
    EXPECT_EQ(LevelState.startScore, 1234);
    EXPECT_EQ(LevelState.lastTick, 5000u);
    EXPECT_EQ(LevelState.endTick, kTimeNotSet);
    EXPECT_EQ(LevelState.pauseTick, kTimeNotSet);
    EXPECT_EQ(LevelState.hitFlashTick, kTimeNotSet);
    EXPECT_EQ(LevelState.shieldTick, 5000u);
    EXPECT_EQ(LevelState.scoreMultiplier, 1);
    EXPECT_EQ(LevelState.paused, 0);
    EXPECT_EQ(LevelState.resultsShown, 0);
    EXPECT_EQ(LevelState.randomIndex, -1);
    EXPECT_EQ(Keys.booster, 0);
    EXPECT_EQ(Keys.shield, 0);
    EXPECT_GE(LevelState.leftBeltInterval, 5000);
    EXPECT_LT(LevelState.leftBeltInterval, 10000);
}

}  // namespace
