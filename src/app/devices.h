#pragma once
// The devices and start-up objects, created by WinMain and held for the whole run (the
// sound device is `directSound`, in audio/sound_catalogue.h).
#include <memory>

#include "platform/keyboard.h"
#include "platform/thread.h"

extern platform::InputSystem* directInput;
extern platform::Keyboard* keyboardDevice;  // buffered, 50 events

// The front-end thread and the current game thread. Resetting a handle waits for its
// thread to return, so it is closed only once the thread's flags say it has finished.
extern std::unique_ptr<platform::Thread> frontEndThread;
extern std::unique_ptr<platform::Thread> gameThread;
