/*
 * Plays and stops the sound; std::mutex is not recursive, so a thread already holding the back
 * buffer's lock calls StopBoosterSoundHeld, not StopBoosterSound.
 */
#include "game/booster_sound.h"

#include <mutex>

#include "audio/ogg_sound.h"
#include "audio/sound_catalogue.h"
#include "render/display_surfaces.h"

void StartBoosterSound() {
    std::lock_guard<std::mutex> level(BackBufferLock());
    PlayEffect(boosterSound);
}

void StopBoosterSoundHeld() {
    if (OggSound* booster = boosterSound) {
        booster->Stop();
    }
}

void StopBoosterSound() {
    std::lock_guard<std::mutex> level(BackBufferLock());
    StopBoosterSoundHeld();
}
