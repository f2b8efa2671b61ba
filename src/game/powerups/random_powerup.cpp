/*
 * Wraps one hidden powerup and forwards the craft's actions to it. The constructor draws the kind
 * and fills exactly one of the four pointers, with innerKind telling which. PickUp applies an
 * instant kind at once or puts a held kind in hand; Activate then starts the held one, and from
 * there Update and ShiftTimer reach it too.
 */
#include "game/powerups/random_powerup.h"

#include "game/powerups/grav_control.h"
#include "game/powerups/kill_rad.h"
#include "game/powerups/nuclear_blast.h"
#include "game/powerups/power_descent.h"
#include "game/powerups/powerup_sprites.h"
#include "game/powerups/time_warp.h"
#include "game/random.h"

namespace {

// The eight kinds a random powerup may hide: the five held ones, then the three instant.
constexpr int kHiddenKinds = 8;

std::unique_ptr<Powerup> NewHeldPowerup(int k) {
    switch (k) {
        case 0:
            return std::make_unique<TimeWarp>();
        case 1:
            return std::make_unique<PowerDescent>();
        case 2:
            return std::make_unique<NuclearBlast>();
        case 3:
            return std::make_unique<KillRad>();
        default:
            return std::make_unique<GravControl>();
    }
}

}  // namespace

// The draw gives 0 to 7: 0 to 4 are the held kinds, 5 health, 6 energy and 7 the multiplier.
RandomPowerup::RandomPowerup() : x(RandomPowerupX()), y(RandomPowerupY()) {
    int k = RandomRange(0, kHiddenKinds);
    if (k <= 4) {
        innerKind = kHeld;
        inner = NewHeldPowerup(k);
    } else if (k == 5) {
        innerKind = kHealth;
        health = std::make_unique<AddHealth>();
    } else if (k == 6) {
        innerKind = kEnergy;
        energy = std::make_unique<AddEnergy>();
    } else {
        innerKind = kScore;
        scoreMul = std::make_unique<ScoreMul>();
    }
}

void RandomPowerup::Update() {
    if (onField) {
        DrawPowerupOnField(powerupRandSprite.get(), x, y);
    }
    // The hidden powerup is not updated before activation, as its effect cannot be running yet.
    if (activated && inner != nullptr) {
        inner->Update();
    }
}

// Only a held kind has an icon; a hidden instant kind has acted already.
void RandomPowerup::DrawIcon() {
    if (inner == nullptr) {
        return;
    }
    if (pickedUp) {
        inner->DrawIcon();
    }
    // Activate clears pickedUp as it sets activated, so the icon is drawn once per call. It is
    // still needed after activation because a running TimeWarp blinks its icon.
    if (activated) {
        inner->DrawIcon();
    }
}

void RandomPowerup::Activate() {
    if (activated) {
        return;
    }
    // For an instant kind only the two flags change, since PickUp has already applied it.
    if (innerKind == kHeld && inner != nullptr) {
        inner->Activate();
    }
    pickedUp = 0;
    activated = 1;
}

void RandomPowerup::ShiftTimer(uint32_t elapsed) {
    if (activated && inner != nullptr) {
        inner->ShiftTimer(elapsed);
    }
}

void RandomPowerup::PickUp(Shared<int32_t>* hull, Shared<float>* energyLeft,
                           Shared<int32_t>* multiplier) {
    onField = 0;
    pickedUp = 1;
    if (innerKind == kHeld && inner != nullptr) {
        // Turns on the hidden powerup's icon and takes it off the field; otherwise its Update
        // would draw it at its own random place once activated.
        inner->PickUp();
    } else if (innerKind == kHealth && health != nullptr) {
        health->PickUp(hull);
    } else if (innerKind == kEnergy && energy != nullptr) {
        energy->PickUp(energyLeft);
    } else if (innerKind == kScore && scoreMul != nullptr) {
        scoreMul->PickUp(multiplier, RandomRange(2, 4));
    }
}
