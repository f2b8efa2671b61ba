/*
 * Keeps the tick's time for its rules to read.
 */
#include "game/tick_time.h"

namespace {

uint32_t tickNow = 0;

}  // namespace

uint32_t TickNow() {
    return tickNow;
}

void SetTickNow(uint32_t now) {
    tickNow = now;
}

uint32_t MsSinceShifted(uint32_t since) {
    // A since 1 ms ahead gives -1, returned as 0.
    int32_t elapsed = static_cast<int32_t>(tickNow - since);
    return elapsed < 0 ? 0 : static_cast<uint32_t>(elapsed);
}
