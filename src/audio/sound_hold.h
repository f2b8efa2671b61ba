#pragma once
// What the two files of OggSound share: the sound's lock for one operation, and the test
// of a sound buffer call.
#include "audio/ogg_sound.h"

// The sound's lock for one operation. A wait that fails leaves the sound unusable.
class SoundHold {
public:
    explicit SoundHold(OggSound& sound) : sound_(sound), held_(sound.TakeLock()) {}
    ~SoundHold() {
        if (held_) {
            sound_.mutex.unlock();
        }
    }
    SoundHold(const SoundHold&) = delete;
    SoundHold& operator=(const SoundHold&) = delete;
    bool Held() const { return held_; }

private:
    OggSound& sound_;
    bool held_;
};

inline bool Succeeded(platform::Result result) {
    return result == platform::kOk;
}
