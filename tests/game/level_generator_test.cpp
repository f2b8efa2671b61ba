#include "game/level_generator.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "game/random.h"
#include "game/records.h"

namespace {

// Scripted draws: the listed values in order, then `filler` for ever.
std::deque<int> script;
int filler = 47;  // a meteor: 20 points a time ends every budget quickly

int ScriptedRange(int lo, int hi) {
    int value = filler >= lo && filler < hi ? filler : lo;
    if (!script.empty()) {
        value = script.front();
        script.pop_front();
    }
    EXPECT_GE(value, lo);
    EXPECT_LT(value, hi);
    return value;
}

class LevelGeneratorTest : public testing::Test {
protected:
    void SetUp() override {
        script.clear();
        filler = 47;
        Cheats.allPowerups = 0;
    }
    void TearDown() override { Cheats.allPowerups = 0; }
};

struct Counts {
    int small, medium, large, meteors, fields, holes, turrets, novas;
};

Counts Current() {
    return {LevelParams.smallDebris,   LevelParams.mediumDebris,   LevelParams.largeDebris,
            LevelParams.meteors,       LevelParams.deadmineFields, LevelParams.blackHoles,
            LevelParams.photonTurrets, LevelParams.supernovas};
}

std::string Describe(const Counts& c) {
    return std::to_string(c.small) + "/" + std::to_string(c.medium) + "/" +
           std::to_string(c.large) + "/" + std::to_string(c.meteors) + " fields " +
           std::to_string(c.fields) + " holes " + std::to_string(c.holes) + " turrets " +
           std::to_string(c.turrets) + " novas " + std::to_string(c.novas);
}

TEST_F(LevelGeneratorTest, SpendsTheBudgetDrawByDraw) {
    struct Case {
        const char* name;
        int level;
        std::deque<int> draws;  // after the three forced powerup rounds' kind draws
        Counts expected;
        int healthUps, energyUps;
    };
    const Case cases[] = {
        // Level 1: budget 120; the three forced rounds are powerups, and only AddHealth and
        // AddEnergy are open (a closed kind is drawn again). Each gives 30 back, so eleven
        // meteors (20 each) are bought before the spending passes 120.
        {"level 1", 1, {0, 6, 7, 8, 6}, {100, 80, 60, 26, 0, 0, 0, 0}, 2, 1},
        // Level 5 (budget 200): fields, holes, turrets and novas are closed and cost nothing.
        {"level 5", 5, {6, 6, 6, 52, 53, 54, 55, 56, 57, 58}, {100, 80, 60, 30, 0, 0, 0, 0}, 3, 0},
        // Level 6 (budget 320): three half fields make one field; the half is dropped.
        {"half a field", 6, {6, 6, 6, 52, 53, 52}, {90, 72, 64, 39, 1, 0, 0, 0}, 3, 0},
        // Each bought kind at its price: 4 + 8 + 10 + 20 + 50 = 92 of level 14's 580.
        {"prices", 14, {6, 6, 6, 24, 25, 46, 51, 55}, {82, 65, 50, 56, 0, 1, 0, 0}, 3, 0},
        // Level 30: budget 500 with planet 3's debris; a supernova costs 100.
        {"level 30", 30, {6, 6, 6, 58, 58}, {81, 64, 49, 46, 0, 0, 0, 2}, 3, 0},
    };
    for (const Case& c : cases) {
        script = c.draws;
        GenerateLevel(c.level, ScriptedRange);
        Counts got = Current();
        EXPECT_EQ(Describe(got), Describe(c.expected)) << c.name;
        EXPECT_EQ(LevelParams.powerups[kAddHealth], c.healthUps) << c.name;
        EXPECT_EQ(LevelParams.powerups[kAddEnergy], c.energyUps) << c.name;
    }
}

TEST_F(LevelGeneratorTest, StopsWhenEveryOpenKindHasBeenFoundFull) {
    // Level 6 opens five kinds. Twenty half fields fill the ten fields (280 of 320 points,
    // after the 90 given back); five more draws on the full field stop the spending even
    // though 70 more points leave the budget unspent.
    script = {6, 6, 6};
    for (int i = 0; i < 25; ++i)
        script.push_back(52);
    script.push_back(9);  // small debris, if the spending went on; else the storms
    GenerateLevel(6, ScriptedRange);
    EXPECT_EQ(LevelParams.deadmineFields, 10);
    EXPECT_EQ(LevelParams.smallDebris, 90);
    EXPECT_EQ(LevelParams.storms, 9);
}

TEST_F(LevelGeneratorTest, PowerupKindWithTenGetsNoMoreAndGivesNothingBack) {
    // Level 1: thirteen AddHealth draws (rounds 4 on draw r = 59 then the kind); the last
    // three find it full, so only ten refunds are made.
    script = {6, 6, 6};
    for (int i = 0; i < 10; ++i) {
        script.push_back(59);
        script.push_back(6);
    }
    GenerateLevel(1, ScriptedRange);
    EXPECT_EQ(LevelParams.powerups[kAddHealth], 10);
    // Spent -300 after ten powerups, and the three extra draws were free: 21 meteors.
    EXPECT_EQ(LevelParams.meteors, 15 + 21);
}

TEST_F(LevelGeneratorTest, AllPowerupsCheatSkipsTheDrawsAndGivesTenOfEach) {
    Cheats.allPowerups = 1;
    script = {};  // no kind is drawn in the forced rounds
    GenerateLevel(1, ScriptedRange);
    for (int kind = 0; kind < kPowerupKinds; ++kind) {
        EXPECT_EQ(LevelParams.powerups[kind], 10) << kind;
    }
    EXPECT_EQ(LevelParams.meteors, 15 + 6);  // 120 points of meteors
}

TEST_F(LevelGeneratorTest, CopiesThePlanetAndTheHandling) {
    struct Case {
        int level;
        const char* belt;
        const char* planetscape;
        int height, damage, bonus, limit;
        float gravity;
    };
    const Case cases[] = {
        {1, "RAD1", "PLANETSCAPE1", 94, 10, 15, 50, 0.02f},
        {13, "RAD2", "PLANETSCAPE2", 136, 20, 90, 55, 0.0215f},
        {14, "RAD3", "PLANETSCAPE3", 175, 35, 210, 60, 0.023f},
        {29, "RAD4", "PLANETSCAPE4", 297, 60, 330, 65, 0.0245f},
        {45, "RAD5", "PLANETSCAPE5", 458, 100, 450, 70, 0.026f},
    };
    for (const Case& c : cases) {
        Ship.energy = 3;
        script = {6, 6, 6};
        filler = 7;  // small debris, and 7 storms, 7 in a storm
        if (c.level >= 6)
            script = {};
        GenerateLevel(c.level, [](int lo, int hi) {
            if (!script.empty())
                return ScriptedRange(lo, hi);
            return lo == 0 && hi == 9 ? 6 : (lo == 0 ? 47 : 7);
        });
        EXPECT_STREQ(LevelParams.beltName, c.belt) << c.level;
        EXPECT_STREQ(LevelParams.planetscapeName, c.planetscape) << c.level;
        EXPECT_EQ(LevelParams.planetscapeHeight, c.height) << c.level;
        EXPECT_EQ(LevelParams.beltDamage, c.damage) << c.level;
        EXPECT_EQ(LevelParams.timeBonus, c.bonus) << c.level;
        EXPECT_EQ(LevelParams.timeLimit, c.limit) << c.level;
        EXPECT_EQ(LevelParams.gravity, c.gravity) << c.level;
        EXPECT_EQ(LevelParams.steerBrake, 0.008f);
        EXPECT_EQ(LevelParams.drift, 0.01f);
        EXPECT_EQ(LevelParams.storms, 7);
        EXPECT_EQ(LevelParams.stormCapacity, 7);
        EXPECT_EQ(Ship.energy, 100.0f);
    }
}

TEST_F(LevelGeneratorTest, RandomLevelsKeepEveryCapAndClosedKind) {
    for (int level = 1; level <= 40; ++level) {
        for (uint32_t seed = 0; seed < 25; ++seed) {
            GameSrand(seed * 7919 + level);
            GenerateLevel(level);
            const std::string where =
                "level " + std::to_string(level) + " seed " + std::to_string(seed);
            Counts c = Current();
            EXPECT_LE(c.small, 200) << where;
            EXPECT_LE(c.medium, 200) << where;
            EXPECT_LE(c.large, 200) << where;
            EXPECT_LE(c.meteors, 200) << where;
            EXPECT_LE(c.fields, level >= 6 ? 10 : 0) << where;
            EXPECT_LE(c.holes, level >= 14 ? 25 : 0) << where;
            EXPECT_LE(c.turrets, level >= 22 ? 25 : 0) << where;
            EXPECT_LE(c.novas, level >= 30 ? 25 : 0) << where;
            for (int kind = 0; kind < kPowerupKinds; ++kind) {
                EXPECT_LE(LevelParams.powerups[kind], 10) << where;
            }
            EXPECT_EQ(LevelParams.powerups[kScoreMul] > 0 && level < 30, false) << where;
            if (level < 6) {
                EXPECT_GE(LevelParams.powerups[kAddHealth] + LevelParams.powerups[kAddEnergy], 3)
                    << where;
            }
            EXPECT_GE(LevelParams.storms, 4) << where;
            EXPECT_LE(LevelParams.storms, 14) << where;
            EXPECT_GE(LevelParams.stormCapacity, 4) << where;
            EXPECT_LE(LevelParams.stormCapacity, 16) << where;
        }
    }
}

TEST_F(LevelGeneratorTest, CustomLevelTakesTheSettings) {
    struct Case {
        const char* name;
        CustomSettings settings;
        int allPowerups;
        int leadDraws, lead, fill;  // the debris draws: `lead` so many times, then `fill`
        Counts expected;
    };
    const Case cases[] = {
        {"no debris",
         {3, 4, 0, 9, 200, 10, 25, 24, 23},
         0,
         0,
         0,
         0,
         {0, 0, 0, 200, 10, 25, 24, 23}},
        {"small falls through to medium", {1, 1, 300}, 0, 0, 0, 0, {200, 100, 0, 0, 0, 0, 0, 0}},
        {"medium falls through to large", {1, 1, 250}, 0, 0, 0, 30, {0, 200, 50, 0, 0, 0, 0, 0}},
        // The 201st draw finds large debris full and adds nothing; the next adds a small one.
        {"a full large adds nothing", {5, 2, 201}, 1, 201, 46, 0, {1, 0, 200, 0, 0, 0, 0, 0}},
        // More than the three sizes hold: the drawing stops once all three are full.
        {"more debris than fits", {1, 1, 700}, 0, 0, 0, 0, {200, 200, 200, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Cheats.allPowerups = c.allPowerups;
        script = std::deque<int>(c.leadDraws, c.lead);
        filler = c.fill;
        Ship.energy = 0;
        ApplyCustomSettings(c.settings,
                            [](int lo, int hi) { return lo == 4 ? 9 : ScriptedRange(lo, hi); });
        EXPECT_TRUE(script.empty()) << c.name;
        EXPECT_EQ(Describe(Current()), Describe(c.expected)) << c.name;
        EXPECT_EQ(LevelParams.storms, c.settings.spaceStorms) << c.name;
        EXPECT_EQ(LevelParams.stormCapacity, 9) << c.name;
        EXPECT_EQ(LevelParams.timeBonus, 50) << c.name;
        EXPECT_EQ(LevelParams.timeLimit, 60) << c.name;
        EXPECT_EQ(LevelParams.gravityLevel, c.settings.gravity) << c.name;
        EXPECT_EQ(LevelParams.beltDamage, PlanetRowOf(c.settings.radiationBelts).beltDamage);
        EXPECT_EQ(LevelParams.maxFallSpeed, PlanetRowOf(c.settings.gravity).maxFallSpeed);
        for (int kind = 0; kind < kPowerupKinds; ++kind) {
            EXPECT_EQ(LevelParams.powerups[kind], c.allPowerups ? 10 : 0) << c.name;
        }
        EXPECT_EQ(Ship.energy, 100.0f) << c.name;
    }
}

}  // namespace
