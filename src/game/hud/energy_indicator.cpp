#include "game/hud/energy_indicator.h"

#include "game/hud/padded_number.h"
#include "game/records.h"
#include "game/tick_time.h"
#include "render/display_surfaces.h"
#include "render/pixel_format.h"

namespace {

constexpr uint32_t kAnimFrameMs = 30;
constexpr int32_t kAnimColumns = 6;
constexpr int32_t kAnimLastRow = 6;  // only its first frame is shown: a 31-frame cycle
constexpr int32_t kDigits = 4;

}  // namespace

EnergyIndicator::EnergyIndicator()
    : animSprite(std::make_unique<Sprite>(26, 40, 6, 6, backBuffer, "ENERGYINDICATOR", kKeyBlack)),
      rectSprite(std::make_unique<Sprite>(56, 26, 1, 1, backBuffer, "ENERGYRECT", kKeyBlack)),
      animTick(TickNow()) {
    animSprite->SetFrame(1, 1);
    rectSprite->SetFrame(1, 1);
}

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
    animSprite->Draw(620, 4);
    rectSprite->Draw(632, 11);
    bool spent = Ship.energyDepleted || !(energy > 0);
    PrintPaddedNumber(644, 18, static_cast<int32_t>(energy), kDigits, spent);
}
