/*
 * Passes key changes from the window's side to the reader through a bounded queue guarded by a
 * mutex. QueueKey adds to it, GetDeviceData drains it, and LoseInput empties it and leaves a flag
 * for the next read. Which keys are down is kept apart in atomics, so IsDown needs no lock. The
 * buffer size must be set and the device acquired before events can be stored.
 */
#include "platform/keyboard.h"

#include <SDL.h>

#include <algorithm>

#include "platform/clock.h"
#include "platform/faults.h"

namespace platform {
namespace {

std::atomic<Keyboard*> currentKeyboard{nullptr};
std::atomic<bool> capsLockOn{false};

}  // namespace

std::unique_ptr<InputSystem> InputSystem::Create() {
    if (FaultFires(Fault::kCreateInput)) {
        return nullptr;
    }
    capsLockOn.store((SDL_GetModState() & KMOD_CAPS) != 0);
    return std::make_unique<InputSystem>();
}

std::unique_ptr<Keyboard> InputSystem::CreateKeyboard() {
    if (FaultFires(Fault::kCreateKeyboard)) {
        return nullptr;
    }
    // The constructor is private and open to InputSystem as a friend, which std::make_unique is
    // not.
    std::unique_ptr<Keyboard> keyboard(new Keyboard());
    currentKeyboard.store(keyboard.get());
    return keyboard;
}

Keyboard* CurrentKeyboard() {
    return currentKeyboard.load();
}

Keyboard::~Keyboard() {
    // The pointer is cleared only if it still names this keyboard, so destroying an old one leaves
    // a newer one in place. The exchange overwrites its first argument on failure, hence the local
    // copy.
    Keyboard* self = this;
    currentKeyboard.compare_exchange_strong(self, nullptr);
}

Result Keyboard::GetCapabilities(KeyboardCapabilities* out) const {
    if (FaultFires(Fault::kKeyboardCapabilities)) {
        return kFail;
    }
    // A detached keyboard is still a successful query; the caller has to look at the attached
    // field.
    out->attached = !FaultFires(Fault::kKeyboardDetached);
    return kOk;
}

Result Keyboard::SetCooperativeLevel() {
    return FaultFires(Fault::kKeyboardCooperativeLevel) ? kFail : kOk;
}

Result Keyboard::SetDataFormat() {
    return FaultFires(Fault::kKeyboardDataFormat) ? kFail : kOk;
}

Result Keyboard::SetBufferSize(uint32_t events) {
    if (FaultFires(Fault::kKeyboardBufferSize)) {
        return kFail;
    }
    std::lock_guard lock(mutex_);
    capacity_ = events;
    queue_.reserve(events);
    return kOk;
}

Result Keyboard::Acquire() {
    if (FaultFires(Fault::kKeyboardAcquire)) {
        return kFail;
    }
    std::lock_guard lock(mutex_);
    acquired_ = true;
    inputLost_ = false;
    return kOk;
}

Result Keyboard::GetDeviceData(KeyEvent* events, uint32_t* count) {
    std::lock_guard lock(mutex_);
    // The loss is reported once and also ends the acquisition, so later reads give kNotAcquired
    // until Acquire is called.
    if (inputLost_) {
        inputLost_ = false;
        acquired_ = false;
        *count = 0;
        return kInputLost;
    }
    if (!acquired_) {
        *count = 0;
        return kNotAcquired;
    }
    // What does not fit stays queued: with 50 waiting and room for 20, 30 remain for the next
    // read.
    uint32_t taken = std::min<uint32_t>(*count, static_cast<uint32_t>(queue_.size()));
    std::copy_n(queue_.begin(), taken, events);
    queue_.erase(queue_.begin(), queue_.begin() + taken);
    *count = taken;
    if (overflowed_) {
        overflowed_ = false;
        return kBufferOverflow;
    }
    return kOk;
}

void Keyboard::QueueKey(uint8_t code, bool pressed) {
    // Recorded before the checks below, so IsDown follows the key even when no event is queued.
    held_[code].store(pressed);
    std::lock_guard lock(mutex_);
    if (!acquired_ || inputLost_) {
        return;
    }
    // A full queue drops the newest event and keeps the older ones. The dropped event takes no
    // sequence number, so the numbering shows no gap.
    if (queue_.size() >= capacity_) {
        overflowed_ = true;
        return;
    }
    queue_.push_back(KeyEvent{code, pressed ? kKeyPressedBit : 0u, GetTickCount(), ++sequence_});
}

void Keyboard::LoseInput() {
    // A key let go while the window is out of focus may never be reported, and would otherwise
    // seem held.
    for (auto& key : held_) {
        key.store(false);
    }
    std::lock_guard lock(mutex_);
    queue_.clear();
    overflowed_ = false;
    if (acquired_) {
        inputLost_ = true;
    }
}

bool Keyboard::HasQueued() const {
    std::lock_guard lock(mutex_);
    return !queue_.empty();
}

bool ShiftDown() {
    Keyboard* keyboard = CurrentKeyboard();
    return keyboard != nullptr &&
           (keyboard->IsDown(kScanLeftShift) || keyboard->IsDown(kScanRightShift));
}

bool CapsLockOn() {
    return capsLockOn.load();
}

void SetCapsLockState(bool on) {
    capsLockOn.store(on);
}

}  // namespace platform
