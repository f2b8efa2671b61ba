#include "game/obstacles/debris_motion.h"

#include "game/obstacles/frame_cycle.h"
#include "game/obstacles/obstacle_contact.h"
#include "game/random.h"
#include "game/records.h"
#include "game/view.h"
#include "render/sprite.h"

namespace {

constexpr FrameCycle kDebrisSpin{8, 6, 6};
// A piece that fell this far below the planet surface is put back out of view.
constexpr int32_t kRecycleBelow = 600;
// Put back above the view: from this far above its top down to the world's first rows,
// where no piece starts.
constexpr float kAboveTheView = 700.0f;
constexpr float kClearTopRows = 400.0f;
// Put back below the view: from the view's bottom down to this far above the surface.
constexpr int32_t kAboveTheSurface = 200;
// Within this far of the bottom the view has no room below it; within kAboveTheView of
// the top, none above.
constexpr int32_t kNoRoomBelow = 1000;

float HeightAboveView(float descent) {
    return RandomFloat(descent - kAboveTheView, kClearTopRows);
}

float HeightBelowView(float descent, int32_t depth) {
    return RandomFloat(descent + kScreenHeight, static_cast<float>(depth - kAboveTheSurface));
}

}  // namespace

bool RecycleDebris(float& y) {
    int32_t depth = LevelState.depth;
    if (static_cast<int32_t>(y) < depth + kRecycleBelow) {
        return false;
    }
    float descent = Ship.descent;
    if (descent >= static_cast<float>(depth - kNoRoomBelow)) {
        y = HeightAboveView(descent);
    } else if (descent < kAboveTheView) {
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
    if (ScreenRow(y) < kScreenHeight && sprite != nullptr) {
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
    do {
        v = static_cast<float>(GameRand()) / static_cast<float>(kRandomSpan) * scale;
    } while (v < floor);
    return v;
}

float RandomDebrisHeight(int32_t margin) {
    float y;
    do {
        y = static_cast<float>(RandomOneTo(LevelState.depth - margin));
    } while (y < kClearTopRows);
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
