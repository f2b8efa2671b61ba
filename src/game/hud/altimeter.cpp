/*
 * Draws the scale, then the marker over it, from one two-frame sprite.
 */
#include "game/hud/altimeter.h"

#include <cstdint>

#include "game/hud/hud_sprite.h"
#include "game/records.h"

namespace {

constexpr int32_t kX = 742;
constexpr int32_t kScaleY = 55;
constexpr double kMarkerTop = 56.0;
constexpr double kMarkerTravel = 90.0;  // pixels of the scale at the full descent

}  // namespace

Altimeter::Altimeter() : sprite(CreateHudSprite("ALTIMETER")) {}

void Altimeter::Update() {
    sprite->SetFrame(1, 1);
    sprite->Draw(kX, kScaleY);
    sprite->SetFrame(2, 1);
    // A descent of 6000 at full scale 11600 gives 46.55 + 56, cut to y 102.
    sprite->Draw(kX, static_cast<int32_t>(Ship.descent * (kMarkerTravel / fullScale) + kMarkerTop));
}
