/*
 * Checks the indicators by drawing them into a back buffer and reading pixels and sprite positions
 * back. Painted sheets stand in for the pictures: a digit carries its value in its pixel colour,
 * while the craft and the damage parts are one flat colour, so DigitsAt and At can tell what was
 * drawn. Indicators are fed through their own Update or all together through DrawHud, with the
 * clock, Ship and Game setting the scene. A sprite's drawnRect tells only of its last drawing, so
 * the drawing order decides what those checks see.
 */
#include "game/hud/hud.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>

#include "craft_fixture.h"
#include "game/hud/padded_number.h"
#include "game/random.h"
#include "render/fonts.h"

namespace {

using craft_test::CraftTest;

// The low four bits hold the digit plus one, so 9 is stored as 10 and still fits. kSolid has
// neither marker bit, so a flat picture is not read as a digit.
constexpr uint16_t kPlainDigit = 0x8000;  // digit n drawn as kPlainDigit | (n + 1)
constexpr uint16_t kRedDigit = 0x4000;
constexpr uint16_t kSolid = 0x1234;

// Passing kKeyBlack gives a sheet that is transparent throughout, since that colour is also its
// key.
std::unique_ptr<platform::Surface> SolidSheet(int32_t width, int32_t height, uint16_t color) {
    std::unique_ptr<platform::Surface> sheet = platform::Surface::Create(width, height);
    sheet->Fill(color);
    sheet->SetColorKey(kKeyBlack);
    return sheet;
}

std::unique_ptr<platform::Surface> DigitSheet(uint16_t base) {
    std::unique_ptr<platform::Surface> sheet = platform::Surface::Create(90, 13);
    uint16_t* pixels = sheet->MutablePixels();
    for (int32_t y = 0; y < 13; ++y) {
        for (int32_t x = 0; x < 90; ++x) {
            // Each digit takes nine columns: x from 27 to 35 belongs to digit 3 and is painted
            // base | 4.
            pixels[y * 90 + x] = static_cast<uint16_t>(base | (x / 9 + 1));
        }
    }
    sheet->SetColorKey(kKeyBlack);
    return sheet;
}

class HudTest : public CraftTest {
protected:
    void SetUp() override {
        CraftTest::SetUp();
        // A fixed seed makes the random choice of damaged parts the same on each run.
        GameSrand(11);
        digitSprite = std::make_unique<Sprite>(9, 13, 10, 1, backBuffer, "NO PICTURE", kKeyBlack);
        digitSprite->sheet = DigitSheet(kPlainDigit);
        digitRSprite = std::make_unique<Sprite>(9, 13, 10, 1, backBuffer, "NO PICTURE", kKeyBlack);
        digitRSprite->sheet = DigitSheet(kRedDigit);
        CreateHudIndicators();
        damageIndicator->shipSprite->sheet = SolidSheet(76, 29, kSolid);
        damageIndicator->partsSprite->sheet = SolidSheet(111, 55, kSolid);
    }

    // Takes a row as 800 pixels and does not check the position, so callers must stay inside the
    // buffer.
    uint16_t At(int32_t x, int32_t y) const { return backBuffer->Pixels()[y * 800 + x]; }

    // The digits written from (x, y), ten pixels apart; 'r' marks a red cell.
    std::string DigitsAt(int32_t x, int32_t y) const {
        std::string text;
        for (int32_t cell = x; cell < 800; cell += 10) {
            // Four right and six down is the middle of a 9 by 13 digit. A red 7 reads 0x4008: 8 -
            // 1 gives '7' and the marker adds 'r'. The first cell without a marker bit ends the
            // number.
            uint16_t pixel = At(cell + 4, y + 6);
            if ((pixel & (kPlainDigit | kRedDigit)) == 0) {
                break;
            }
            text += static_cast<char>('0' + (pixel & 0xF) - 1);
            if (pixel & kRedDigit) {
                text += 'r';
            }
        }
        return text;
    }

    void Clear() { backBuffer->Fill(0); }

    int32_t DamageSum() const {
        int32_t sum = 0;
        for (const DamageIndicator::Part& part : damageIndicator->parts) {
            // State 1 is a whole part and 3 the worst, so five parts hold at most 5 * 2 = 10
            // steps. States 1, 2, 3, 1, 1 add up to 3.
            sum += part.state - 1;
        }
        return sum;
    }
};

TEST_F(HudTest, NumbersArePaddedWithLeadingZeros) {
    struct Case {
        int32_t value;
        int32_t digits;
        const char* shown;
    };
    const Case cases[] = {
        {75, 4, "0075"},     {100, 4, "0100"},    {0, 4, "0000"},    {9, 4, "0009"},
        {5, 3, "005"},       {999, 3, "999"},     {1000, 3, "1000"}, {0, 5, "00000"},
        {99999, 5, "99999"}, {12345, 3, "12345"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Old digits would be read as part of a shorter number: after "0009", an uncleared "005"
        // would come back as "0059".
        Clear();
        PrintPaddedNumber(100, 100, c.value, c.digits, false);
        EXPECT_EQ(DigitsAt(100, 100), c.shown);
    }
    Clear();
    PrintPaddedNumber(100, 100, 7, 3, true);
    EXPECT_EQ(DigitsAt(100, 100), "0r0r7r");
}

TEST_F(HudTest, EnergyShowsFourDigitsRedWhenSpent) {
    struct Case {
        float energy;
        int32_t depleted;
        const char* shown;
    };
    // The fraction is dropped, so 9.9 shows 9 and -0.2 shows 0 without a sign. Either cause alone
    // turns the digits red: 0.0 does so with the flag clear, and 14 does so because the flag is
    // set.
    const Case cases[] = {
        {100.0f, 0, "0100"},    {9.9f, 0, "0009"},      {0.0f, 0, "0r0r0r0r"},
        {-0.2f, 1, "0r0r0r0r"}, {14.0f, 1, "0r0r1r4r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.energy);
        Clear();
        Ship.energyDepleted = c.depleted;
        energyIndicator->Update(c.energy);
        EXPECT_EQ(DigitsAt(644, 18), c.shown);
    }
}

TEST_F(HudTest, EnergyAnimationRunsThirtyOneFrames) {
    for (int step = 1; step <= 30; ++step) {
        clock_.Advance(30);
        energyIndicator->Update(100.0f);
        energyIndicator->Update(100.0f);  // one step a call at most
    }
    EXPECT_EQ(energyIndicator->animColumn, 1);
    EXPECT_EQ(energyIndicator->animRow, 6);
    // The thirty-first step wraps from row 6 back to row 1, so a full round takes 31 * 30 = 930
    // ms.
    clock_.Advance(30);
    energyIndicator->Update(100.0f);
    EXPECT_EQ(energyIndicator->animColumn, 1);
    EXPECT_EQ(energyIndicator->animRow, 1);
}

TEST_F(HudTest, TimeAndScoreDigits) {
    struct Case {
        int32_t elapsedMs;
        const char* time;
        int32_t score;
        const char* shown;
    };
    // Only whole seconds count, so 5999 ms still shows 5. A time of 1000 seconds grows to a fourth
    // digit and is not cut to three.
    const Case cases[] = {
        {5000, "005", 0, "00000"},
        {5999, "005", 37, "00037"},
        {1000000, "1000", 99999, "99999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        Clear();
        timeIndicator->Update(c.elapsedMs);
        scoreIndicator->Update(c.score);
        EXPECT_EQ(DigitsAt(727, 18), c.time);
        EXPECT_EQ(DigitsAt(141, 18), c.shown);
    }
}

TEST_F(HudTest, DamageStepsFollowTheHullOnRandomParts) {
    struct Case {
        int32_t hull;
        int32_t steps;
    };
    // Each ten points of hull lost, even if only begun, is one step: 95 and 90 give 1, 85 gives 2,
    // 9 gives 10. Outside 0 to 100 the count holds at its ends. The indicator is kept between
    // cases, so going from -5 to 55 and on to 100 also checks that steps are taken back, from 10
    // to 5 to 0.
    const Case cases[] = {
        {100, 0}, {150, 0}, {95, 1},  {90, 1}, {85, 2},  {10, 9},
        {9, 10},  {0, 10},  {-5, 10}, {55, 5}, {100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hull);
        damageIndicator->Update(c.hull);
        EXPECT_EQ(damageIndicator->damageSteps, c.steps);
        EXPECT_EQ(DamageSum(), c.steps);
        for (const DamageIndicator::Part& part : damageIndicator->parts) {
            EXPECT_GE(part.state, 1);
            EXPECT_LE(part.state, 3);
        }
    }
}

TEST_F(HudTest, CriticalPartsBlinkInTheFirstHalfOfEachSecond) {
    damageIndicator->shipSprite->sheet = SolidSheet(76, 29, kKeyBlack);  // the craft over them
    // No hull means ten steps, which puts all five parts in state 3, the one that blinks.
    damageIndicator->Update(0);
    struct Case {
        uint32_t advance;
        bool shown;
    };
    const Case cases[] = {
        {0, true},    {499, true}, {1, false},
        {499, false}, {1, false},  // a whole second: still dark, and the next period begins
        {1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.advance);
        // The advances add up to 0, 499, 500, 999, 1000 and 1001 ms. The parts show below 500 and
        // stay dark up to and including 1000, where the update starts the next period, so 1001 is
        // lit again.
        clock_.Advance(c.advance);
        Clear();
        damageIndicator->Update(0);
        for (const DamageIndicator::Part& part : damageIndicator->parts) {
            EXPECT_EQ(At(part.x + 1, part.y + 1) == kSolid, c.shown);
        }
    }
}

TEST_F(HudTest, OneCraftIconForEveryLifeLeft) {
    struct Case {
        int32_t lives;
        int32_t icons;
    };
    const Case cases[] = {{3, 3}, {1, 1}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lives);
        Game.lives = c.lives;
        Clear();
        damageIndicator->Update(100);
        EXPECT_EQ(At(550 + 19, 10 + 14), kSolid);  // the damage picture's own craft
        // Icons run leftwards from x = 460 in steps of 40: 460, 420, 380. The fourth place, 340,
        // is looked at too, so that one icon too many fails.
        for (int32_t k = 0; k < 4; ++k) {
            EXPECT_EQ(At(460 - 40 * k + 19, 10 + 14) == kSolid, k < c.icons) << "icon " << k;
        }
    }
}

TEST_F(HudTest, AltimeterMarkerMovesDownWithTheView) {
    struct Case {
        float descent;
        int32_t markerTop;
    };
    // The marker travels 77 pixels over a descent of 10000. Halfway, 56 + 38.5 = 94.5 is cut to
    // 94.
    const Case cases[] = {{0.0f, 56}, {5000.0f, 94}, {10000.0f, 133}};
    for (const Case& c : cases) {
        Ship.descent = c.descent;
        altimeter->Update();
        EXPECT_EQ(altimeter->sprite->drawnRect.left, 742);
        EXPECT_EQ(altimeter->sprite->drawnRect.top, c.markerTop);
        EXPECT_EQ(altimeter->sprite->column, 1);  // the marker was drawn last
    }
}

TEST_F(HudTest, EveryPictureStandsAtItsPlace) {
    Game.lives = 0;  // the damage picture's craft is then the last one drawn
    DrawHud(5000, true);
    struct Case {
        const char* what;
        const Sprite* sprite;
        int32_t left;
        int32_t top;
    };
    // The five parts share one sprite, so its rectangle ends at the fifth part's place, (526, 30).
    // The other four are checked below through their stored coordinates.
    const Case cases[] = {
        {"damage picture's craft", damageIndicator->shipSprite.get(), 550, 10},
        {"last damage part", damageIndicator->partsSprite.get(), 526, 30},
        {"energy animation", energyIndicator->animSprite.get(), 620, 4},
        {"energy box", energyIndicator->rectSprite.get(), 632, 11},
        {"clock icon", timeIndicator->iconSprite.get(), 700, 12},
        {"time box", timeIndicator->rectSprite.get(), 718, 11},
        {"score box", scoreIndicator->rectSprite.get(), 41, 11},
        {"altimeter marker", altimeter->sprite.get(), 742, 56},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.sprite->drawnRect.left, c.left);
        EXPECT_EQ(c.sprite->drawnRect.top, c.top);
    }
    const int32_t places[5][2] = {{582, 11}, {520, 13}, {514, 22}, {582, 29}, {526, 30}};
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(damageIndicator->parts[i].x, places[i][0]) << "part " << i + 1;
        EXPECT_EQ(damageIndicator->parts[i].y, places[i][1]) << "part " << i + 1;
    }
    EXPECT_EQ(DigitsAt(644, 18), "0100");
    EXPECT_EQ(DigitsAt(727, 18), "005");
    EXPECT_EQ(DigitsAt(141, 18), "00000");
}

TEST_F(HudTest, HudDrawsTheAltimeterOnlyWhenItIsSwitchedOn) {
    DrawHud(5000, false);
    // A left edge still at 0 shows that the sprite has not been drawn so far; its place on the
    // screen would give 742.
    EXPECT_EQ(altimeter->sprite->drawnRect.left, 0);
    EXPECT_EQ(DigitsAt(727, 18), "005");
    DrawHud(5000, true);
    EXPECT_EQ(altimeter->sprite->drawnRect.left, 742);
    // This takes the indicators away, and the DrawHud below must then pass over the null pointers.
    FreeLevel();
    EXPECT_EQ(damageIndicator, nullptr);
    EXPECT_EQ(altimeter, nullptr);
    DrawHud(5000, true);  // nothing left to draw
}

}  // namespace
