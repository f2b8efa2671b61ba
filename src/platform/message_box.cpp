/*
 * Sends an error text to standard error, then opens a modal SDL box or, while recording is on,
 * stores the text and tells the observer instead. The switch and the observer are atomics and the
 * list has its own mutex, so they may be used from different threads.
 */
#include "platform/message_box.h"

#include <SDL.h>

#include <atomic>
#include <cstdio>
#include <mutex>

namespace platform {
namespace {

std::atomic<bool> recording{false};
std::mutex recordedMutex;
std::vector<std::string> recorded;
std::atomic<void (*)(const char*, const char*, bool)> observer{nullptr};

}  // namespace

void ShowMessageBox(const char* caption, const char* text, bool owned) {
    std::fprintf(stderr, "%s\n", text);
    std::fflush(stderr);
    if (recording.load()) {
        {
            std::lock_guard lock(recordedMutex);
            recorded.emplace_back(text);
        }
        // The list's lock is already released, so the observer may itself call
        // TakeRecordedMessageBoxes without deadlock.
        if (auto* watch = observer.load()) {
            watch(caption, text, owned);
        }
        return;
    }
    SDL_Window* owner = owned ? SDL_GetKeyboardFocus() : nullptr;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, owner);
}

void ShowError(const char* text) {
    ShowMessageBox("Error!", text, true);
}

void RecordMessageBoxes(bool on) {
    recording.store(on);
}

void SetMessageBoxObserver(void (*watch)(const char* caption, const char* text, bool owned)) {
    observer.store(watch);
}

std::vector<std::string> TakeRecordedMessageBoxes() {
    std::lock_guard lock(recordedMutex);
    std::vector<std::string> taken;
    taken.swap(recorded);
    return taken;
}

}  // namespace platform
