/*
 * Drives the window, the display and the event path from outside, first the pure arithmetic and
 * then a live window. The letterbox and FramePacer tests need no window: they feed in sizes and
 * tick values and check the results. The DisplayTest fixture opens the window, creates the
 * display, sets the mode and takes the primary surface, in that order, then empties the event
 * queue. Its tests push SDL events or present a frame and call WaitWindowEvent, which translates
 * events, passes keys to the keyboard and shows a pending frame while it waits.
 */
#include "platform/display.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "platform/env_override.h"
#include "platform/keyboard.h"

namespace {

using platform::WindowEvent;

TEST(Letterbox, KeepsFourToThreeCentred) {
    // The expected rectangle is left, top, right, bottom, with right and bottom one past the
    // picture.
    struct Case {
        int32_t w, h;
        platform::Rect expected;
    };
    // The picture takes the full height or width, whichever fits, and the rest is split evenly.
    // For 1920x1080 the width is 1080 * 4 / 3 = 1440, so left is (1920 - 1440) / 2 = 240 and right
    // is 1680. For 1280x1024 the height is 960, so top is 32 and bottom 992.
    const Case cases[] = {
        {800, 600, {0, 0, 800, 600}},
        {1920, 1080, {240, 0, 1680, 1080}},  // bars left and right
        {1280, 1024, {0, 32, 1280, 992}},    // bars above and below
        {1600, 1200, {0, 0, 1600, 1200}},
    };
    for (const Case& c : cases) {
        platform::Rect r = platform::LetterboxRect(c.w, c.h);
        EXPECT_EQ(r.left, c.expected.left) << c.w << "x" << c.h;
        EXPECT_EQ(r.top, c.expected.top) << c.w << "x" << c.h;
        EXPECT_EQ(r.right, c.expected.right) << c.w << "x" << c.h;
        EXPECT_EQ(r.bottom, c.expected.bottom) << c.w << "x" << c.h;
    }
}

TEST(Letterbox, WindowPositionsMapIntoTheScreenClamped) {
    struct Case {
        int32_t wx, wy, w, h, x, y;
    };
    // The bar's offset is taken off, the rest is scaled to 800x600, rounded down and clamped. In
    // 1920x1080, x 960 gives (960 - 240) * 800 / 1440 = 400, and y 500 gives 500 * 600 / 1080 =
    // 277.8, so 277. In 1280x1024, y 10 lies 22 above the picture and becomes 0.
    const Case cases[] = {
        {0, 0, 800, 600, 0, 0},
        {799, 599, 800, 600, 799, 599},
        {240, 0, 1920, 1080, 0, 0},          // top-left of the picture
        {960, 540, 1920, 1080, 400, 300},    // the middle
        {1679, 1079, 1920, 1080, 799, 599},  // bottom-right pixel
        {100, 500, 1920, 1080, 0, 277},      // in the left bar
        {1900, 500, 1920, 1080, 799, 277},   // in the right bar
        {640, 10, 1280, 1024, 400, 0},       // in the top bar
        {-50, 2000, 800, 600, 0, 599},       // outside the window
    };
    for (const Case& c : cases) {
        // No row expects -1, so an output that was not written fails.
        int32_t x = -1;
        int32_t y = -1;
        platform::WindowToScreen(c.wx, c.wy, c.w, c.h, &x, &y);
        EXPECT_EQ(x, c.x) << c.wx << "," << c.wy << " in " << c.w << "x" << c.h;
        EXPECT_EQ(y, c.y) << c.wx << "," << c.wy << " in " << c.w << "x" << c.h;
    }
}

// A thread that draws every 7 ms presents on the first tick at or after each of the
// display's refreshes: at 60 Hz that is 60 a second, two or three ticks apart.
TEST(FramePacer, PresentsOncePerRefresh) {
    // Two seconds hold 120 refreshes of 16.67 ms. A refresh falls between ticks, and waiting for
    // the next multiple of 7 makes the gaps 14 or 21 ms; the lower bound of 119 leaves room for
    // one refresh at the end of the range.
    platform::FramePacer pacer;
    int due = 0;
    std::vector<uint32_t> at;
    for (uint32_t now = 5000; now < 7000; now += 7) {
        if (pacer.Due(now, 60)) {
            ++due;
            at.push_back(now);
        }
    }
    EXPECT_GE(due, 119);
    EXPECT_LE(due, 120);
    for (size_t i = 1; i < at.size(); ++i) {
        EXPECT_TRUE(at[i] - at[i - 1] == 14 || at[i] - at[i - 1] == 21) << at[i] - at[i - 1];
    }
    // After a pause the next tick is due at once; an unknown rate presents every tick.
    EXPECT_TRUE(pacer.Due(9000, 60));
    // The refresh after 9000 is due near 9017, so 9007 is too early at 60 Hz. The same tick with a
    // rate of 0, meaning unknown, is due.
    EXPECT_FALSE(pacer.Due(9007, 60));
    EXPECT_TRUE(pacer.Due(9007, 0));
    // Ticks every millisecond: exactly one per refresh, 60 in a second.
    platform::FramePacer fine;
    // The count is sensitive to rounding of the period: steps of 16 ms would give 63 presents in
    // these 1000 ticks and steps of 17 ms would give 59. Exactly 60 needs the fraction to be
    // carried along.
    int perSecond = 0;
    for (uint32_t now = 0; now < 1000; ++now) {
        perSecond += fine.Due(now, 60);
    }
    EXPECT_EQ(perSecond, 60);
}

TEST(MainWindow, WithoutAUsableDisplayTheWindowDoesNotOpen) {
    {
        // A driver name SDL does not have, so opening fails even on a machine with a display.
        EnvOverride driver("SDL_VIDEODRIVER", "none");
        EXPECT_FALSE(platform::OpenMainWindow("Tarsolan!"));
    }
    {
        // Nothing asked for and no display: SDL's offscreen or dummy driver must not do.
        EnvOverride driver("SDL_VIDEODRIVER", nullptr);
        // Both variables have to go, since either one could lead SDL to a real display. The
        // overrides end with the block and put the old values back.
        EnvOverride x11("DISPLAY", nullptr);
        EnvOverride wayland("WAYLAND_DISPLAY", nullptr);
        EXPECT_FALSE(platform::OpenMainWindow("Tarsolan!"));
    }
    // Neither failed attempt may leave a window behind that counts as open.
    EXPECT_FALSE(platform::MainWindowOpen());
}

// An open window and display on SDL's dummy driver.
class DisplayTest : public testing::Test {
protected:
    // Each step needs the one before it. If one fails, googletest skips the test body but still
    // runs TearDown, which therefore has to cope with a display that was never created. Drain
    // comes last so that a test's first wait sees its own event and not one from the opening.
    void SetUp() override {
        ASSERT_TRUE(platform::OpenMainWindow("Tarsolan!"));
        display_ = platform::Display::Create();
        ASSERT_NE(display_, nullptr);
        ASSERT_TRUE(display_->SetExclusiveMode());
        ASSERT_TRUE(display_->SetVideoMode(800, 600, 16));
        primary_ = display_->CreatePrimarySurface();
        ASSERT_NE(primary_, nullptr);
        Drain();
    }
    void TearDown() override {
        // The display is destroyed while its window still exists; the window closes after it.
        display_.reset();
        platform::CloseMainWindow();
    }

    // Takes the events the window produced on its own (shown, focus and the like).
    void Drain() {
        WindowEvent e;
        // Ends once 10 ms pass without an event.
        while (platform::WaitWindowEvent(&e, 10)) {
        }
    }

    std::unique_ptr<platform::Display> display_;
    platform::Surface* primary_ = nullptr;
};

TEST_F(DisplayTest, OnlyTheGamesModeIsOffered) {
    // SetUp has already had 800x600 at 16 bits accepted, so these two calls change the size alone
    // and then the depth alone. A refusal leaves the display as the current one.
    EXPECT_FALSE(display_->SetVideoMode(640, 480, 16));
    EXPECT_FALSE(display_->SetVideoMode(800, 600, 32));
    EXPECT_EQ(platform::Display::Current(), display_.get());
}

TEST_F(DisplayTest, PresentCopiesTheBackBufferToThePrimary) {
    auto back = display_->CreateBackBuffer();
    ASSERT_NE(back, nullptr);
    back->Fill(0xF800);
    // The last pixel of the last row, index 479999. With the first pixel it marks both ends of the
    // picture, so a copy that stops early or shifts the rows is noticed.
    back->MutablePixels()[800 * 599 + 799] = 0x001F;
    ASSERT_EQ(display_->Present(*back), platform::kOk);
    std::vector<uint16_t> screen(800 * 600);
    display_->ReadPrimary(screen.data());
    EXPECT_EQ(screen[0], 0xF800);
    EXPECT_EQ(screen[800 * 599 + 799], 0x001F);
    // The main thread shows it while it waits for events, once.
    uint32_t shown = display_->FramesShown();
    WindowEvent e;
    // Showing happens inside WaitWindowEvent, so the loop keeps calling it until the count moves,
    // for at most 20 waits of 10 ms. The check after it asks for exactly one more frame.
    for (int i = 0; i < 20 && display_->FramesShown() == shown; ++i) {
        platform::WaitWindowEvent(&e, 10);
    }
    EXPECT_EQ(display_->FramesShown(), shown + 1);
    // The frame has been shown and none is pending, which the call reports as -1.
    EXPECT_EQ(display_->ShowPendingFrame(), -1);

    primary_->MarkLost();
    EXPECT_EQ(display_->Present(*back), platform::kSurfaceLost);
}

TEST_F(DisplayTest, AnotherThreadWakesTheWait) {
    // The thread may run before the wait begins or during it. Both must work, so a wake that comes
    // early has to stay queued.
    std::thread waker([] { platform::WakeMainThread(); });
    WindowEvent e;
    bool got = platform::WaitWindowEvent(&e, 2000);
    // Joined before the assertion: a failing ASSERT returns from the test, and destroying a thread
    // that is still joinable ends the whole program.
    waker.join();
    ASSERT_TRUE(got);
    EXPECT_EQ(e.type, WindowEvent::Type::kWake);
}

TEST_F(DisplayTest, TheWaitEndsWhenTheTimeIsUp) {
    WindowEvent e;
    uint32_t start = SDL_GetTicks();
    EXPECT_FALSE(platform::WaitWindowEvent(&e, 7));
    // One millisecond of slack is allowed against the 7 asked for.
    EXPECT_GE(SDL_GetTicks() - start, 6u);
}

TEST_F(DisplayTest, WindowEventsReachTheWindowProcedure) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 400;
    motion.motion.y = 300;
    SDL_PushEvent(&motion);
    SDL_Event right{};
    right.type = SDL_MOUSEBUTTONDOWN;
    right.button.button = SDL_BUTTON_RIGHT;
    SDL_PushEvent(&right);
    // Starts as a copy of the right press, whose position is 0,0, and gets its own button and
    // position. Those coordinates are what tell the two presses apart below, since both would
    // arrive as a button going down.
    SDL_Event left = right;
    left.button.button = SDL_BUTTON_LEFT;
    left.button.x = 10;
    left.button.y = 20;
    SDL_PushEvent(&left);

    WindowEvent e;
    ASSERT_TRUE(platform::WaitWindowEvent(&e, 100));
    EXPECT_EQ(e.type, WindowEvent::Type::kClose);
    ASSERT_TRUE(platform::WaitWindowEvent(&e, 100));
    EXPECT_EQ(e.type, WindowEvent::Type::kMouseMove);
    ASSERT_TRUE(platform::WaitWindowEvent(&e, 100));  // the right button is not seen
    EXPECT_EQ(e.type, WindowEvent::Type::kMouseButton);
    EXPECT_TRUE(e.down);
    int32_t w = 0;
    int32_t h = 0;
    // The expected position is computed from the window's real size, so the test does not depend
    // on how large the window opened.
    platform::MainWindowSize(&w, &h);
    int32_t x = 0;
    int32_t y = 0;
    platform::WindowToScreen(10, 20, w, h, &x, &y);
    EXPECT_EQ(e.x, x);
    EXPECT_EQ(e.y, y);
}

TEST_F(DisplayTest, KeysGoToTheKeyboardWithoutRepeats) {
    auto input = platform::InputSystem::Create();
    auto keyboard = input->CreateKeyboard();
    keyboard->SetBufferSize(50);
    // The buffer is sized and the keyboard acquired before any key is pushed, so that there is
    // somewhere for the events to go.
    keyboard->Acquire();
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.state = SDL_PRESSED;
    down.key.keysym.scancode = SDL_SCANCODE_UP;
    SDL_PushEvent(&down);
    SDL_Event repeat = down;
    repeat.key.repeat = 1;
    SDL_PushEvent(&repeat);
    SDL_Event up = down;
    up.type = SDL_KEYUP;
    up.key.state = SDL_RELEASED;
    SDL_PushEvent(&up);
    WindowEvent e;
    // The wait must run although it returns false: it is what takes the keys off SDL's queue and
    // hands them to the keyboard.
    EXPECT_FALSE(platform::WaitWindowEvent(&e, 20));  // keys are not window events

    platform::KeyEvent events[50];
    // Goes in as the room in the array and comes back as the number of events stored: three were
    // pushed, and the repeat is dropped.
    uint32_t count = 50;
    ASSERT_EQ(keyboard->GetDeviceData(events, &count), platform::kOk);
    ASSERT_EQ(count, 2u);
    // The keyboard reports its own key code, 0xC8, and not SDL's scancode for the same key, which
    // is 82.
    EXPECT_EQ(events[0].code, 0xC8u);
    EXPECT_EQ(events[0].data, platform::kKeyPressedBit);
    EXPECT_EQ(events[1].data, 0u);
}

TEST_F(DisplayTest, LosingTheFocusLosesTheKeyboardsInput) {
    auto input = platform::InputSystem::Create();
    auto keyboard = input->CreateKeyboard();
    keyboard->SetBufferSize(50);
    keyboard->Acquire();
    // A key is already waiting when the focus goes, and the read below must still answer
    // kInputLost instead of delivering it.
    keyboard->QueueKey(0x1E, true);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&focus);
    WindowEvent e;
    ASSERT_TRUE(platform::WaitWindowEvent(&e, 100));
    EXPECT_EQ(e.type, WindowEvent::Type::kActivate);
    platform::KeyEvent events[50];
    uint32_t count = 50;
    EXPECT_EQ(keyboard->GetDeviceData(events, &count), platform::kInputLost);

    // A minimise arrives as the same kActivate event, told apart by the minimized flag.
    SDL_Event minimized = focus;
    minimized.window.event = SDL_WINDOWEVENT_MINIMIZED;
    SDL_PushEvent(&minimized);
    ASSERT_TRUE(platform::WaitWindowEvent(&e, 100));
    EXPECT_EQ(e.type, WindowEvent::Type::kActivate);
    EXPECT_TRUE(e.minimized);
}

// The window counts as active (drawn into) from its opening until it is minimised, and
// again once it is restored or shown; losing the focus alone leaves it drawn.
TEST_F(DisplayTest, TheWindowIsActiveUnlessMinimised) {
    EXPECT_TRUE(platform::WindowActive()) << "a new window shows";
    struct Case {
        SDL_WindowEventID event;
        bool active;
    };
    // The rows run against one window and build on each other. Each minimise makes the window
    // inactive first, so the event after it has to bring it back by itself. The last row begins
    // active and must stay so.
    const Case cases[] = {
        {SDL_WINDOWEVENT_MINIMIZED, false}, {SDL_WINDOWEVENT_RESTORED, true},
        {SDL_WINDOWEVENT_MINIMIZED, false}, {SDL_WINDOWEVENT_FOCUS_GAINED, true},
        {SDL_WINDOWEVENT_MINIMIZED, false}, {SDL_WINDOWEVENT_SHOWN, true},
        {SDL_WINDOWEVENT_FOCUS_LOST, true},
    };
    for (const Case& c : cases) {
        SDL_Event change{};
        change.type = SDL_WINDOWEVENT;
        change.window.event = c.event;
        SDL_PushEvent(&change);
        WindowEvent e;
        ASSERT_TRUE(platform::WaitWindowEvent(&e, 100));
        EXPECT_EQ(e.type, WindowEvent::Type::kActivate) << int{c.event};
        EXPECT_EQ(platform::WindowActive(), c.active) << int{c.event};
    }
}

}  // namespace
