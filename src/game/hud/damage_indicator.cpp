#include "game/hud/damage_indicator.h"

#include <algorithm>
#include <cmath>

#include "game/hud/hud_sprite.h"
#include "game/random.h"
#include "game/records.h"
#include "game/tick_time.h"

namespace {

constexpr int32_t kParts = 5;
constexpr int32_t kMaxSteps = 10;
constexpr int32_t kIntact = 1;
constexpr int32_t kCritical = 3;
constexpr uint32_t kBlinkVisibleMs = 500;
constexpr uint32_t kBlinkPeriodMs = 1000;
constexpr int32_t kCraftX = 550;
constexpr int32_t kCraftY = 10;
constexpr int32_t kFirstLifeX = 460;
constexpr int32_t kLifeSpacing = 40;

constexpr DamageIndicator::Part kPartPlaces[kParts] = {
    {582, 11, kIntact}, {520, 13, kIntact}, {514, 22, kIntact},
    {582, 29, kIntact}, {526, 30, kIntact},
};

}  // namespace

DamageIndicator::DamageIndicator()
    : shipSprite(CreateHudSprite("SHIP")),
      partsSprite(CreateHudSprite("DAMAGEINDICATOR")),
      blinkTick(TickNow()) {
    std::copy(std::begin(kPartPlaces), std::end(kPartPlaces), parts);
}

// One state up (damage) or down (repair) on a random part that can still move that way;
// nothing when every part is already at the end state.
void DamageIndicator::MoveRandomPart(int32_t endState, int32_t change) {
    // Without this test the draw below would never end once all parts are at the end state.
    if (std::all_of(std::begin(parts), std::end(parts),
                    [endState](const Part& p) { return p.state == endState; })) {
        return;
    }
    int32_t k;
    do {
        k = RandomRange(0, kParts);
    } while (parts[k].state == endState);
    parts[k].state += change;
}

void DamageIndicator::DrawParts(uint32_t now) {
    for (int32_t i = 0; i < kParts; ++i) {
        const Part& part = parts[i];
        // Critical parts share one timer, so they blink together: shown for the first 500 ms after
        // blinkTick, then skipped until it restarts.
        if (part.state == kCritical && now - blinkTick >= kBlinkVisibleMs) {
            continue;
        }
        // The column is the state and the row is the part, both counted from 1.
        partsSprite->SetFrame(part.state, i + 1);
        partsSprite->Draw(part.x, part.y);
    }
}

void DamageIndicator::DrawLives() {
    int32_t lives = Game.lives;
    for (int32_t k = 0; k < lives; ++k) {
        // Lives run leftwards: three of them stand at x 460, 420 and 380.
        shipSprite->Draw(kFirstLifeX - kLifeSpacing * k, kCraftY);
    }
}

// One damage step for every ten hull points below 100; a step taken or repaired moves a
// random part one state.
void DamageIndicator::Update(int32_t hull) {
    int32_t steps = kMaxSteps - static_cast<int32_t>(std::floor(hull / hullPerStep));
    steps = std::clamp(steps, 0, kMaxSteps);
    for (int32_t i = damageSteps; i < steps; ++i) {
        MoveRandomPart(kCritical, +1);
    }
    for (int32_t i = steps; i < damageSteps; ++i) {
        MoveRandomPart(kIntact, -1);
    }
    damageSteps = steps;
    uint32_t now = TickNow();
    DrawParts(now);
    shipSprite->Draw(kCraftX, kCraftY);
    DrawLives();
    if (now - blinkTick >= kBlinkPeriodMs) {
        blinkTick = now;
    }
}
