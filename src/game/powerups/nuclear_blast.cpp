/*
 * Runs the blast as a series of timed steps. Activate only arms it; Update then calls BlastOne
 * whenever blastDelay has passed, until BlastOne reports that each kind is exhausted.
 */
#include "game/powerups/nuclear_blast.h"

#include "game/powerups/powerup_sprites.h"
#include "game/random.h"
#include "game/tick_time.h"

NuclearBlast::NuclearBlast() : x(RandomPowerupX()), y(RandomPowerupY()) {}

void NuclearBlast::Update() {
    if (onField) {
        DrawPowerupOnField(powerupNukeSprite.get(), x, y);
    }
    if (!activated || done || TickNow() - lastBlast < blastDelay) {
        return;
    }
    if (BlastOne() == 1) {
        done = 1;
        showIcon = 0;
    }
}

void NuclearBlast::DrawIcon() {
    if (showIcon) {
        DrawPowerupIconSprite(powerupNukeSprite.get(), kPowerupIconX);
    }
}

void NuclearBlast::PickUp() {
    onField = 0;
    showIcon = 1;
}

void NuclearBlast::Activate() {
    if (activated) {
        return;
    }
    showIcon = 0;
    activated = 1;
    lastBlast = TickNow();
    // No delay before the first step, so the next Update takes it at once.
    blastDelay = 0;
}

void NuclearBlast::ShiftTimer(uint32_t) {}

int NuclearBlast::BlastOne() {
    bool anyLeft = false;
    for (int32_t empty : exhausted) {
        anyLeft = anyLeft || !empty;
    }
    if (!anyLeft) {
        return 1;
    }
    int kind = RandomRange(0, kBlastKinds);
    // Redraws until a kind is not exhausted; this ends only because the anyLeft test has found
    // one.
    while (exhausted[kind]) {
        kind = RandomRange(0, kBlastKinds);
    }
    if (!DestroyFirstInView(kind)) {
        // A step that finds nothing still costs a full delay.
        exhausted[kind] = 1;
    }
    lastBlast = TickNow();
    blastDelay = static_cast<uint32_t>(RandomRange(kMinDelayMs, kMaxDelayMs + 1));
    return 0;
}
