#include "audio/sound_manager.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/thread.h"

std::vector<OggSound*> soundList;
Shared<int32_t> soundManagerReady{0};
Shared<int32_t> audioThreadRunning{0};
Shared<int32_t> audioParked{0};

namespace {

std::mutex soundListMutex;

// Raised by the level set-up for as long as it loads.
Shared<int32_t> parkRequested{0};

// The period is real time whatever clock the game reads: the streams drain in real time.
std::mutex periodMutex;
std::condition_variable periodWake;

// The audio thread, stopped and waited for at the latest when the program ends.
struct AudioThreadHandle {
    std::unique_ptr<platform::Thread> thread;
    ~AudioThreadHandle() { Close(); }
    void Close() {
        audioThreadRunning = 0;
        periodWake.notify_all();
        thread.reset();  // waits for it
    }
} audioThreadHandle;

// The list's lock; false when the manager is not ready (its lock is closed) or the wait
// itself fails.
bool LockSoundList() {
    try {
        soundListMutex.lock();
    } catch (const std::system_error&) {
        return false;
    }
    if (!soundManagerReady) {
        soundListMutex.unlock();
        return false;
    }
    return true;
}

void UnlockSoundList() {
    soundListMutex.unlock();
}

void WaitOnePeriod() {
    std::unique_lock<std::mutex> hold(periodMutex);
    periodWake.wait_for(hold, std::chrono::milliseconds(kAudioServicePeriodMs),
                        [] { return !audioThreadRunning; });
}

void AudioThreadMain() {
    while (audioThreadRunning) {
        WaitOnePeriod();
        if (parkRequested) {
            if (!audioParked) {
                audioParked = 1;
            }
            continue;
        }
        if (audioParked) {
            audioParked = 0;
        }
        if (!LockSoundList()) {
            return;
        }
        if (!audioThreadRunning) {
            soundManagerReady = 0;  // the last pass closes the list
            UnlockSoundList();
            return;
        }
        for (OggSound* sound : soundList) {
            sound->Service();
        }
        UnlockSoundList();
    }
}

}  // namespace

int InitSoundManager() {
    ShutdownSoundManager();
    std::lock_guard<std::mutex> hold(soundListMutex);
    soundManagerReady = 1;
    return 1;
}

// The running flag is raised before the thread starts, so its first loop test sees it.
int StartAudioThread() {
    if (!LockSoundList()) {
        return 0;
    }
    int started = 0;
    if (!audioThreadRunning) {
        audioThreadHandle.Close();
        audioThreadRunning = 1;
        audioThreadHandle.thread = platform::Thread::Start(AudioThreadMain);
        started = audioThreadHandle.thread != nullptr ? 1 : 0;
        if (!started) {
            audioThreadRunning = 0;
        }
    }
    UnlockSoundList();
    return started;
}

int RegisterSound(OggSound* sound) {
    if (!LockSoundList()) {
        return 0;
    }
    int added = 0;
    if (sound != nullptr &&
        std::find(soundList.begin(), soundList.end(), sound) == soundList.end()) {
        soundList.push_back(sound);
        added = 1;
    }
    UnlockSoundList();
    return added;
}

int DeleteRegisteredSound(OggSound* sound) {
    if (!LockSoundList()) {
        return 0;
    }
    auto entry = std::find(soundList.begin(), soundList.end(), sound);
    int found = 0;
    if (sound != nullptr && entry != soundList.end()) {
        sound->Stop();
        delete sound;
        soundList.erase(entry);
        found = 1;
    }
    UnlockSoundList();
    return found;
}

// The thread is waited for (it ends within one period), so it never outlives the list.
void ShutdownSoundManager() {
    if (!soundManagerReady || !LockSoundList()) {
        return;
    }
    const bool threadRunning = audioThreadRunning;
    audioThreadRunning = 0;
    soundList.clear();
    UnlockSoundList();
    if (threadRunning) {
        audioThreadHandle.Close();
    }
    std::lock_guard<std::mutex> hold(soundListMutex);
    soundManagerReady = 0;
}

void RequestAudioPark(bool park) {
    parkRequested = park ? 1 : 0;
}

void WaitForAudioParked(int32_t parked) {
    while (audioParked != parked && audioThreadRunning) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
