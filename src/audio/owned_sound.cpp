#include "audio/owned_sound.h"

#include "audio/sound_manager.h"

void OwnedSound::Reset(OggSound* sound) {
    OggSound* old = sound_.exchange(sound);
    if (old != nullptr && old != sound && !DeleteRegisteredSound(old)) {
        delete old;  // never registered (or the manager is gone): still ours to free
    }
}
