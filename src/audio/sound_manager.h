#pragma once
// The sound manager: the list of streaming sounds and the audio thread that services them
// every 20 ms. While the level set-up asks it to park, the thread services nothing and
// says so in audioParked. Lock order: the list first, then a sound.
#include <cstdint>
#include <vector>

#include "audio/ogg_sound.h"
#include "platform/shared_value.h"

extern std::vector<OggSound*> soundList;    // registration order; not owned
extern Shared<int32_t> soundManagerReady;   // the list's lock is open
extern Shared<int32_t> audioThreadRunning;  // the audio thread is to keep looping
extern Shared<int32_t> audioParked;         // the thread acknowledges a request to park

constexpr uint32_t kAudioServicePeriodMs = 20;

// 1, or 0. Shuts a previous manager down first.
int InitSoundManager();
// 1 when the thread was started; 0 when one runs already or it cannot start (it starts
// through platform::Thread, so the test switch for starting a thread reaches it).
int StartAudioThread();
// 1 when added; 0 for a null sound, a sound already in the list, or no manager.
int RegisterSound(OggSound* sound);
// 1 when found: the sound is stopped, deleted and taken off the list. 0 otherwise; a
// sound that is not in the list is left alone.
int DeleteRegisteredSound(OggSound* sound);
// Stops the thread (and waits for it) and empties the list; the sounds are untouched.
void ShutdownSoundManager();

// Asks the thread to park (true) from its next period on, or to service the sounds again.
void RequestAudioPark(bool park);
// Waits until audioParked equals `parked`. Returns at once when no audio thread runs, so
// the level set-up never waits for an acknowledgement nobody will give.
void WaitForAudioParked(int32_t parked);
