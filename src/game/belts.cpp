#include "game/belts.h"

#include "game/level_sprites.h"
#include "game/random.h"
#include "game/records.h"
#include "game/tick_time.h"

namespace {

constexpr int32_t kShortestSurgeMs = 5000;
constexpr int32_t kLongestSurgeMs = 10000;  // exclusive
constexpr uint32_t kSurgeFrameMs = 20;
constexpr int32_t kSurgeFrames = 10;
constexpr int32_t kRightBeltX = 740;

// Holds references, so a Belt returned by value still writes through to LevelState.
struct Belt {
    Shared<uint32_t>& surgeTick;
    Shared<int32_t>& interval;
    Shared<uint32_t>& frameTick;
    Shared<int32_t>& frame;
};

Belt LeftBelt() {
    return {LevelState.leftBeltSurgeTick, LevelState.leftBeltInterval, LevelState.leftBeltFrameTick,
            LevelState.leftBeltFrame};
}

Belt RightBelt() {
    return {LevelState.rightBeltSurgeTick, LevelState.rightBeltInterval,
            LevelState.rightBeltFrameTick, LevelState.rightBeltFrame};
}

void ResetBelt(const Belt& belt, uint32_t now) {
    belt.surgeTick = now;
    belt.interval = RandomRange(kShortestSurgeMs, kLongestSurgeMs);
    belt.frameTick = now;
    belt.frame = 1;
}

// Once the belt's interval has passed it runs through its frames, and starts a new wait.
void StepBelt(const Belt& belt, uint32_t now) {
    // Unsigned subtraction stays right when the tick counter wraps. surgeTick is left alone during
    // a surge, so the first test stays passed and only the frame time holds the belt back.
    if (now - belt.surgeTick < static_cast<uint32_t>(belt.interval.load()) ||
        now - belt.frameTick < kSurgeFrameMs) {
        return;
    }
    belt.frameTick = now;
    if (belt.frame < kSurgeFrames) {
        ++belt.frame;
        return;
    }
    // The next wait counts from the end of the surge. With an interval of 7000, frame 2 comes at
    // 7000 ms at the earliest, frame 10 at 7160 and frame 1 again at 7180.
    belt.frame = 1;
    belt.surgeTick = now;
    belt.interval = RandomRange(kShortestSurgeMs, kLongestSurgeMs);
}

void DrawBelt(Sprite* sprite, const Belt& belt, int32_t x) {
    if (sprite != nullptr) {
        sprite->SetFrame(belt.frame, 1);
        sprite->Draw(x, 0);
    }
}

}  // namespace

void ResetBelts(uint32_t now) {
    ResetBelt(LeftBelt(), now);
    ResetBelt(RightBelt(), now);
}

void UpdateBelts() {
    uint32_t now = TickNow();
    StepBelt(LeftBelt(), now);
    StepBelt(RightBelt(), now);
    if (!LevelState.noBelts) {
        DrawBelt(beltLeftSprite.get(), LeftBelt(), 0);
        DrawBelt(beltRightSprite.get(), RightBelt(), kRightBeltX);
    }
}
