#pragma once
// "Nuclear Blast": once activated, destroys what is in view one object every 20 to 50 ms,
// a kind drawn at random each time, until no kind has anything left in view. A kind found
// empty is skipped for the rest of the blast, so what scrolls into view later is safe.
#include <cstdint>

#include "game/powerups/blast_targets.h"
#include "game/powerups/powerup.h"

class NuclearBlast : public Powerup {
public:
    static constexpr int kMinDelayMs = 20;
    static constexpr int kMaxDelayMs = 50;

    NuclearBlast();

    void Update() override;
    void DrawIcon() override;
    void PickUp() override;
    void Activate() override;
    void ShiftTimer(uint32_t elapsed) override;  // the blast's steps are not moved
    // One step: destroys one object in view of a kind not yet found empty, or marks the
    // kind drawn empty. Returns 1 once every kind is empty, else 0.
    virtual int BlastOne();

    int32_t x = 0;
    int32_t y = 0;
    int32_t onField = 1;
    uint32_t lastBlast = 0;
    uint32_t blastDelay = 0;
    // small debris, medium debris, large debris, meteors, mines, turrets
    int32_t exhausted[kBlastKinds] = {0, 0, 0, 0, 0, 0};
    int32_t showIcon = 0;
    int32_t activated = 0;
    int32_t done = 0;
};
