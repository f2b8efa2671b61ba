#pragma once
// A sound held by the struct of what lives as long as it does (the run, the menus, a level):
// the struct owns it, and emptying the struct deletes it. Any thread may read it, as one
// atomic word, like the shared records' fields; it reads like the plain pointer it wraps
// (sound->Stop(), PlayEffect(sound)). A sound the sound manager streams is taken off its
// list as it goes.
#include "audio/ogg_sound.h"
#include "platform/shared_value.h"

class OwnedSound {
public:
    OwnedSound() = default;
    ~OwnedSound() { Reset(nullptr); }
    OwnedSound(OwnedSound&& other) noexcept : sound_(other.sound_.exchange(nullptr)) {}
    OwnedSound& operator=(OwnedSound&& other) noexcept {
        Reset(other.sound_.exchange(nullptr));
        return *this;
    }

    // Holds `sound` from now on (null: none), and deletes the one held before.
    void Reset(OggSound* sound);

    OggSound* get() const { return sound_; }
    operator OggSound*() const { return sound_; }
    OggSound* operator->() const { return sound_; }

private:
    Shared<OggSound*> sound_{nullptr};
};
