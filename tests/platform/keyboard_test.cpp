/*
 * Checks how key changes become events with a code, a time and a sequence number, and how a reader
 * gets them. A table pins the code for each SDL key; the fixture then makes an input system and a
 * keyboard, sets the buffer size, acquires, and lets the tests queue changes and read them back.
 * Time comes from a manual clock, so waits are stepped through, not slept. Some tests also look at
 * state reached without the keyboard object: Shift, Caps Lock, the current keyboard and the armed
 * faults.
 */
#include "platform/keyboard.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/faults.h"

namespace {

using platform::Keyboard;
using platform::KeyEvent;

// One SDL key and the code the game reads for it. Some pairs of keys differ only by 0x80: left
// Ctrl is 0x1D and right Ctrl 0x9D, keypad 8 is 0x48 and the up arrow 0xC8. Mixing up such a pair
// would give the game the wrong key.
struct ScanCase {
    SDL_Scancode sdl;
    uint8_t code;
};

// Every key the player can bind, and the other keys the game reads.
const ScanCase kScanCases[] = {
    {SDL_SCANCODE_ESCAPE, 0x01},
    {SDL_SCANCODE_1, 0x02},
    {SDL_SCANCODE_2, 0x03},
    {SDL_SCANCODE_3, 0x04},
    {SDL_SCANCODE_4, 0x05},
    {SDL_SCANCODE_5, 0x06},
    {SDL_SCANCODE_6, 0x07},
    {SDL_SCANCODE_7, 0x08},
    {SDL_SCANCODE_8, 0x09},
    {SDL_SCANCODE_9, 0x0A},
    {SDL_SCANCODE_0, 0x0B},
    {SDL_SCANCODE_MINUS, 0x0C},
    {SDL_SCANCODE_EQUALS, 0x0D},
    {SDL_SCANCODE_BACKSPACE, 0x0E},
    {SDL_SCANCODE_TAB, 0x0F},
    {SDL_SCANCODE_Q, 0x10},
    {SDL_SCANCODE_W, 0x11},
    {SDL_SCANCODE_E, 0x12},
    {SDL_SCANCODE_R, 0x13},
    {SDL_SCANCODE_T, 0x14},
    {SDL_SCANCODE_Y, 0x15},
    {SDL_SCANCODE_U, 0x16},
    {SDL_SCANCODE_I, 0x17},
    {SDL_SCANCODE_O, 0x18},
    {SDL_SCANCODE_P, 0x19},
    {SDL_SCANCODE_LEFTBRACKET, 0x1A},
    {SDL_SCANCODE_RIGHTBRACKET, 0x1B},
    {SDL_SCANCODE_RETURN, 0x1C},
    {SDL_SCANCODE_LCTRL, 0x1D},
    {SDL_SCANCODE_A, 0x1E},
    {SDL_SCANCODE_S, 0x1F},
    {SDL_SCANCODE_D, 0x20},
    {SDL_SCANCODE_F, 0x21},
    {SDL_SCANCODE_G, 0x22},
    {SDL_SCANCODE_H, 0x23},
    {SDL_SCANCODE_J, 0x24},
    {SDL_SCANCODE_K, 0x25},
    {SDL_SCANCODE_L, 0x26},
    {SDL_SCANCODE_SEMICOLON, 0x27},
    {SDL_SCANCODE_APOSTROPHE, 0x28},
    {SDL_SCANCODE_GRAVE, 0x29},
    {SDL_SCANCODE_LSHIFT, 0x2A},
    {SDL_SCANCODE_BACKSLASH, 0x2B},
    {SDL_SCANCODE_Z, 0x2C},
    {SDL_SCANCODE_X, 0x2D},
    {SDL_SCANCODE_C, 0x2E},
    {SDL_SCANCODE_V, 0x2F},
    {SDL_SCANCODE_B, 0x30},
    {SDL_SCANCODE_N, 0x31},
    {SDL_SCANCODE_M, 0x32},
    {SDL_SCANCODE_COMMA, 0x33},
    {SDL_SCANCODE_PERIOD, 0x34},
    {SDL_SCANCODE_SLASH, 0x35},
    {SDL_SCANCODE_RSHIFT, 0x36},
    {SDL_SCANCODE_KP_MULTIPLY, 0x37},
    {SDL_SCANCODE_LALT, 0x38},
    {SDL_SCANCODE_SPACE, 0x39},
    {SDL_SCANCODE_CAPSLOCK, 0x3A},
    {SDL_SCANCODE_F1, 0x3B},
    {SDL_SCANCODE_F2, 0x3C},
    {SDL_SCANCODE_F3, 0x3D},
    {SDL_SCANCODE_F4, 0x3E},
    {SDL_SCANCODE_F5, 0x3F},
    {SDL_SCANCODE_F6, 0x40},
    {SDL_SCANCODE_F7, 0x41},
    {SDL_SCANCODE_F8, 0x42},
    {SDL_SCANCODE_F9, 0x43},
    {SDL_SCANCODE_F10, 0x44},
    {SDL_SCANCODE_KP_7, 0x47},
    {SDL_SCANCODE_KP_8, 0x48},
    {SDL_SCANCODE_KP_9, 0x49},
    {SDL_SCANCODE_KP_MINUS, 0x4A},
    {SDL_SCANCODE_KP_4, 0x4B},
    {SDL_SCANCODE_KP_5, 0x4C},
    {SDL_SCANCODE_KP_6, 0x4D},
    {SDL_SCANCODE_KP_PLUS, 0x4E},
    {SDL_SCANCODE_KP_1, 0x4F},
    {SDL_SCANCODE_KP_2, 0x50},
    {SDL_SCANCODE_KP_3, 0x51},
    {SDL_SCANCODE_KP_0, 0x52},
    {SDL_SCANCODE_KP_PERIOD, 0x53},
    {SDL_SCANCODE_RCTRL, 0x9D},
    {SDL_SCANCODE_KP_DIVIDE, 0xB5},
    {SDL_SCANCODE_RALT, 0xB8},
    {SDL_SCANCODE_UP, 0xC8},
    {SDL_SCANCODE_LEFT, 0xCB},
    {SDL_SCANCODE_RIGHT, 0xCD},
    {SDL_SCANCODE_DOWN, 0xD0},
    {SDL_SCANCODE_DELETE, 0xD3},
};

TEST(ScanCodes, EveryKeyTheGameReadsHasItsCode) {
    for (const ScanCase& c : kScanCases) {
        EXPECT_EQ(platform::ScanCodeFromSdl(c.sdl), c.code) << SDL_GetScancodeName(c.sdl);
    }
}

TEST(ScanCodes, UnknownKeysGiveNoCode) {
    // 0 is SDL's unknown key and also the answer for "no code". The values -1, SDL_NUM_SCANCODES
    // and 100000 lie outside SDL's range, so the lookup must cope with them and not index a table
    // blindly.
    for (int32_t sdl : {-1, 0, static_cast<int32_t>(SDL_SCANCODE_AUDIOPLAY),
                        static_cast<int32_t>(SDL_NUM_SCANCODES), 100000}) {
        EXPECT_EQ(platform::ScanCodeFromSdl(sdl), 0) << sdl;
    }
}

// A keyboard set up as the start-up does.
class KeyboardTest : public testing::Test {
protected:
    // The Alt test calls this again for each of its cases. The new keyboard is then made while the
    // old one still exists, as the pointer lets go of the old one only on assignment.
    void SetUp() override {
        input_ = platform::InputSystem::Create();
        keyboard_ = input_->CreateKeyboard();
        ASSERT_EQ(keyboard_->SetBufferSize(platform::kKeyboardBufferEvents), platform::kOk);
        ASSERT_EQ(keyboard_->Acquire(), platform::kOk);
    }

    // The count goes in as the room there is and comes back as the number of events written, to
    // which the vector is then cut. A failed read has to set it as well: the tests expect no
    // events along with kInputLost.
    platform::Result Read(std::vector<KeyEvent>* out, uint32_t room = 50) {
        out->assign(room, KeyEvent{});
        uint32_t count = room;
        platform::Result result = keyboard_->GetDeviceData(out->data(), &count);
        out->resize(count);
        return result;
    }

    // Declared first, so it is in place before the keyboard is made and goes away after it. Events
    // queued before the first advance carry the time 500.
    platform::ManualClock clock_{500};
    std::unique_ptr<platform::InputSystem> input_;
    // Declared after input_, so it is destroyed before the system that made it.
    std::unique_ptr<Keyboard> keyboard_;
};

TEST_F(KeyboardTest, EventsArriveInOrderWithTimeAndSequence) {
    keyboard_->QueueKey(0x1E, true);
    clock_.Advance(5);
    keyboard_->QueueKey(0x1E, false);
    keyboard_->QueueKey(0xC8, true);
    std::vector<KeyEvent> events;
    ASSERT_EQ(Read(&events), platform::kOk);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].code, 0x1Eu);
    // Only the pressed bit is checked; a test for an exact value of data would tie down its other
    // bits too.
    EXPECT_EQ(events[0].data & platform::kKeyPressedBit, platform::kKeyPressedBit);
    EXPECT_EQ(events[0].time, 500u);
    EXPECT_EQ(events[1].data & platform::kKeyPressedBit, 0u);
    EXPECT_EQ(events[1].time, 505u);
    EXPECT_EQ(events[2].code, 0xC8u);
    // Only the step from one event to the next is checked, not the number the first one gets. The
    // last two events share the time 505, so the sequence is what orders them.
    EXPECT_EQ(events[1].sequence, events[0].sequence + 1);
    EXPECT_EQ(events[2].sequence, events[1].sequence + 1);
    // Reading takes the events out, and an empty buffer is no error: the result is kOk with a
    // count of 0.
    EXPECT_EQ(Read(&events), platform::kOk);
    EXPECT_TRUE(events.empty());
}

TEST_F(KeyboardTest, AReadTakesAtMostWhatItHasRoomFor) {
    // Queues the codes 0x10 to 0x14. A read with room for three ends at 0x12, and the next one
    // goes on at 0x13, so what did not fit is kept and is not an overflow.
    for (int i = 0; i < 5; ++i) {
        keyboard_->QueueKey(static_cast<uint8_t>(0x10 + i), true);
    }
    std::vector<KeyEvent> events;
    ASSERT_EQ(Read(&events, 3), platform::kOk);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2].code, 0x12u);
    ASSERT_EQ(Read(&events), platform::kOk);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].code, 0x13u);
}

TEST_F(KeyboardTest, FiftyEventsFitAndTheFiftyFirstReportsOverflow) {
    for (int i = 0; i < 50; ++i) {
        keyboard_->QueueKey(0x39, i % 2 == 0);
    }
    std::vector<KeyEvent> events;
    // Also empties the buffer, so that the 51 events below start from none and exceed it by
    // exactly one.
    ASSERT_EQ(Read(&events), platform::kOk);
    EXPECT_EQ(events.size(), 50u);

    for (int i = 0; i < 51; ++i) {
        keyboard_->QueueKey(0x39, i % 2 == 0);
    }
    // An overflow still hands over the 50 events that fitted; a caller that drops them on this
    // result loses keys.
    ASSERT_EQ(Read(&events), platform::kBufferOverflow);
    EXPECT_EQ(events.size(), 50u);
    keyboard_->QueueKey(0x02, true);
    // The overflow is told once: the next read is kOk again and gives only the key queued since.
    ASSERT_EQ(Read(&events), platform::kOk);
    ASSERT_EQ(events.size(), 1u);
}

TEST_F(KeyboardTest, FocusLossReportsInputLostOnceUntilAcquiredAgain) {
    keyboard_->QueueKey(0x1E, true);
    keyboard_->LoseInput();
    keyboard_->QueueKey(0x1F, true);  // typed while the window had no focus
    std::vector<KeyEvent> events;
    // The first read after the loss tells of it and gives neither the key queued before it nor the
    // one after. Later reads say kNotAcquired until Acquire() is called.
    EXPECT_EQ(Read(&events), platform::kInputLost);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Read(&events), platform::kNotAcquired);
    ASSERT_EQ(keyboard_->Acquire(), platform::kOk);
    EXPECT_EQ(Read(&events), platform::kOk);
    EXPECT_TRUE(events.empty());
    // The key was never released here, yet it must not count as held: its release may have gone to
    // another window.
    EXPECT_FALSE(keyboard_->IsDown(0x1E));
}

TEST_F(KeyboardTest, ShiftStateFollowsEitherShiftKey) {
    EXPECT_FALSE(platform::ShiftDown());
    keyboard_->QueueKey(platform::kScanLeftShift, true);
    EXPECT_TRUE(platform::ShiftDown());
    // Both keys are down for a moment, then only the right one. A single flag cleared by any
    // release would be wrong at the next check. No event is read in this test, so the state
    // follows the queueing and not the reads.
    keyboard_->QueueKey(platform::kScanRightShift, true);
    keyboard_->QueueKey(platform::kScanLeftShift, false);
    EXPECT_TRUE(platform::ShiftDown());
    keyboard_->QueueKey(platform::kScanRightShift, false);
    EXPECT_FALSE(platform::ShiftDown());
}

TEST_F(KeyboardTest, CapsLockStateCanBeSet) {
    platform::SetCapsLockState(true);
    EXPECT_TRUE(platform::CapsLockOn());
    // Leaves Caps Lock off for the tests that run after this one.
    platform::SetCapsLockState(false);
    EXPECT_FALSE(platform::CapsLockOn());
}

// An Alt key's change waits kAltChordMs: the Enter of Alt+Enter may follow, and then the
// Alt is the switch's (as its Enter is), and the game reads neither. Alone it is a key as
// any other, read that much later with its times as they were.
TEST_F(KeyboardTest, AnAltWaitsForAnEnterThatMayFollowAndIsOtherwiseAKey) {
    using platform::kAltChordMs;
    using platform::kScanLeftAlt;
    using platform::kScanRightAlt;
    constexpr uint8_t kX = 0x2D;
    struct Step {
        enum What { kPress, kRelease, kButtonPress, kChord, kLoseInput, kReacquire } what;
        // Stays 0 in the steps that concern no single key.
        uint8_t code;
        uint32_t after;  // ms after the step before
    };
    // A case is a list of steps and then a list of reads. Each read's wait counts from the read
    // before it, and its text lists the events found: "+38@500" is a press of code 0x38 at time
    // 500, "-" marks a release, "" means no event and "lost" stands for kInputLost.
    struct Case {
        const char* name;
        std::vector<Step> steps;
        // What a read then finds, and when it finds it, after the last step.
        std::vector<std::pair<uint32_t, std::string>> reads;
    };
    // In the tap, the press at 500 is due at 500 + t and the release at 550 at 550 + t. The reads
    // come at 550, 499 + t, 500 + t and 550 + t, so they find nothing, nothing, the press and the
    // release: each change waits from its own time.
    const uint32_t t = kAltChordMs;
    // In the fifth case the chord comes at 600 + t, when the Alt's wait is over, so the Alt stays
    // a key and its release is delivered too. That release falls at 650 + t and is expected at
    // 850, which holds only while kAltChordMs is 200. In the last case the chord must not swallow
    // the new press at 1510.
    const Case cases[] = {
        {"a tap",
         {{Step::kPress, kScanLeftAlt, 0}, {Step::kRelease, kScanLeftAlt, 50}},
         {{0, ""}, {t - 51, ""}, {1, "+38@500"}, {50, "-38@550"}}},
        {"held", {{Step::kPress, kScanRightAlt, 0}}, {{t - 1, ""}, {1, "+B8@500"}}},
        {"another key after it lets it through",
         {{Step::kPress, kScanLeftAlt, 0}, {Step::kPress, kX, 30}},
         {{0, "+38@500 +2D@530"}}},
        {"Alt+Enter",
         {{Step::kPress, kScanLeftAlt, 0},
          {Step::kChord, 0, 40},
          {Step::kRelease, kScanLeftAlt, 40},
          {Step::kPress, kX, 10}},
         {{0, "+2D@590"}, {t * 5, ""}}},
        {"Alt+Enter once the Alt was read",
         {{Step::kPress, kScanLeftAlt, 0},
          {Step::kChord, 0, t + 100},
          {Step::kRelease, kScanLeftAlt, 50}},
         {{0, "+38@500"}, {t, "-38@850"}}},
        {"a gamepad's button for Alt", {{Step::kButtonPress, kScanLeftAlt, 0}}, {{0, "+38@500"}}},
        {"the focus lost",
         {{Step::kPress, kScanLeftAlt, 0}, {Step::kLoseInput, 0, 10}},
         {{t * 2, "lost"}, {0, ""}}},
        {"a chord's Alt released unseen, then pressed again",
         {{Step::kPress, kScanLeftAlt, 0},
          {Step::kChord, 0, 10},
          {Step::kLoseInput, 0, 0},
          {Step::kReacquire, 0, 0},
          {Step::kPress, kScanLeftAlt, 1000},
          {Step::kRelease, kScanLeftAlt, 10}},
         {{0, ""}, {t, "+38@1510 -38@1520"}}},
    };
    for (const Case& c : cases) {
        SetUp();
        // The case before has moved the clock on, and the expected times all count from 500.
        clock_.Set(500);
        for (const Step& step : c.steps) {
            clock_.Advance(step.after);
            switch (step.what) {
                case Step::kPress:
                case Step::kRelease:
                    keyboard_->QueueKey(step.code, step.what == Step::kPress);
                    break;
                // Goes in by a call of its own because a button for Alt does not wait: no Enter of
                // a chord can follow it.
                case Step::kButtonPress:
                    keyboard_->QueueButtonKey(step.code, true);
                    break;
                case Step::kChord:
                    keyboard_->TakeAltChord();
                    break;
                case Step::kLoseInput:
                    keyboard_->LoseInput();
                    break;
                case Step::kReacquire: {
                    std::vector<KeyEvent> lost;
                    // The loss has to be read off first, or the first read of the case would
                    // report it in place of the events.
                    ASSERT_EQ(Read(&lost), platform::kInputLost) << c.name;
                    keyboard_->Acquire();
                    break;
                }
            }
        }
        for (const auto& [after, expected] : c.reads) {
            clock_.Advance(after);
            // Asked before the read, which empties the buffer.
            const bool queued = keyboard_->HasQueued();
            std::vector<KeyEvent> events;
            std::string got;
            if (Read(&events) == platform::kInputLost) {
                got = "lost";
                // Without this the next read would give kNotAcquired; with it, the read shows that
                // the waiting Alt was dropped and does not turn up late.
                keyboard_->Acquire();
            }
            for (const KeyEvent& e : events) {
                // A sign, two hex digits, the @ and at most ten digits for the time make 14
                // characters, so 16 hold them and the closing zero.
                char text[16];
                std::snprintf(text, sizeof text, "%s%02X@%u",
                              (e.data & platform::kKeyPressedBit) ? "+" : "-", e.code, e.time);
                got += (got.empty() ? "" : " ") + std::string(text);
            }
            EXPECT_EQ(got, expected) << c.name << ", " << after << " ms on";
            if (got != "lost") {
                // An Alt that still waits must not count as queued: HasQueued() is true only when
                // a read at that moment gives events.
                EXPECT_EQ(queued, !events.empty()) << c.name << ": HasQueued, " << after;
            }
        }
    }
}

TEST(Keyboard, SetUpStepsFailByTheirSwitches) {
    const platform::Fault faults[] = {
        platform::Fault::kKeyboardCooperativeLevel,
        platform::Fault::kKeyboardDataFormat,
        platform::Fault::kKeyboardBufferSize,
        platform::Fault::kKeyboardAcquire,
    };
    auto input = platform::InputSystem::Create();
    auto keyboard = input->CreateKeyboard();
    EXPECT_EQ(platform::CurrentKeyboard(), keyboard.get());
    // All four are armed before the first call, so each step must use up its own fault and leave
    // the others for the later steps.
    for (platform::Fault fault : faults) {
        platform::ArmFault(fault);
    }
    EXPECT_NE(keyboard->SetCooperativeLevel(), platform::kOk);
    EXPECT_NE(keyboard->SetDataFormat(), platform::kOk);
    EXPECT_NE(keyboard->SetBufferSize(50), platform::kOk);
    EXPECT_NE(keyboard->Acquire(), platform::kOk);
    EXPECT_EQ(keyboard->Acquire(), platform::kOk);  // a switch fires once

    platform::KeyboardCapabilities caps;
    EXPECT_EQ(keyboard->GetCapabilities(&caps), platform::kOk);
    EXPECT_TRUE(caps.attached);
    platform::ArmFault(platform::Fault::kKeyboardDetached);
    // A detached keyboard does not make the call fail; a caller has to look at the attached flag.
    EXPECT_EQ(keyboard->GetCapabilities(&caps), platform::kOk);
    EXPECT_FALSE(caps.attached);
    // Destroying the keyboard has to clear the current one too, or CurrentKeyboard() would hand
    // out a dangling pointer.
    keyboard.reset();
    EXPECT_EQ(platform::CurrentKeyboard(), nullptr);
}

}  // namespace
