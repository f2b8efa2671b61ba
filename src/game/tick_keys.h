#pragma once
// The keys a tick plays with: the held keys (Keys) as the tick began. The keyboard, on the
// front-end thread, changes Keys the moment a key goes down or up, also while a tick runs;
// every rule of a tick reads the keys here instead, so one tick sees one set of keys from
// its start to its end, the set a recording of it keeps (game/replay_recorder.h). Outside a
// play tick (a test calling one rule) they are Keys as they stand. Only the game thread
// plays ticks.
#include "game/records.h"

const KeysRecord& TickKeys();

// While it lives, a play tick runs: the keys are taken once as it begins.
class TickKeysTaken {
public:
    TickKeysTaken();
    ~TickKeysTaken();
    TickKeysTaken(const TickKeysTaken&) = delete;
    TickKeysTaken& operator=(const TickKeysTaken&) = delete;

private:
    KeysRecord keys_;
};

// The shield key let go as a tick's rule lets it go (no energy left): for the rest of the
// tick, and in Keys, until the key is pressed again.
void LetGoTheShieldKey();
