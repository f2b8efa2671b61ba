#include "game/hud/time_indicator.h"

#include "game/hud/padded_number.h"
#include "render/display_surfaces.h"
#include "render/pixel_format.h"

TimeIndicator::TimeIndicator()
    : iconSprite(std::make_unique<Sprite>(24, 24, 1, 1, backBuffer, "TIMEINDICATOR", kKeyBlack)),
      rectSprite(std::make_unique<Sprite>(41, 26, 1, 1, backBuffer, "TIMERECT", kKeyBlack)) {
    iconSprite->SetFrame(1, 1);
    rectSprite->SetFrame(1, 1);
}

void TimeIndicator::Update(int32_t elapsedMs) {
    iconSprite->Draw(700, 12);
    rectSprite->Draw(718, 11);
    PrintPaddedNumber(727, 18, elapsedMs / 1000, 3, false);
}
