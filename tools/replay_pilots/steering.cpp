#include "tools/replay_pilots/steering.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/obstacles/obstacle_tables.h"
#include "game/records.h"
#include "game/view.h"
#include "persist/replay_file.h"

namespace {

constexpr float kGround = 551.0f;
// From this far above the ground the craft slows to land, and no longer steers.
constexpr float kSlowingStretch = 400.0f;
constexpr float kStillStretch = 90.0f;
constexpr float kTouchdownFall = 0.25f;
constexpr float kSteerSpan = 60.0f;    // the sideways speed asked for falls off within this
constexpr float kSideSpeed = 1.6f;     // the fastest sideways speed asked for
constexpr float kSideSlack = 0.06f;
constexpr float kFallSlack = 0.08f;
constexpr float kLeftmost = 60.0f;     // the shaft between the belts, for the craft's centre
constexpr float kRightmost = 720.0f;
constexpr float kLookAhead = 420.0f;
constexpr float kLookBehind = 80.0f;
constexpr float kBetterBy = 25.0f;
constexpr float kShieldMargin = 8.0f;
constexpr int kShieldTicksAhead = 6;

// A hazard: its centre in the world, its half size, how it moves a tick, and how near
// it may come to the craft's centre in a column the craft means to fly down.
struct Hazard {
    float x;
    float y;
    float half;
    float vx;
    float vy;
    float reach;
    bool shieldHelps;
};

template <typename Table>
void AddPieces(const Table& table, float half, float reach, std::vector<Hazard>* hazards) {
    for (const auto& piece : table) {
        if (piece != nullptr && piece->alive) {
            float vx = 0;
            if constexpr (requires { piece->vx; }) {
                vx = piece->vx;
            }
            hazards->push_back({piece->x + half, piece->y + half, half, vx, piece->vy, reach, true});
        }
    }
}

std::vector<Hazard> Hazards() {
    std::vector<Hazard> hazards;
    AddPieces(largeDebris, 45.0f, 75.0f, &hazards);
    AddPieces(mediumDebris, 20.0f, 50.0f, &hazards);
    AddPieces(smallDebris, 7.0f, 35.0f, &hazards);
    AddPieces(meteors, 16.0f, 45.0f, &hazards);
    for (const DeadmineField& field : deadmineFields) {
        for (const auto& mine : field.mines) {
            if (mine->alive) {
                hazards.push_back({mine->x + 20.0f, mine->y + 22.0f, 21.0f, 0, 0, 55.0f, true});
            }
        }
    }
    for (const auto& turret : photonTurrets) {
        if (turret != nullptr && turret->alive) {
            hazards.push_back({turret->x + 58.0f, turret->y + 58.0f, 58.0f, 0, 0, 95.0f, true});
        }
    }
    for (int i = 0; i < BlackHolesInUse(); ++i) {
        hazards.push_back(
            {blackHoles[i].x + 70.0f, blackHoles[i].y + 70.0f, 70.0f, 0, 0, 300.0f, false});
    }
    for (int i = 0; i < SupernovasInUse(); ++i) {
        const Supernova& nova = *supernovas[i];
        if (nova.state != Supernova::kGone) {
            hazards.push_back({nova.x + 50.0f, nova.y + 47.0f, 50.0f, 0, 0, 170.0f, false});
        }
    }
    return hazards;
}

// How far the nearest hazard of the stretch ahead stays from column `x`, past its reach.
float Clearance(const std::vector<Hazard>& hazards, float x) {
    const float y = CraftCentreY();
    float clearance = 1e9f;
    for (const Hazard& hazard : hazards) {
        if (hazard.y + hazard.reach < y - kLookBehind || hazard.y - hazard.reach > y + kLookAhead) {
            continue;
        }
        clearance = std::min(clearance, std::fabs(hazard.x - x) - hazard.reach);
    }
    return clearance;
}

// How far the craft still falls: the rest of the shaft, then the screen to the ground.
float StillToFall() {
    return static_cast<float>(LevelState.depth - Ship.descent) + (kGround - Ship.y);
}

}  // namespace

float CraftCentreX() {
    return Ship.x + kCraftCentreX;
}

float CraftCentreY() {
    return Ship.descent + Ship.y + kCraftCentreY;
}

uint8_t FallAt(float fall) {
    // Held until the fall is a little under the speed wanted, and not pressed again until it
    // is a little over: the key changes seldom, as a player's does.
    const float band = Keys.booster ? -kFallSlack : kFallSlack;
    return Ship.fallSpeed - Ship.climbSpeed > fall + band ? kReplayKeyBooster : 0;
}

uint8_t Descend(float cruise) {
    const float left = StillToFall();
    if (left > kSlowingStretch) {
        return FallAt(cruise);
    }
    const float slowed = kTouchdownFall + (cruise - kTouchdownFall) * left / kSlowingStretch;
    return FallAt(std::min(cruise, slowed));
}

uint8_t SteerToward(float x) {
    if (StillToFall() < kStillStretch) {
        return 0;
    }
    const float error = x - CraftCentreX();
    const float wanted = std::clamp(error / kSteerSpan, -1.0f, 1.0f) * kSideSpeed;
    const float speed = Ship.rightSpeed - Ship.leftSpeed;
    if (speed < wanted - kSideSlack) {
        return kReplayKeyRight;
    }
    if (speed > wanted + kSideSlack) {
        return kReplayKeyLeft;
    }
    return 0;
}

float ClearColumn::Next() {
    const std::vector<Hazard> hazards = Hazards();
    float best = column_;
    float bestClearance = Clearance(hazards, column_);
    for (float x = kLeftmost; x <= kRightmost; x += 10.0f) {
        const float clearance = Clearance(hazards, x) - std::fabs(x - CraftCentreX()) * 0.05f;
        if (clearance > bestClearance + kBetterBy) {
            best = x;
            bestClearance = clearance;
        }
    }
    column_ = best;
    return column_;
}

uint8_t ShieldWhenClose() {
    const float vx = Ship.rightSpeed - Ship.leftSpeed;
    const float vy = Ship.fallSpeed - Ship.climbSpeed;
    for (const Hazard& hazard : Hazards()) {
        if (!hazard.shieldHelps) {
            continue;
        }
        // Where the two will be over the next few ticks, each going on as it goes.
        for (int tick = 0; tick <= kShieldTicksAhead; ++tick) {
            const float dx = hazard.x + hazard.vx * tick - (CraftCentreX() + vx * tick);
            const float dy = hazard.y + hazard.vy * tick - (CraftCentreY() + vy * tick);
            if (std::fabs(dx) < hazard.half + kCraftCentreX + kShieldMargin &&
                std::fabs(dy) < hazard.half + kCraftCentreY + kShieldMargin) {
                return kReplayKeyShield;
            }
        }
    }
    // The belts' edges.
    if (Ship.x < 16.0f + kShieldMargin || Ship.x > 739.0f - kShieldMargin) {
        return kReplayKeyShield;
    }
    return 0;
}
