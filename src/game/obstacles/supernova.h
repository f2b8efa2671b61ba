#pragma once
// Supernovas: still stars that, after a while in view, pulsate and explode. The shockwave
// flings the craft and the debris in view away from the star; the blast plays as 37
// pictures. A dud never leaves the still state.
#include <array>
#include <cstdint>
#include <memory>

#include "platform/shared_value.h"

class Supernova {
public:
    enum State : int32_t { kStill = 0, kPulsating = 1, kExploding = 2, kBlast = 3, kGone = 4 };

    explicit Supernova(int32_t dud);

    // The still wait: starts when first called; a quick star does not wait at all.
    void StillTick();
    // The pulsating wait of 1000 to 1499 ms.
    void PulseTick();
    void ResetTimers();
    // A pause of `elapsed` ms does not count toward the running wait.
    void ShiftTimers(uint32_t elapsed);

    int32_t x = 0;  // top-left corner of the 100 x 95 still picture, world
    int32_t y = 0;
    int32_t pulseColumn = 1;  // frame in novaPulsatingSprite: rows 1-4 of 5 frames, row 5 of 3
    int32_t pulseRow = 1;
    int32_t blastFrame = 0;  // 0 to 36 into novaExplodeSprites
    // The state and the two start times are also read and moved at the end of a pause.
    Shared<int32_t> state{kStill};
    Shared<int32_t> stillStart{kNotSet};  // ms
    int32_t stillDuration = kNotSet;
    Shared<int32_t> pulseStart{kNotSet};
    int32_t pulseDuration = kNotSet;
    int32_t dud = 0;
    int32_t quick = 0;  // skips the still wait

    static constexpr int32_t kNotSet = -1;
};

constexpr int kSupernovas = 25;

extern std::array<std::unique_ptr<Supernova>, kSupernovas>& supernovas;

// The supernovas the level uses: the first LevelParams.supernovas.
int SupernovasInUse();

// A quarter of the supernovas are duds.
void CreateSupernovas();

// The set-up's step: the 37 blast pictures, the still and pulsating ones, then the
// supernovas.
void LoadSupernovas();

// One step of the pulsating frames.
void StepPulseFrame(Supernova& nova);

// Every supernova in use: its waits, pulse, shockwave and blast, and its picture.
void UpdateSupernovas();

// The shockwave from screen point (cx, cy), the still picture's centre: every large piece
// in view is sent away from it, every medium and small piece in view kicked away.
void Shockwave(int32_t cx, int32_t cy);
