/*
 * Runs the meteors: it starts them at random heights above the level, lets them fall, spins head
 * and tail together, and settles contact with the craft. UpdateMeteors restarts a meteor that has
 * fallen far enough, then draws and moves it, tests it and spins it, in that order. The meteors
 * share one head picture, and contact is read from its last draw, so the test must follow the
 * meteor's own Update. A touch ends in Destroy, with or without a bounce before it.
 */
#include "game/obstacles/meteor.h"

#include <algorithm>

#include "audio/sound_catalogue.h"
#include "game/level_sprites.h"
#include "game/obstacles/frame_cycle.h"
#include "game/obstacles/obstacle_contact.h"
#include "game/obstacles/obstacle_timers.h"
#include "game/random.h"
#include "game/records.h"
#include "game/tick_time.h"
#include "game/view.h"
#include "persist/options_file.h"
#include "render/sprite.h"

namespace {

constexpr uint32_t kSpinMs = 20;
constexpr int32_t kTailLength = 185;   // the tail is drawn this far above the head
constexpr float kAltTailShift = 6.0f;  // the alternative set's tail sits up and left of it
constexpr int32_t kHullLost = 15;      // an unshielded hit
// A meteor starts up to this far above the top of the level, between these columns (the
// shaft less its width), at 3 to 5 pixels a tick; 785 below the planet surface it starts
// over.
constexpr int32_t kHighestStart = 10000;
constexpr int32_t kStartLeft = 16;
constexpr int32_t kStartRight = 754;
constexpr float kSlowest = 3.0f;
constexpr float kFastest = 5.0f;
// Equal to the 600 screen rows plus the tail length of 185: with the view's top at the planet
// surface, a meteor's tail has just left the bottom of the screen when it starts over.
constexpr int32_t kStartOverBelow = 785;
constexpr int32_t kTailColumns = 24;
// Head and tail both have 48 frames, on grids of 8 x 6 and 24 x 2.
constexpr FrameCycle kHeadSpin{8, 6, 8};
constexpr FrameCycle kTailSpin{kTailColumns, 2, kTailColumns};

void ShowFirstFrames(Meteor& meteor) {
    meteor.headColumn = 1;
    meteor.headRow = 1;
    meteor.tailColumn = 1;
    meteor.tailRow = 1;
}

void Spin(Meteor& meteor) {
    bool forward = meteor.spinForward != 0;
    // In the alternative set the head keeps its frame while the tail goes on cycling.
    if (!Cheats.altSprites) {
        StepFrame(kHeadSpin, meteor.headColumn, meteor.headRow, forward);
    }
    StepFrame(kTailSpin, meteor.tailColumn, meteor.tailRow, forward);
}

void TestCollisions(int i) {
    Meteor& meteor = *meteors[i];
    // The two tests ask for opposite shield states, so at most one branch runs. The noDamage cheat
    // counts as a shield, which keeps the hull loss out of reach.
    if (HitsBareCraft(meteorSprite.get())) {
        Ship.hull -= kHullLost;
        Ship.hitFlash = 1;
        BounceOffMeteor(i);
        meteor.Destroy();
        PlayObstacleSound(hitSound);
        PlayObstacleSound(explosion2Sound);
    } else if (HitsShield(meteorSprite.get())) {
        if (!LevelState.powerDescent && Options.shieldBounce) {
            BounceOffMeteor(i);
        }
        meteor.Destroy();
        PlayObstacleSound(shieldUpHitSound);
        PlayObstacleSound(explosion2Sound);
    }
}

}  // namespace

Meteor::Meteor(Sprite* headSprite, Sprite* tailSprite)
    : headSprite(headSprite), tailSprite(tailSprite) {
    Reset();
}

void Meteor::Reset() {
    ShowFirstFrames(*this);
    alive = 1;
    exploding = 0;
    spinForward = GameRand() % 2;
    x = static_cast<float>(RandomRange(kStartLeft, kStartRight));
    // -9998 to 1: up to 9998 pixels above the top of the level.
    y = static_cast<float>(RandomOneTo(-kHighestStart));
    vy = RandomFloat(kSlowest, kFastest);
}

void Meteor::Update() {
    if (!alive) {
        return;
    }
    float row = ScreenRow(y);
    // The tail reaches up from the head, so it can still show after the head has left: at row 700
    // the head is skipped, but the tail starts at row 515 and is drawn.
    if (row - kTailLength < kScreenHeight && tailSprite != nullptr) {
        tailSprite->SetFrame(tailColumn, tailRow);
        if (Cheats.altSprites) {
            tailSprite->Draw(static_cast<int32_t>(x - kAltTailShift),
                             static_cast<int32_t>(row - kTailLength - kAltTailShift));
        } else {
            tailSprite->Draw(static_cast<int32_t>(x), static_cast<int32_t>(row - kTailLength));
        }
    }
    if (row < kScreenHeight && headSprite != nullptr) {
        headSprite->SetFrame(headColumn, headRow);
        headSprite->Draw(static_cast<int32_t>(x), static_cast<int32_t>(row));
    }
    // Moving after the draw means the picture and the contact test use the position from before
    // this step. Frozen time stops only the fall; the tests and the spin in UpdateMeteors go on.
    if (!LevelState.timeFrozen) {
        y += vy;
    }
}

void Meteor::Destroy() {
    alive = 0;
    exploding = 1;
    ShowFirstFrames(*this);  // the explosion runs on the head's frame
}

void MatchMeteorTail(Meteor& meteor) {
    // Counts the head frames from 1 along the rows. Row 3, column 8 is frame 24, the last of tail
    // row 1; row 4, column 2 is frame 26, so tail column 2 of row 2.
    int32_t n = kHeadSpin.columns * (meteor.headRow - 1) + meteor.headColumn;
    if (n <= kTailColumns) {
        meteor.tailColumn = n;
        meteor.tailRow = 1;
    } else {
        meteor.tailColumn = n - kTailColumns;
        meteor.tailRow = 2;
    }
}

void LoadMeteors() {
    meteorSprite = CreateLevelSprite("METEOR");
    meteorTailSprite = CreateLevelSprite("METEORTAIL");
    meteorExplodeSprite = CreateLevelSprite("METEOREXPLODE");
    for (int i = 0; i < std::clamp<int32_t>(LevelParams.meteors, 0, kDebrisSlots); ++i) {
        meteors[i] = std::make_unique<Meteor>(meteorSprite.get(), meteorTailSprite.get());
        Meteor& meteor = *meteors[i];
        if (!Cheats.altSprites) {
            meteor.headColumn = RandomOneTo(kHeadSpin.columns);
            meteor.headRow = RandomOneTo(kHeadSpin.rows);
        }
        // Needed with the alternative set too, where the head is still at 1, 1. From then on Spin
        // moves both by one frame, so in the standard set they stay matched.
        MatchMeteorTail(meteor);
    }
}

void UpdateMeteors() {
    bool spinDue = TickNow() - obstacleTimers.meteorSpinTick >= kSpinMs;
    int32_t depth = LevelState.depth;
    for (int i = 0; i < kMovingDebrisSlots; ++i) {
        Meteor* meteor = meteors[i].get();
        if (meteor == nullptr || !meteor->alive) {
            continue;
        }
        if (static_cast<int32_t>(meteor->y) >= depth + kStartOverBelow) {
            meteor->Reset();
        }
        meteor->Update();
        // Update skips the head below the screen, and the shared picture would then still hold
        // another meteor's place; the row check keeps such a meteor out of the test.
        if (meteor->alive && RowOnScreen(meteor->y)) {
            TestCollisions(i);
        }
        if (meteor->alive && spinDue) {
            Spin(*meteor);
        }
    }
    if (spinDue) {
        obstacleTimers.meteorSpinTick = TickNow();
    }
}

void BounceOffMeteor(int i) {
    Meteor& meteor = *meteors[i];
    float oldVy = meteor.vy;
    // The two swap vertical speeds. With the craft falling at 2 and the meteor at 4, the meteor
    // goes on at 2 and the craft falls at 4.
    meteor.vy = Ship.fallSpeed - Ship.climbSpeed;
    Ship.fallSpeed = oldVy;
    Ship.climbSpeed = 0.0f;
    const Sprite* head = meteor.headSprite;
    int32_t left = head != nullptr ? head->drawnRect.left : 0;
    int32_t bottom = head != nullptr ? head->drawnRect.bottom : 0;
    // The craft is sent away from the meteor with the speed it had towards it. That speed must be
    // copied before it is set to 0. Without a head picture both edges count as 0.
    if (static_cast<float>(left) < Ship.x) {
        Ship.rightSpeed = Ship.leftSpeed.load();
        Ship.leftSpeed = 0.0f;
    } else {
        Ship.leftSpeed = Ship.rightSpeed.load();
        Ship.rightSpeed = 0.0f;
    }
    // If both still move down after the swap, one has to turn. When the craft's lower edge is
    // below the head's, the meteor goes up; otherwise the craft's fall becomes a climb.
    if (meteor.vy >= 0.0f && Ship.fallSpeed - Ship.climbSpeed >= 0.0f) {
        if (Ship.y + kCraftHeight > static_cast<float>(bottom)) {
            meteor.vy = -meteor.vy;
        } else {
            Ship.climbSpeed = Ship.fallSpeed.load();
            Ship.fallSpeed = 0.0f;
        }
    }
}
