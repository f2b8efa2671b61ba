#pragma once
// The buffered keyboard: every key change becomes an event carrying the key's scan code
// in the numbering the game stores in its options (0x01 Esc, 0x1C Enter, 0xC8 Up, ...).
// The main thread queues what the window receives; the front end reads up to 50 at a time.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/surface.h"

namespace platform {

// One buffered key change: 16 bytes, as the game reads them.
struct KeyEvent {
    uint32_t code;      // scan code
    uint32_t data;      // 0x80 set: pressed; clear: released
    uint32_t time;      // GetTickCount when it happened
    uint32_t sequence;  // counts every event the keyboard queued
};
constexpr uint32_t kKeyPressedBit = 0x80;

// Results of a read, besides kOk.
constexpr Result kBufferOverflow = 1;  // events were dropped since the last read
constexpr Result kInputLost = static_cast<Result>(0x8007001E);
constexpr Result kNotAcquired = static_cast<Result>(0x8007000C);

constexpr uint32_t kKeyboardBufferEvents = 50;

// Scan codes the game names.
constexpr uint8_t kScanEscape = 0x01;
constexpr uint8_t kScanBackspace = 0x0E;
constexpr uint8_t kScanEnter = 0x1C;
constexpr uint8_t kScanLeftShift = 0x2A;
constexpr uint8_t kScanRightShift = 0x36;
constexpr uint8_t kScanLeftAlt = 0x38;
constexpr uint8_t kScanSpace = 0x39;
constexpr uint8_t kScanCapsLock = 0x3A;
constexpr uint8_t kScanUp = 0xC8;
constexpr uint8_t kScanLeft = 0xCB;
constexpr uint8_t kScanRight = 0xCD;
constexpr uint8_t kScanDown = 0xD0;
constexpr uint8_t kScanDelete = 0xD3;
constexpr uint8_t kScanRightAlt = 0xB8;

// How long an Alt key's change waits before the game may read it: long enough for the
// Enter of Alt+Enter (the window's switch, which the game never sees) to follow it.
constexpr uint32_t kAltChordMs = 200;

// The scan code of an SDL scancode, or 0 for a key the game does not know.
uint8_t ScanCodeFromSdl(int32_t sdlScancode);

struct KeyboardCapabilities {
    bool attached = false;
};

class Keyboard {
public:
    ~Keyboard();
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    // The set-up steps, in the order the start-up calls them.
    Result GetCapabilities(KeyboardCapabilities* out) const;
    Result SetCooperativeLevel();
    Result SetDataFormat();
    Result SetBufferSize(uint32_t events);
    Result Acquire();

    // Takes up to *count events, oldest first; *count receives how many. kBufferOverflow
    // (with the events kept) when some were dropped because the buffer was full;
    // kInputLost once after the focus was lost (the device must be acquired again);
    // kNotAcquired while not acquired.
    Result GetDeviceData(KeyEvent* events, uint32_t* count);

    // A key change as the window saw it (tests call it to type). OS key repeat never
    // comes here. Ignored while the device is not acquired. An Alt key's change is held
    // back kAltChordMs, in order, and then read as any other; another key coming first
    // (TakeAltChord aside) lets it through at once.
    void QueueKey(uint8_t code, bool pressed);
    // A gamepad's button standing for a key: never the start of Alt+Enter, so read as it
    // comes, even when it stands for Alt.
    void QueueButtonKey(uint8_t code, bool pressed);
    // The window saw Alt+Enter's Enter: the press of each Alt key held down and still held
    // back goes, and so will its release; the game sees neither.
    void TakeAltChord();
    // The window lost the focus: what is queued is dropped and the next read reports it.
    void LoseInput();
    // Events wait to be read (held-back ones once their wait is over).
    bool HasQueued() const;

    bool IsDown(uint8_t code) const { return held_[code].load(); }

private:
    friend class InputSystem;
    Keyboard() = default;

    // Under mutex_: an event into the queue (or the overflow), and held-back Alt changes
    // whose wait is over (or, with `all`, every one) after it.
    void Push(uint8_t code, uint32_t data, uint32_t time);
    void LetHeldBackThrough(uint32_t now, bool all);

    mutable std::mutex mutex_;
    std::vector<KeyEvent> queue_;
    std::vector<KeyEvent> heldBack_;        // Alt changes not yet readable, oldest first
    std::array<bool, 256> chordAltKeys_{};  // an Alt whose release belongs to Alt+Enter
    uint32_t capacity_ = 0;
    uint32_t sequence_ = 0;
    bool overflowed_ = false;
    bool acquired_ = false;
    bool inputLost_ = false;
    std::array<std::atomic<bool>, 256> held_{};
};

// The input system: makes the keyboard device. The window's key events go to the
// keyboard that exists.
class InputSystem {
public:
    static std::unique_ptr<InputSystem> Create();
    std::unique_ptr<Keyboard> CreateKeyboard();
};

// The keyboard the window feeds, or null.
Keyboard* CurrentKeyboard();

// Either Shift key is held (as the keyboard last saw it).
bool ShiftDown();
// Caps Lock is on, as the system last reported it.
bool CapsLockOn();
// Tests: set the Caps Lock state the system reports.
void SetCapsLockState(bool on);

}  // namespace platform
