#pragma once
// The flags through which the four threads hand the screen and the work to one another.
// Each has defined writers; none is guarded by a lock (each is one atomic word). The level
// requests and whether a level runs (levelRequested, paramsRequested, retryLevel,
// planetIntro, customRequested, customActive, gameRunning) and quitRequested are the flow's:
// only game/flow.h's verbs write them. The others are the threads' own hand-over, written
// where each says.
#include <cstdint>

#include "platform/shared_value.h"

struct ShellFlagsRecord {
    Shared<int32_t> gameRunning{0};      // the game thread keeps looping
    Shared<int32_t> gameThreadIdle{1};   // no game thread is running
    Shared<int32_t> frontEndRunning{1};  // the front-end thread keeps looping
    Shared<int32_t> frontEndDone{1};     // the front-end thread has finished
    Shared<int32_t> levelRequested{0};   // a career level is to be started
    Shared<int32_t> paramsRequested{0};  // make the level's parameters before the briefing
    Shared<int32_t> retryLevel{0};       // keep the parameters, refill the energy only
    Shared<int32_t> planetIntro{0};      // show the new-planet picture first
    Shared<int32_t> customRequested{0};  // a custom level is to be started
    Shared<int32_t> customActive{0};     // the running level is a custom level
    Shared<int32_t> keyPressed{0};       // the "any key" latch
    Shared<int32_t> levelLoading{0};     // level set-up runs: the front end parks
    Shared<int32_t> frontEndParked{0};   // the front end acknowledges levelLoading
    Shared<int32_t> pauseAllowed{0};     // Esc may pause
    Shared<int32_t> loadingMusicOn{0};   // the loading music is playing
    Shared<int32_t> quitRequested{0};    // end the message loop
};

extern ShellFlagsRecord ShellFlags;
