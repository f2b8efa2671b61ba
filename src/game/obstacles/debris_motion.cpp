/*
 * Moves, draws and turns debris pieces and draws their random start values, working on coordinates
 * and frames passed in rather than on a piece type. Recycling changes only y, so a piece comes
 * back with its old x and speeds. Two of the random helpers redraw until a value fits, so their
 * limits must leave something to find.
 */
#include "game/obstacles/debris_motion.h"

#include "game/obstacles/frame_cycle.h"
#include "game/obstacles/obstacle_contact.h"
#include "game/random.h"
#include "game/records.h"
#include "render/sprite.h"

namespace {

constexpr FrameCycle kDebrisSpin{8, 6, 6};

float HeightAboveView(float descent) {
    return RandomFloat(descent - 700.0f, 400.0f);
}

float HeightBelowView(float descent, int32_t depth) {
    return RandomFloat(descent + 600.0f, static_cast<float>(depth - 200));
}

}  // namespace

bool RecycleDebris(float& y) {
    int32_t depth = LevelState.depth;
    if (static_cast<int32_t>(y) < depth + 600) {
        return false;
    }
    float descent = Ship.descent;
    // Near the surface a piece can only return above the view, near the start only below it; in
    // between a coin decides. At depth 10000 those limits are 9000 and 700, and a piece is moved
    // once y reaches 10600.
    if (descent >= static_cast<float>(depth - 1000)) {
        y = HeightAboveView(descent);
    } else if (descent < 700.0f) {
        y = HeightBelowView(descent, depth);
    } else if (RandomRange(0, 2) == 0) {
        y = HeightBelowView(descent, depth);
    } else {
        y = HeightAboveView(descent);
    }
    return true;
}

void DrawAndMoveDebris(Sprite* sprite, int32_t column, int32_t row, float& x, float& y, float vx,
                       float vy) {
    // Drawn before moving, so the picture shows where the piece stood at the start of this tick.
    if (ScreenRow(y) < 600.0f && sprite != nullptr) {
        sprite->SetFrame(column, row);
        sprite->Draw(static_cast<int32_t>(x), static_cast<int32_t>(ScreenRow(y)));
    }
    if (!LevelState.timeFrozen) {
        x += vx;
        y += vy;
    }
}

void SpinDebrisFrame(int32_t& column, int32_t& row, bool movingRight) {
    StepFrame(kDebrisSpin, column, row, movingRight);
}

float DrawDebrisSpeed(float scale, float floor) {
    float v;
    // With scale 4 and floor 1, a draw of 4096 gives 0.5 and is repeated, while 16384 gives 2.0
    // and is kept; floor must lie below scale.
    do {
        v = static_cast<float>(GameRand()) / 32768.0f * scale;
    } while (v < floor);
    return v;
}

float RandomDebrisHeight(int32_t margin) {
    float y;
    // The depth less the margin must be at least 400, or the loop never ends.
    do {
        y = static_cast<float>(RandomOneTo(LevelState.depth - margin));
    } while (y < 400.0f);
    return y;
}

float RandomSign(float v) {
    return GameRand() % 2 == 0 ? -v : v;
}

float WithSignOf(float magnitude, float signSource) {
    return signSource < 0.0f ? -magnitude : magnitude;
}

void RandomDebrisFrame(int32_t& column, int32_t& row) {
    if (Cheats.altSprites) {
        column = 1;
        row = 1;
        return;
    }
    row = RandomOneTo(6);
    column = row == 6 ? RandomOneTo(6) : RandomOneTo(8);
}
