/*
 * Turns key changes into a bounded queue of timed events that a reader drains in batches, and
 * tracks separately which keys are down. Ordinary keys go straight into the queue; Alt changes
 * wait in heldBack_ until their time is up, another key arrives or TakeAltChord removes them. One
 * mutex guards both lists and the state flags, while the key-down table is atomic and read without
 * it. Nothing is queued until SetBufferSize has given a capacity and Acquire has succeeded.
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

bool IsAlt(uint8_t code) {
    return code == kScanLeftAlt || code == kScanRightAlt;
}

uint32_t DataOf(bool pressed) {
    return pressed ? kKeyPressedBit : 0u;
}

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
    std::unique_ptr<Keyboard> keyboard(new Keyboard());
    currentKeyboard.store(keyboard.get());
    return keyboard;
}

Keyboard* CurrentKeyboard() {
    return currentKeyboard.load();
}

Keyboard::~Keyboard() {
    Keyboard* self = this;
    // Clears the pointer only if it still names this keyboard, so destroying an older one leaves a
    // newer one current.
    currentKeyboard.compare_exchange_strong(self, nullptr);
}

Result Keyboard::GetCapabilities(KeyboardCapabilities* out) const {
    if (FaultFires(Fault::kKeyboardCapabilities)) {
        return kFail;
    }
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
    // Clearing both flags reports the loss once; later reads return kNotAcquired until Acquire is
    // called.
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
    LetHeldBackThrough(GetTickCount(), false);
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

void Keyboard::Push(uint8_t code, uint32_t data, uint32_t time) {
    // A full queue drops the new event and keeps the older ones; sequence_ does not advance, so
    // the numbers show no gap.
    if (queue_.size() >= capacity_) {
        overflowed_ = true;
        return;
    }
    queue_.push_back(KeyEvent{code, data, time, ++sequence_});
}

void Keyboard::LetHeldBackThrough(uint32_t now, bool all) {
    size_t through = 0;
    // Entries are oldest first, so the scan stops at the first still waiting. Unsigned subtraction
    // survives the tick count wrapping: from 0xFFFFFFF0 to 0xB8 is 200 ms, just enough.
    while (through < heldBack_.size() && (all || now - heldBack_[through].time >= kAltChordMs)) {
        const KeyEvent& event = heldBack_[through++];
        Push(static_cast<uint8_t>(event.code), event.data, event.time);
    }
    heldBack_.erase(heldBack_.begin(), heldBack_.begin() + static_cast<ptrdiff_t>(through));
}

void Keyboard::QueueKey(uint8_t code, bool pressed) {
    if (!IsAlt(code)) {
        QueueButtonKey(code, pressed);
        return;
    }
    held_[code].store(pressed);
    std::lock_guard lock(mutex_);
    // The release of an Alt that began Alt+Enter is the switch's too, whenever it comes.
    const bool chordsRelease = !pressed && chordAltKeys_[code];
    // A new press clears the mark too, so a chord whose release never arrived cannot swallow a
    // later one.
    chordAltKeys_[code] = false;
    if (chordsRelease || !acquired_ || inputLost_) {
        return;
    }
    // The 0 is a placeholder: Push numbers the event when it enters the queue, but keeps this
    // time.
    heldBack_.push_back(KeyEvent{code, DataOf(pressed), GetTickCount(), 0});
}

void Keyboard::QueueButtonKey(uint8_t code, bool pressed) {
    held_[code].store(pressed);
    std::lock_guard lock(mutex_);
    if (!acquired_ || inputLost_) {
        return;
    }
    LetHeldBackThrough(0, true);  // an Alt before this key comes before it
    Push(code, DataOf(pressed), GetTickCount());
}

void Keyboard::TakeAltChord() {
    std::lock_guard lock(mutex_);
    LetHeldBackThrough(GetTickCount(), false);  // an Alt held longer was a key of its own
    for (uint8_t alt : {kScanLeftAlt, kScanRightAlt}) {
        auto last = std::find_if(heldBack_.rbegin(), heldBack_.rend(),
                                 [alt](const KeyEvent& event) { return event.code == alt; });
        // The newest change must be a press: an Alt already released again before Enter keeps both
        // its events.
        if (last != heldBack_.rend() && (last->data & kKeyPressedBit) != 0) {
            // A reverse iterator's base() is one element further on, so stepping once more lands
            // on the press itself.
            heldBack_.erase(std::next(last).base());
            chordAltKeys_[alt] = true;
        }
    }
    LetHeldBackThrough(0, true);  // what is left came before, as keys of their own
}

void Keyboard::LoseInput() {
    // A key released while the focus is elsewhere might otherwise read as held.
    for (auto& key : held_) {
        key.store(false);
    }
    std::lock_guard lock(mutex_);
    queue_.clear();
    heldBack_.clear();
    overflowed_ = false;
    if (acquired_) {
        inputLost_ = true;
    }
}

bool Keyboard::HasQueued() const {
    std::lock_guard lock(mutex_);
    // The front entry is the oldest, so it alone decides; GetDeviceData does the actual move into
    // the queue.
    return !queue_.empty() ||
           (!heldBack_.empty() && GetTickCount() - heldBack_.front().time >= kAltChordMs);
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
