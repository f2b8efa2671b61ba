/*
 * Steps a looping animation by the tick's time and draws it, then the box, then the digits, so
 * that the number lies on top.
 */
#include "game/hud/energy_indicator.h"

#include "game/hud/hud_sprite.h"
#include "game/hud/padded_number.h"
#include "game/records.h"
#include "game/tick_time.h"

namespace {

constexpr uint32_t kAnimFrameMs = 30;
constexpr int32_t kAnimColumns = 6;
constexpr int32_t kAnimLastRow = 6;  // only its first frame is shown: a 31-frame cycle
constexpr int32_t kDigits = 4;
constexpr int32_t kAnimX = 620;
constexpr int32_t kAnimY = 4;
constexpr int32_t kBoxX = 632;
constexpr int32_t kBoxY = 11;
constexpr int32_t kDigitsX = 644;
constexpr int32_t kDigitsY = 18;

}  // namespace

EnergyIndicator::EnergyIndicator()
    : animSprite(CreateHudSprite("ENERGYINDICATOR")),
      rectSprite(CreateHudSprite("ENERGYRECT")),
      animTick(TickNow()) {}

// Moves one frame at most per call, and late time is not made up: with ticks 7 ms apart a step
// falls on every fifth, after 35 ms.
void EnergyIndicator::StepAnimation(uint32_t now) {
    if (now - animTick < kAnimFrameMs) {
        return;
    }
    if (animRow == kAnimLastRow) {
        animColumn = 1;
        animRow = 1;
    } else if (animColumn < kAnimColumns) {
        ++animColumn;
    } else {
        animColumn = 1;
        ++animRow;
    }
    animSprite->SetFrame(animColumn, animRow);
    animTick = now;
}

void EnergyIndicator::Update(float energy) {
    StepAnimation(TickNow());
    animSprite->Draw(kAnimX, kAnimY);
    rectSprite->Draw(kBoxX, kBoxY);
    // The digits drop the fraction, so an energy of 0.6 prints as 0000 but turns red only if
    // energyDepleted is set.
    bool spent = Ship.energyDepleted || !(energy > 0);
    PrintPaddedNumber(kDigitsX, kDigitsY, static_cast<int32_t>(energy), kDigits, spent);
}
