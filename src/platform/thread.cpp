#include "platform/thread.h"

#include <SDL.h>

#include <system_error>

#include "platform/faults.h"

namespace platform {

std::unique_ptr<Thread> Thread::Start(std::function<void()> body) {
    if (FaultFires(Fault::kStartThread)) {
        return nullptr;
    }
    std::unique_ptr<Thread> thread(new Thread());
    try {
        thread->thread_ = std::thread([body = std::move(body)] {
            body();
            SDL_TLSCleanup();  // what SDL kept for this thread (its error text, for one)
        });
    } catch (const std::system_error&) {
        return nullptr;
    }
    return thread;
}

Thread::~Thread() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

}  // namespace platform
