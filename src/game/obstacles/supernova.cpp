#include "game/obstacles/supernova.h"

#include <algorithm>
#include <cstdio>

#include "audio/sound_catalogue.h"
#include "game/level_sprites.h"
#include "game/obstacles/debris_motion.h"
#include "game/obstacles/frame_cycle.h"
#include "game/obstacles/large_debris.h"
#include "game/obstacles/medium_debris.h"
#include "game/obstacles/obstacle_contact.h"
#include "game/obstacles/obstacle_timers.h"
#include "game/obstacles/obstacles.h"
#include "game/obstacles/small_debris.h"
#include "game/random.h"
#include "game/records.h"
#include "game/tick_time.h"
#include "game/view.h"
#include "render/sprite.h"

namespace {

constexpr uint32_t kPulseFrameMs = 60;
constexpr FrameCycle kPulseFrames{5, 5, 3};
constexpr uint32_t kBlastFrameMs = 40;
constexpr int32_t kLastBlastFrame = kNovaExplodeFrames - 1;
constexpr float kFling = 4.0f;
constexpr float kKick = 2.0f;
// The still picture, 100 x 95, and its centre, from which the shockwave goes out.
constexpr int32_t kStillCentre = 50;
constexpr int32_t kStillHeight = 90;  // as the waits and the view reckon it
// Large pieces are 90 high and their centre 45 in; the shockwave reckons medium and small
// pieces alike, by a 40-pixel box.
constexpr int32_t kLargeHeight = 90;
constexpr float kLargeCentre = 45.0f;
constexpr int32_t kDriftingHeight = 40;
constexpr float kDriftingCentre = 20.0f;
// Where the pulsating and the blast pictures sit, from the still picture's corner.
constexpr int32_t kPulseLeft = 25;
constexpr int32_t kPulseUp = 24;
constexpr int32_t kBlastLeft = 110;
constexpr int32_t kBlastUp = 64;
// A supernova's corner lies in these columns, and rows from the second screen down to this
// far above the planet surface.
constexpr int32_t kFirstColumn = 100;
constexpr int32_t kLastColumn = 600;
constexpr int32_t kFirstRow = 600;
constexpr int32_t kSurfaceMargin = 200;
// In a hundred: how many are duds, and how many of the others skip the still wait.
constexpr int32_t kPercent = 100;
constexpr int32_t kDudsInAHundred = 25;
constexpr int32_t kQuickInAHundred = 33;
// The still wait is 1000 to 1999 ms, the pulsating 1000 to 1499 ms.
constexpr int32_t kStillShortestMs = 1000;
constexpr int32_t kStillLongestMs = 2000;  // exclusive
constexpr int32_t kPulseShortestMs = 1000;
constexpr int32_t kPulseLongestMs = 1500;  // exclusive
constexpr size_t kBlastNameBytes = 20;

bool Elapsed(int32_t start, int32_t duration) {
    return MsSinceShifted(static_cast<uint32_t>(start)) >= static_cast<uint32_t>(duration);
}

// The waits count while the star's top row lies from 90 above the screen to its bottom.
bool InView(int32_t screenRow) {
    return screenRow >= -kStillHeight && screenRow < kScreenHeight;
}

// One axis of the craft's fling: all of it away from the centre, none toward it.
void Fling(bool craftBeforeCentre, Shared<float>& backward, Shared<float>& forward) {
    backward = craftBeforeCentre ? kFling : 0.0f;
    forward = craftBeforeCentre ? 0.0f : kFling;
}

// Distance does not matter: the craft's centre only picks the directions.
void FlingCraft(int32_t cx, int32_t cy) {
    Fling(Ship.x + kCraftCentreX <= static_cast<float>(cx), Ship.leftSpeed, Ship.rightSpeed);
    Fling(Ship.y + kCraftCentreY <= static_cast<float>(cy), Ship.climbSpeed, Ship.fallSpeed);
}

// Large pieces keep their speed and only change direction.
void SendAway(LargeDebris& piece, int32_t cx, int32_t cy) {
    if (piece.x + kLargeCentre <= static_cast<float>(cx)) {
        if (piece.IsMovingRight()) {
            piece.MoveLeft();
        }
    } else if (!piece.IsMovingRight()) {
        piece.MoveRight();
    }
    bool above = piece.y + kLargeCentre - static_cast<float>(ViewTop()) <= static_cast<float>(cy);
    if (above ? piece.vy >= 0.0f : piece.vy < 0.0f) {
        piece.vy = -piece.vy;
    }
}

// Medium and small pieces are kicked at 2 and steer back ten times more slowly.
void Kick(DriftingDebris& piece, int32_t cx, int32_t cy, float cruiseScale) {
    piece.vx = piece.x + kDriftingCentre <= static_cast<float>(cx) ? -kKick : kKick;
    piece.vy = piece.y + kDriftingCentre - static_cast<float>(ViewTop()) <= static_cast<float>(cy)
                   ? -kKick
                   : kKick;
    piece.cruiseVx = WithSignOf(DrawDebrisSpeed(cruiseScale, 0.2f), piece.vx);
    piece.cruiseVy = WithSignOf(DrawDebrisSpeed(cruiseScale, 0.2f), piece.vy);
    piece.accel = DriftingDebris::kShockwaveAccel;
}

// The shockwave reaches a large piece from 90 rows above the screen (its own height) and a
// medium or small one from 40 above; the rows are the pieces' float rows, not truncated.
bool InShockwave(const LargeDebris& piece) {
    float row = ScreenRow(piece.y);
    return row >= -kLargeHeight && row < kScreenHeight;
}

bool KickRange(const DriftingDebris& piece) {
    float row = ScreenRow(piece.y);
    return piece.alive && row >= -kDriftingHeight && row < kScreenHeight;
}

void Explode(Supernova& nova, int32_t screenRow) {
    int32_t cx = nova.x + kStillCentre;
    int32_t cy = screenRow + kStillCentre;
    FlingCraft(cx, cy);
    Shockwave(cx, cy);
    nova.state = Supernova::kBlast;
    PlayObstacleSound(superNovaExplosionSound);
}

void Draw(const Supernova& nova, int32_t screenRow) {
    Sprite* sprite = nullptr;
    int32_t x = nova.x;
    int32_t y = screenRow;
    switch (nova.state) {
        case Supernova::kStill:
            sprite = novaStillSprite.get();
            break;
        case Supernova::kPulsating:
            sprite = novaPulsatingSprite.get();
            if (sprite != nullptr) {
                sprite->SetFrame(nova.pulseColumn, nova.pulseRow);
            }
            x -= kPulseLeft;
            y -= kPulseUp;
            break;
        case Supernova::kBlast:
            sprite = novaExplodeSprites[nova.blastFrame].get();
            x -= kBlastLeft;
            y -= kBlastUp;
            break;
        default:
            break;
    }
    if (sprite != nullptr) {
        sprite->Draw(x, y);
    }
}

}  // namespace

Supernova::Supernova(int32_t dud) : dud(dud) {
    x = RandomRange(kFirstColumn, kLastColumn);
    y = RandomRange(kFirstRow, LevelState.depth - kSurfaceMargin);
    if (!dud && RandomOneTo(kPercent) <= kQuickInAHundred) {
        quick = 1;
        pulseColumn = RandomRange(1, 6);
        pulseRow = RandomRange(1, 5);
    }
}

void Supernova::StillTick() {
    if (stillStart == kNotSet) {
        stillStart = static_cast<int32_t>(TickNow());
    }
    if (stillDuration == kNotSet) {
        stillDuration = quick ? 0 : RandomRange(kStillShortestMs, kStillLongestMs);
    }
    if (Elapsed(stillStart, stillDuration) && !dud) {
        state = kPulsating;
    }
}

void Supernova::PulseTick() {
    if (pulseStart == kNotSet) {
        pulseStart = static_cast<int32_t>(TickNow());
    }
    if (pulseDuration == kNotSet) {
        pulseDuration = RandomRange(kPulseShortestMs, kPulseLongestMs);
    }
    if (Elapsed(pulseStart, pulseDuration)) {
        state = kExploding;
    }
}

// The state is kept: a pulsating star that returns to view goes on pulsating, with a freshly drawn
// wait.
void Supernova::ResetTimers() {
    stillStart = kNotSet;
    stillDuration = kNotSet;
    pulseStart = kNotSet;
    pulseDuration = kNotSet;
}

// A wait begun at 5000 and held for 3000 ms counts as begun at 8000, so at 9000 it has run 1000
// ms. An unset start must stay kNotSet, or the next tick would take it for a running wait.
void Supernova::ShiftTimers(uint32_t elapsed) {
    if (!dud && state == kStill && stillStart != kNotSet) {
        stillStart = static_cast<int32_t>(static_cast<uint32_t>(stillStart.load()) + elapsed);
    } else if (state == kPulsating && pulseStart != kNotSet) {
        pulseStart = static_cast<int32_t>(static_cast<uint32_t>(pulseStart.load()) + elapsed);
    }
}

int SupernovasInUse() {
    return std::clamp<int>(LevelParams.supernovas, 0, kSupernovas);
}

void CreateSupernovas() {
    for (int i = 0; i < SupernovasInUse(); ++i) {
        int32_t dud = RandomOneTo(kPercent) <= kDudsInAHundred ? 1 : 0;
        supernovas[i] = std::make_unique<Supernova>(dud);
    }
}

void LoadSupernovas() {
    for (int i = 0; i < kNovaExplodeFrames; ++i) {
        char name[kBlastNameBytes];
        std::snprintf(name, sizeof name, "NOVAEXPLODE%04d", i);
        novaExplodeSprites[i] = CreateLevelSprite(name);
    }
    novaStillSprite = CreateLevelSprite("NOVASTILL");
    novaPulsatingSprite = CreateLevelSprite("NOVAPULSATING");
    CreateSupernovas();
}

void StepPulseFrame(Supernova& nova) {
    StepFrameForward(kPulseFrames, nova.pulseColumn, nova.pulseRow);
}

void Shockwave(int32_t cx, int32_t cy) {
    for (const std::unique_ptr<LargeDebris>& piece : largeDebris) {
        if (piece != nullptr && piece->alive && InShockwave(*piece)) {
            SendAway(*piece, cx, cy);
        }
    }
    for (const std::unique_ptr<MediumDebris>& piece : mediumDebris) {
        if (piece != nullptr && KickRange(*piece)) {
            Kick(*piece, cx, cy, 0.5f);
        }
    }
    for (const std::unique_ptr<SmallDebris>& piece : smallDebris) {
        if (piece != nullptr && KickRange(*piece)) {
            Kick(*piece, cx, cy, 1.0f);
        }
    }
}

void UpdateSupernovas() {
    bool pulseDue = TickNow() - obstacleTimers.novaPulseTick >= kPulseFrameMs;
    bool blastDue = TickNow() - obstacleTimers.novaBlastTick >= kBlastFrameMs;
    bool pulsed = false;
    bool blasted = false;
    bool frozen = LevelState.timeFrozen;
    for (int i = 0; i < SupernovasInUse(); ++i) {
        Supernova* nova = supernovas[i].get();
        if (nova == nullptr) {
            continue;
        }
        int32_t sy = nova->y - ViewTop();
        if (frozen || sy < -kStillHeight || sy > kScreenHeight) {
            nova->ResetTimers();
        }
        if (nova->state == Supernova::kStill && InView(sy) && !frozen) {
            nova->StillTick();
        }
        if (nova->state == Supernova::kPulsating && InView(sy) && !frozen) {
            nova->PulseTick();
            if (pulseDue) {
                StepPulseFrame(*nova);
                pulsed = true;
            }
        }
        if (nova->state == Supernova::kExploding && !frozen) {
            Explode(*nova, sy);
        }
        if (nova->state == Supernova::kBlast && blastDue) {
            // Only a frame step moves the shared timer; the blast's end does not.
            if (nova->blastFrame < kLastBlastFrame) {
                ++nova->blastFrame;
                blasted = true;
            } else {
                nova->state = Supernova::kGone;
            }
        }
        Draw(*nova, sy);
    }
    if (pulsed) {
        obstacleTimers.novaPulseTick = TickNow();
    }
    if (blasted) {
        obstacleTimers.novaBlastTick = TickNow();
    }
}

void ShiftSupernovaTimers(uint32_t d) {
    for (int i = 0; i < SupernovasInUse(); ++i) {
        Supernova* nova = supernovas[i].get();
        if (nova != nullptr && nova->state < Supernova::kBlast) {
            nova->ShiftTimers(d);
        }
    }
}
