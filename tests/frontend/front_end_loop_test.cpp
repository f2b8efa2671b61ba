/*
 * Checks how a pass of the front end's loop paces itself, chooses the screens it draws, reads the
 * keyboard and clears the back buffer. Each test sets the global game records, moves a shared time
 * on by hand and calls FrontEndPass with it; a draw callback that counts or reads a pixel shows
 * what the pass did. The fixture has already drawn one frame at the current time, so a test must
 * add at least 7 ms before it can expect another.
 */
#include <gtest/gtest.h>

#include <memory>

#include "frontend/front_end_thread.h"
#include "game/flow.h"
#include "game/records.h"
#include "game/shell_flags.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/surface.h"
#include "render/display_surfaces.h"

namespace {

int framesDrawn = 0;
uint16_t pixelSeen = 0;
void CountFrame() {
    ++framesDrawn;
}
void LookAtTheMiddle() {
    // Row 300, column 400, with 800 pixels to a row. The lowest bit is set to tell a black pixel
    // from a draw that never ran: black gives 1, white stays 0xFFFF, and 0 means the callback was
    // not called.
    pixelSeen = backBuffer->Pixels()[300 * 800 + 400] | 1;
}

class FrontEndLoopTest : public testing::Test {
protected:
    void SetUp() override {
        platform::SetWindowActive(true);
        surface = platform::Surface::Create(800, 600);
        backBuffer = surface.get();
        ShellFlags = ShellFlagsRecord{};
        LevelState = LevelStateRecord{};
        Game.screen = Screen::kMainMenu;
        FrontEndScreens screens;
        screens.draw = CountFrame;
        SetFrontEndScreens(screens);
        input = platform::InputSystem::Create();
        keyboard = input->CreateKeyboard();
        keyboard->SetBufferSize(platform::kKeyboardBufferEvents);
        keyboard->Acquire();
        now += 1000;  // well past any frame of an earlier test
        // This pass uses up the frame that is due, so the 7 ms wait in each test counts from
        // `now`; its draw is then taken off the counter.
        ASSERT_TRUE(FrontEndPass(now));
        framesDrawn = 0;
    }
    void TearDown() override {
        SetFrontEndScreens({});
        // The surface goes with the fixture, so the global must not keep pointing at it.
        backBuffer = nullptr;
        platform::SetWindowActive(true);
    }

    // Shared by the tests rather than set afresh, since the loop remembers its last frame from one
    // test to the next and time must not run backwards.
    static inline uint32_t now = 100000;
    std::unique_ptr<platform::Surface> surface;
    std::unique_ptr<platform::InputSystem> input;
    std::unique_ptr<platform::Keyboard> keyboard;
};

TEST_F(FrontEndLoopTest, DrawsOnlyTheScreensThatAreItsOwn) {
    using enum Screen;
    struct Case {
        Screen screen;
        int paused;
        bool owns;
    };
    // Pausing matters for kPlaying, which belongs to the front end only while paused; kGameOver
    // stays outside it either way.
    const Case cases[] = {{kMainMenu, 0, true},    {kPlaying, 0, false},  {kPlaying, 1, true},
                          {kCustomLevel, 0, true}, {kHelp, 0, true},      {kHighScores, 0, true},
                          {kCredits, 0, true},     {kGameOver, 0, false}, {kGameOver, 1, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(FrontEndOwnsScreen(c.screen, c.paused), c.owns)
            << static_cast<int>(c.screen) << "/" << c.paused;
        Game.screen = c.screen;
        LevelState.paused = c.paused;
        framesDrawn = 0;
        now += 7;
        FrontEndPass(now);
        EXPECT_EQ(framesDrawn, c.owns ? 1 : 0) << static_cast<int>(c.screen) << "/" << c.paused;
    }
}

TEST_F(FrontEndLoopTest, AtMostOneFrameEverySevenMilliseconds) {
    // The refused pass must not restart the wait: the next one, 1 ms later, draws because 7 ms
    // have gone since the last drawn frame.
    EXPECT_FALSE(FrontEndPass(now + 6));
    EXPECT_EQ(framesDrawn, 0);
    EXPECT_TRUE(FrontEndPass(now + 7));
    EXPECT_EQ(framesDrawn, 1);
}

TEST_F(FrontEndLoopTest, ParksWhileALevelIsSetUpAndReadsNothing) {
    ShellFlags.levelLoading = 1;
    keyboard->QueueKey(0x1E, true);
    now += 7;
    FrontEndPass(now);
    EXPECT_EQ(ShellFlags.frontEndParked, 1);
    EXPECT_EQ(framesDrawn, 0);
    EXPECT_EQ(ShellFlags.keyPressed, 0) << "the key waits in the buffer";
    ShellFlags.levelLoading = 0;
    now += 7;
    FrontEndPass(now);
    EXPECT_EQ(ShellFlags.frontEndParked, 0);
    EXPECT_EQ(ShellFlags.keyPressed, 1);
    EXPECT_EQ(framesDrawn, 1);
}

TEST_F(FrontEndLoopTest, MinimisedReadsTheKeyboardButDrawsNothing) {
    platform::SetWindowActive(false);
    keyboard->QueueKey(0x1E, true);
    now += 7;
    FrontEndPass(now);
    EXPECT_EQ(ShellFlags.keyPressed, 1);
    EXPECT_EQ(framesDrawn, 0);
}

// Esc may open the quit dialog over the main menu while a click there is switching to
// another screen: a frame drawn before the switch is over closes it; at any other moment a
// frame leaves it open.
TEST_F(FrontEndLoopTest, AFrameDrawnAsTheMainMenuSwitchesAwayClosesTheQuitDialog) {
    struct Case {
        bool duringTheSwitch;
        int32_t shownAfter;
    };
    for (const Case& c : {Case{true, 0}, Case{false, 1}}) {
        OpenDialog(Dialog::kQuitGame, Screen::kMainMenu);
        ASSERT_EQ(quitGameDialogShown, 1);
        if (c.duringTheSwitch) {
            // The pass runs inside the callback, so its frame falls in the middle of the switch;
            // `now` is static, so the lambda needs no capture.
            SwitchFromMainMenu([] { FrontEndPass(now += 7); });
        } else {
            FrontEndPass(now += 7);
        }
        EXPECT_EQ(framesDrawn, 1) << c.duringTheSwitch;
        EXPECT_EQ(quitGameDialogShown, c.shownAfter) << c.duringTheSwitch;
        CloseEveryDialog();
        framesDrawn = 0;
    }
}

TEST_F(FrontEndLoopTest, EachFrameStartsOnABlackScreen) {
    // White, so that a pass without the clear would leave 0xFFFF in pixelSeen instead of 1.
    surface->Fill(0xFFFF);
    FrontEndScreens screens;
    screens.draw = LookAtTheMiddle;
    SetFrontEndScreens(screens);
    pixelSeen = 0;
    now += 7;
    FrontEndPass(now);
    EXPECT_EQ(pixelSeen, 1) << "cleared to black before the screen draws";
}

// A screen whose first draw covers the whole frame is drawn on what was there: the clear
// would be hidden anyway.
TEST_F(FrontEndLoopTest, AScreenThatCoversTheFrameIsDrawnWithoutTheClear) {
    surface->Fill(0xFFFF);
    FrontEndScreens screens;
    screens.draw = LookAtTheMiddle;
    screens.coversFrame = [] { return true; };
    SetFrontEndScreens(screens);
    pixelSeen = 0;
    now += 7;
    FrontEndPass(now);
    EXPECT_EQ(pixelSeen, 0xFFFF);
}

}  // namespace
