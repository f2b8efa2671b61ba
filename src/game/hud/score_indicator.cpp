/*
 * Draws the score's box first, then the label and digits that lie over it.
 */
#include "game/hud/score_indicator.h"

#include "game/hud/hud_sprite.h"
#include "game/hud/padded_number.h"
#include "render/fonts.h"

namespace {

constexpr int32_t kBoxX = 41;
constexpr int32_t kBoxY = 11;
constexpr int32_t kLabelX = 43;
constexpr int32_t kLabelY = 13;
constexpr int32_t kDigitsX = 141;
constexpr int32_t kDigitsY = 18;
constexpr int32_t kDigits = 5;

}  // namespace

ScoreIndicator::ScoreIndicator() : rectSprite(CreateHudSprite("SCORERECT")) {}

void ScoreIndicator::Update(int32_t score) {
    rectSprite->Draw(kBoxX, kBoxY);
    PrintText(kLabelX, kLabelY, "score:");
    // A score of 250 shows as 00250; from 100000 on, the number takes a sixth place to the right.
    PrintPaddedNumber(kDigitsX, kDigitsY, score, kDigits, false);
}
