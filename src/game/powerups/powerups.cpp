#include "game/powerups/powerups.h"

#include "audio/ogg_sound.h"
#include "audio/sound_catalogue.h"
#include "game/level_sprites.h"
#include "game/powerups/powerup_sprites.h"
#include "game/powerups/powerup_tables.h"
#include "game/records.h"
#include "game/tick_keys.h"
#include "game/view.h"
#include "render/collision.h"

namespace {

// Where the score multiplier in effect is shown.
constexpr int32_t kMultiplierIconX = 223;
constexpr int32_t kPowerupSize = 48;

struct PowerupPicture {
    std::unique_ptr<Sprite>* sprite;
    const char* name;
};

// In the order of the kinds; the score multiplier has two.
const PowerupPicture kPictures[] = {
    {&powerupTimeSprite, "POWERUP_TIME"},     {&powerupDownSprite, "POWERUP_DOWN"},
    {&powerupNukeSprite, "POWERUP_NUKE"},     {&powerupRandSprite, "POWERUP_RAND"},
    {&powerupRadSprite, "POWERUP_RAD"},       {&powerupGravitySprite, "POWERUP_GRAVITY"},
    {&powerupHealthSprite, "POWERUP_HEALTH"}, {&powerupEnergySprite, "POWERUP_ENERGY"},
    {&powerupX2Sprite, "POWERUP_X2"},         {&powerupX3Sprite, "POWERUP_X3"},
};

// Touched by the craft: on the field, in view, and its picture's last draw meets the
// craft's.
template <typename Kind>
bool Touched(const Kind& powerup, const Sprite* picture) {
    int32_t row = PowerupScreenRow(powerup.y);
    return powerup.onField && row > -kPowerupSize && row < kScreenHeight &&
           SpritesCollide(shipSprite.get(), picture);
}

void Hold(Powerup* powerup) {
    LevelState.activePowerup = powerup;
    LevelState.randomActive = 0;
    powerup->PickUp();
}

// A held kind the craft touches is held, in place of what was held before.
template <typename Kind>
void UpdateHeld(PowerupTable<Kind>& table, PowerupKind kind, const Sprite* picture) {
    for (int i = 0; i < PowerupsInUse(kind); ++i) {
        Kind* powerup = table[i].get();
        if (powerup == nullptr) {
            continue;
        }
        powerup->Update();
        if (Touched(*powerup, picture)) {
            Hold(powerup);
            PlayEffect(powerupSound);
        }
    }
}

void UpdateRandomPowerups() {
    for (int i = 0; i < PowerupsInUse(kRandomPowerup); ++i) {
        RandomPowerup* powerup = randomPowerups[i].get();
        if (powerup == nullptr) {
            continue;
        }
        powerup->Update();
        if (Touched(*powerup, powerupRandSprite.get())) {
            LevelState.randomActive = 1;
            LevelState.activePowerup = nullptr;
            LevelState.randomIndex = i;
            powerup->PickUp(&Ship.hull, &Ship.energy, &LevelState.scoreMultiplier);
            PlayEffect(powerupSound);
        }
    }
}

// The instant kinds act at once; a random powerup held until now is lost.
template <typename Kind, typename Take>
void UpdateInstant(PowerupTable<Kind>& table, PowerupKind kind, Take take) {
    for (int i = 0; i < PowerupsInUse(kind); ++i) {
        Kind* powerup = table[i].get();
        if (powerup == nullptr) {
            continue;
        }
        powerup->Update();
        if (take(*powerup)) {
            LevelState.randomActive = 0;
            PlayEffect(powerupSound);
        }
    }
}

void UpdateInstantPowerups() {
    UpdateInstant(addHealths, kAddHealth, [](AddHealth& health) {
        if (!Touched(health, powerupHealthSprite.get())) {
            return false;
        }
        health.PickUp(&Ship.hull);
        return true;
    });
    UpdateInstant(addEnergies, kAddEnergy, [](AddEnergy& energy) {
        if (!Touched(energy, powerupEnergySprite.get())) {
            return false;
        }
        energy.PickUp(&Ship.energy);
        return true;
    });
    UpdateInstant(scoreMuls, kScoreMul, [](ScoreMul& score) {
        if (!Touched(score, ScoreMulSprite(score.factorKind))) {
            return false;
        }
        score.PickUp(&LevelState.scoreMultiplier, score.Factor());
        return true;
    });
}

// The held or running powerup: the random one while it is in effect.
Powerup* PowerupInEffect() {
    if (LevelState.randomActive) {
        int32_t i = LevelState.randomIndex;
        return i >= 0 && i < kPowerupSlots ? randomPowerups[i].get() : nullptr;
    }
    return LevelState.activePowerup;
}

void ActivateOnKey() {
    if (!TickKeys().powerup) {
        return;
    }
    if (Powerup* powerup = PowerupInEffect()) {
        powerup->Activate();
    }
}

template <typename Kind>
void ShiftAll(PowerupTable<Kind>& table, uint32_t d) {
    for (const std::unique_ptr<Kind>& powerup : table) {
        if (powerup != nullptr) {
            powerup->ShiftTimer(d);
        }
    }
}

}  // namespace

void LoadPowerups() {
    powerupTables = PowerupTables{};
    for (const PowerupPicture& picture : kPictures) {
        *picture.sprite = CreateLevelSprite(picture.name);
    }
    CreatePowerupObjects();
    LevelState.activePowerup = nullptr;
}

void UpdatePowerups() {
    UpdateHeld(timeWarps, kTimeWarp, powerupTimeSprite.get());
    UpdateHeld(powerDescents, kPowerDescent, powerupDownSprite.get());
    UpdateHeld(nuclearBlasts, kNuclearBlast, powerupNukeSprite.get());
    UpdateRandomPowerups();
    UpdateHeld(killRads, kKillRad, powerupRadSprite.get());
    UpdateHeld(gravControls, kGravControl, powerupGravitySprite.get());
    UpdateInstantPowerups();
    ActivateOnKey();
}

// Every object, not only the one held: a Freeze Time or Power Descent keeps running after
// another powerup has taken its place, and a pause must not cut it short either. Only the
// running ones have a start to move.
void ShiftPowerupTimers(uint32_t d) {
    ShiftAll(timeWarps, d);
    ShiftAll(powerDescents, d);
    ShiftAll(randomPowerups, d);
}

void DrawPowerupIcons() {
    if (Powerup* powerup = PowerupInEffect()) {
        powerup->DrawIcon();
    }
    int32_t multiplier = LevelState.scoreMultiplier;
    if (multiplier == 2 || multiplier == 3) {
        DrawPowerupIconSprite(ScoreMulSprite(multiplier - 2), kMultiplierIconX);
    }
}
