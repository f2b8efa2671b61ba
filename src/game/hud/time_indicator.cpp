/*
 * Draws the clock's icon and box, then the level time it is handed; it keeps no time of its own.
 */
#include "game/hud/time_indicator.h"

#include "game/hud/hud_sprite.h"
#include "game/hud/padded_number.h"

namespace {

constexpr int32_t kIconX = 700;
constexpr int32_t kIconY = 12;
constexpr int32_t kBoxX = 718;
constexpr int32_t kBoxY = 11;
constexpr int32_t kDigitsX = 727;
constexpr int32_t kDigitsY = 18;
constexpr int32_t kDigits = 3;
constexpr int32_t kMsPerSecond = 1000;

}  // namespace

TimeIndicator::TimeIndicator()
    : iconSprite(CreateHudSprite("TIMEINDICATOR")), rectSprite(CreateHudSprite("TIMERECT")) {}

void TimeIndicator::Update(int32_t elapsedMs) {
    iconSprite->Draw(kIconX, kIconY);
    rectSprite->Draw(kBoxX, kBoxY);
    // The division drops the part second: 59999 ms shows as 059. From 1000 seconds on, a fourth
    // digit appears.
    PrintPaddedNumber(kDigitsX, kDigitsY, elapsedMs / kMsPerSecond, kDigits, false);
}
