#include "game/hud/score_indicator.h"

#include "game/hud/padded_number.h"
#include "render/display_surfaces.h"
#include "render/fonts.h"
#include "render/pixel_format.h"

ScoreIndicator::ScoreIndicator()
    : rectSprite(std::make_unique<Sprite>(154, 26, 1, 1, backBuffer, "SCORERECT", kKeyBlack)) {
    rectSprite->SetFrame(1, 1);
}

void ScoreIndicator::Update(int32_t score) {
    rectSprite->Draw(41, 11);
    PrintText(43, 13, "score:");
    PrintPaddedNumber(141, 18, score, 5, false);
}
