// The craft's three pictures of harm: the short hit flash, the explosion of a destroyed
// craft and the shrinking of one caught by a black hole.
#include <cstdint>

#include "audio/ogg_sound.h"
#include "audio/sound_catalogue.h"
#include "game/effects/booster_exhaust.h"
#include "game/level_sprites.h"
#include "game/records.h"
#include "game/ship.h"
#include "game/tick_time.h"

namespace {

constexpr uint32_t kHitFlashMs = 50;
constexpr uint32_t kBlowupFrameMs = 30;
constexpr int32_t kBlowupColumns = 8;
constexpr int32_t kBlowupRows = 7;
constexpr int32_t kBlowupLastColumn = 4;  // 52 frames; the last one stays
// The 150 x 150 explosion round the craft, from its corner.
constexpr int32_t kBlowupLeft = 56;
constexpr int32_t kBlowupUp = 60;
constexpr uint32_t kShrinkFrameMs = 40;
constexpr int32_t kShrinkColumns = 6;
constexpr int32_t kShrinkLastColumn = 2;  // 32 frames, ending at (2, 6)
constexpr int32_t kShrinkRows = 6;

int32_t Trunc(double value) {
    return static_cast<int32_t>(value);
}

void SetCraftFrame(int32_t column) {
    for (Sprite* sprite : {shipSprite.get(), shipLandingSprite.get()}) {
        if (sprite != nullptr) {
            sprite->SetFrame(column, 1);
        }
    }
}

// The craft is gone: it no longer steers, exhausts or shields.
void LoseCraft() {
    Ship.alive = 0;
    if (boosterFlame != nullptr) {
        boosterFlame->Stop();
    }
    Ship.energy = 0.0f;
}

// The first tick of a loss: one life less, and the level music gives way to the lose music.
// A craft is lost once, even when a shrinking craft is also destroyed.
void MournCraft(OggSound* sound) {
    bool alreadyLost = LevelState.blowupTick != kTimeNotSet || LevelState.shrinkTick != kTimeNotSet;
    if (alreadyLost) {
        return;
    }
    --Game.lives;
    PlayEffect(sound);
    if (OggSound* music = levelMusic) {
        music->Stop();
    }
    PlayEffect(loseMusic);
}

void DrawWreck(Sprite* sprite, int32_t x, int32_t y) {
    if (sprite != nullptr) {
        sprite->SetFrame(Ship.wreckCol, Ship.wreckRow);
        sprite->Draw(x, y);
    }
}

void StepBlowupFrame() {
    if (Ship.wreckRow < kBlowupRows) {
        if (Ship.wreckCol < kBlowupColumns) {
            ++Ship.wreckCol;
        } else {
            Ship.wreckCol = 1;
            ++Ship.wreckRow;
        }
    } else if (Ship.wreckCol < kBlowupLastColumn) {
        ++Ship.wreckCol;
    }
}

// One more step after the last frame ends the shrinking: the craft is swallowed.
void StepShrinkFrame() {
    if (Ship.wreckRow == kShrinkRows && Ship.wreckCol == kShrinkLastColumn) {
        Ship.inBlackHole = 0;
        Ship.swallowed = 1;
        Ship.hull = -1;
    } else if (Ship.wreckCol < kShrinkColumns) {
        ++Ship.wreckCol;
    } else {
        Ship.wreckCol = 1;
        ++Ship.wreckRow;
    }
}

// The explosion or the shrinking: what they share. The first tick mourns the craft; then
// every frame period the picture steps one frame. It is drawn every tick.
struct Wreck {
    Shared<uint32_t>* tick;  // the last frame step; unset before the first tick
    OggSound* sound;
    uint32_t frameMs;
    void (*step)();
    Sprite* sprite;
    int32_t x;
    int32_t y;
};

void RunWreck(const Wreck& wreck) {
    LoseCraft();
    uint32_t now = TickNow();
    if (*wreck.tick == kTimeNotSet) {
        MournCraft(wreck.sound);
        *wreck.tick = now;
    } else if (now - *wreck.tick >= wreck.frameMs) {
        wreck.step();
        *wreck.tick = now;
    }
    DrawWreck(wreck.sprite, wreck.x, wreck.y);
}

}  // namespace

void UpdateHitFlash() {
    if (Ship.hitFlash != 1) {
        return;
    }
    uint32_t now = TickNow();
    if (LevelState.hitFlashTick == kTimeNotSet) {
        SetCraftFrame(2);
        LevelState.hitFlashTick = now;
    } else if (now - LevelState.hitFlashTick >= kHitFlashMs) {
        SetCraftFrame(1);
        Ship.hitFlash = 0;
        LevelState.hitFlashTick = kTimeNotSet;
    }
}

void UpdateBlowup() {
    RunWreck({&LevelState.blowupTick, blowupSound, kBlowupFrameMs, StepBlowupFrame,
              blowupSprite.get(), Trunc(Ship.x - kBlowupLeft), Trunc(Ship.y - kBlowupUp)});
}

void UpdateShrink() {
    if (Ship.hull <= 0) {
        return;  // destroyed while shrinking: the explosion shows instead
    }
    RunWreck({&LevelState.shrinkTick, blackHoleSuctionSound, kShrinkFrameMs, StepShrinkFrame,
              shrinkSprite.get(), Trunc(Ship.x), Trunc(Ship.y)});
}
