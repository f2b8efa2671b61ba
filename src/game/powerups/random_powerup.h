#pragma once
// "Random Powerup": hides one of the other eight kinds, drawn when it is made. Taking it
// gives the hidden one: an instant kind acts at once, a held kind is held (behind this
// one) until activated.
#include <cstdint>
#include <memory>

#include "game/powerups/instant_powerups.h"
#include "game/powerups/powerup.h"
#include "platform/shared_value.h"

class RandomPowerup : public Powerup {
public:
    // What the hidden powerup is.
    enum InnerKind : int32_t { kHeld = 0, kHealth = 1, kEnergy = 2, kScore = 3 };

    RandomPowerup();

    void Update() override;
    void DrawIcon() override;
    void PickUp() override {}  // taken only with the craft's records, below
    void Activate() override;
    void ShiftTimer(uint32_t elapsed) override;
    // Taken by the craft: passes the pickup on to the hidden powerup. A hidden multiplier
    // draws its factor, 2 or 3, anew.
    virtual void PickUp(Shared<int32_t>* hull, Shared<float>* energy, Shared<int32_t>* multiplier);

    int32_t x = 0;
    int32_t y = 0;
    int32_t innerKind = kHeld;
    int32_t onField = 1;
    std::unique_ptr<Powerup> inner;  // the hidden held kind (its own place is never used)
    std::unique_ptr<AddHealth> health;
    std::unique_ptr<AddEnergy> energy;
    std::unique_ptr<ScoreMul> scoreMul;
    int32_t pickedUp = 0;
    Shared<int32_t> activated{0};  // read at the end of a pause, on the front end's thread
};
