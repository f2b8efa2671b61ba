#pragma once
// A hand-moved clock for the game's steps run one at a time: setting or moving it sets the
// tick's time with it (TickNow), as the start of a tick does, so a step reads the time the
// test gave. It is also the platform's clock while it lives, for what the set-up reads.
#include <cstdint>

#include "game/tick_time.h"
#include "platform/clock.h"

class TickClock {
public:
    explicit TickClock(uint32_t start) : clock_(start) { SetTickNow(start); }

    void Advance(uint32_t ms) {
        clock_.Advance(ms);
        SetTickNow(clock_.Now());
    }
    void Set(uint32_t now) {
        clock_.Set(now);
        SetTickNow(now);
    }
    uint32_t Now() const { return clock_.Now(); }

private:
    platform::ManualClock clock_;
};
