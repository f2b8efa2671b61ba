#include "game/obstacles/debris_bounce.h"

#include "audio/sound_catalogue.h"
#include "game/obstacles/obstacle_contact.h"
#include "game/records.h"
#include "game/tick_time.h"
#include "persist/options_file.h"

namespace {

constexpr uint32_t kRepeatHitMs = 200;  // a piece resting on the craft hurts it this often

// The operations of one case, applied in this order.
enum BounceOp : uint32_t {
    kSwapSideways = 1,  // H: the craft's left and right speeds trade places
    kSwapVertical = 2,  // V: the fall and climb speeds trade places
    kTurnPiece = 4,     // X: the piece's horizontal speed negated
    kTurnOrSlow = 8,    // X': halved when the craft has no net sideways speed, else negated
    kFlipPiece = 16,    // Y: the piece's vertical speed negated
    kPush = 32,         // P: the craft takes the piece's speed against it
};

constexpr uint32_t H = kSwapSideways;
constexpr uint32_t V = kSwapVertical;
constexpr uint32_t X = kTurnPiece;
constexpr uint32_t X2 = kTurnOrSlow;
constexpr uint32_t Y = kFlipPiece;
constexpr uint32_t P = kPush;

struct BounceCase {
    bool pieceRight;  // vx >= 0
    bool pieceDown;   // vy >= 0
    bool craftLeft;   // net sideways speed < 0
    bool craftUp;     // net vertical speed < 0
    uint32_t above;   // the craft's top at or above the piece's
    uint32_t below;
};

constexpr BounceCase kCases[] = {
    {true, true, true, false, H | V | X, H | X},
    {true, true, true, true, H | V | X | Y, H | V | X | Y},
    {true, true, false, false, H | V, H | V},
    {true, true, false, true, H, H | V | Y},
    {true, false, true, false, H | V | X | Y, H | V | X | Y},
    {true, false, true, true, H | X | Y, H | V | X},
    {true, false, false, false, H | V | Y, H | V | Y},
    {true, false, false, true, P, H | V},
    {false, true, false, false, H | V | X2, H | X2},
    {false, true, false, true, H | V | X2 | Y, H | V | X2 | Y},
    {false, true, true, false, H | V, H | V},
    {false, true, true, true, H, H | V | Y},
    {false, false, false, false, H | V | X2 | Y, H | V | X2 | Y},
    {false, false, false, true, H | X2 | Y, H | V | X2},
    {false, false, true, false, H | V | Y, H | V | Y},
    {false, false, true, true, P, H | V},
};

uint32_t FindOps(bool pieceRight, bool pieceDown, bool craftLeft, bool craftUp, bool above) {
    for (const BounceCase& c : kCases) {
        if (c.pieceRight == pieceRight && c.pieceDown == pieceDown && c.craftLeft == craftLeft &&
            c.craftUp == craftUp) {
            return above ? c.above : c.below;
        }
    }
    return 0;
}

void Swap(Shared<float>& a, Shared<float>& b) {
    float old = a;
    a = b.load();
    b = old;
}

}  // namespace

void BounceCraftOffDebris(float& vx, float& vy, int32_t pieceTop) {
    float sx = Ship.rightSpeed - Ship.leftSpeed;
    float sy = Ship.fallSpeed - Ship.climbSpeed;
    bool above = Ship.y <= static_cast<float>(pieceTop);
    uint32_t ops = FindOps(vx >= 0.0f, vy >= 0.0f, sx < 0.0f, sy < 0.0f, above);
    float dvx = vx;
    float dvy = vy;
    if (ops & kSwapSideways) {
        Swap(Ship.leftSpeed, Ship.rightSpeed);
    }
    if (ops & kSwapVertical) {
        Swap(Ship.fallSpeed, Ship.climbSpeed);
    }
    if (ops & kTurnPiece) {
        vx = -vx;
    }
    if (ops & kTurnOrSlow) {
        vx = sx == 0.0f ? vx * 0.5f : -vx;
    }
    if (ops & kFlipPiece) {
        vy = -vy;
    }
    if (ops & kPush) {
        Ship.leftSpeed -= dvx;
        Ship.climbSpeed -= dvy;
    }
}

bool ShieldDestroysBouncingDebris(int slot, const Sprite* sprite, uint32_t lastHit, int32_t damage,
                                  void (*bounce)(int), OggSound* explosion) {
    if (HitsBareCraft(sprite)) {
        if (TickNow() - lastHit >= kRepeatHitMs) {
            Ship.hull -= damage;
            Ship.hitFlash = 1;
            bounce(slot);
            PlayObstacleSound(hitSound);
        }
        return false;
    }
    if (!HitsShield(sprite)) {
        return false;
    }
    if (!LevelState.powerDescent && Options.shieldBounce) {
        bounce(slot);
    }
    PlayObstacleSound(shieldUpHitSound);
    PlayObstacleSound(explosion);
    return true;
}
