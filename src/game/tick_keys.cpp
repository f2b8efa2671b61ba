#include "game/tick_keys.h"

namespace {

// The running tick's keys; null between ticks.
KeysRecord* taken = nullptr;

}  // namespace

const KeysRecord& TickKeys() {
    return taken != nullptr ? *taken : Keys;
}

TickKeysTaken::TickKeysTaken() : keys_(Keys) {
    taken = &keys_;
}

TickKeysTaken::~TickKeysTaken() {
    taken = nullptr;
}

void LetGoTheShieldKey() {
    Keys.shield = 0;
    if (taken != nullptr) {
        taken->shield = 0;
    }
}
