/*
 * Drives the keyboard reader with queued key events and checks what comes out: characters, cheat
 * codes, the game's key flags, the handling of Esc, and the calls to widgets that take keys. A
 * test queues presses and releases on the fixture's keyboard, usually lets ReadKeyboard work
 * through them, and then looks at the global records or at the calls a recording widget wrote
 * down. Time comes from a manual clock, so the amounts by which a pause moves the level's times
 * come out exact.
 */
#include "frontend/keyboard_input.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frontend/front_end_thread.h"
#include "game/flow.h"
#include "game/records.h"
#include "game/shell_flags.h"
#include "persist/options_file.h"
#include "platform/clock.h"
#include "platform/keyboard.h"

namespace {

using platform::kScanEscape;

// Scan codes used below.
constexpr uint8_t kScanA = 0x1E, kScanS = 0x1F, kScan1 = 0x02, kScanMinus = 0x0C,
                  kScanBracket = 0x1A, kScanKeypad7 = 0x47, kScanF1 = 0x3B, kScanSpace = 0x39,
                  kScanQ = 0x10;

// Records every key call a key-taking widget gets; it has no picture and hears no mouse.
class RecordingWidget : public GUIKeyComponent {
public:
    // Each call becomes a text such as "down 97", so one comparison of the list checks kind, code
    // and order together.
    void KeyDown(int32_t code) override { calls.push_back("down " + std::to_string(code)); }
    void KeyUp(int32_t code) override { calls.push_back("up " + std::to_string(code)); }
    void ReleaseKey() override { calls.push_back("release"); }
    std::vector<std::string> calls;

    void Draw() override {}
    void DrawAt(float, float) override {}
    void SetPosition(float, float) override {}
    float GetX() const override { return 0; }
    float GetY() const override { return 0; }
    void SetVisible(int32_t) override {}
    void SetEnabled(int32_t) override {}
    void MouseDown() override {}
    void MouseUp() override {}
    void SetParent(GUIPanel*, int32_t) override {}
};

// Starts each test with a fresh device, default bindings, reset records and the main menu without
// dialogs. What the set-up itself makes the widget hear is thrown away, so `calls` holds only what
// the test's own keys cause.
class KeyboardInputTest : public testing::Test {
protected:
    void SetUp() override {
        input = platform::InputSystem::Create();
        keyboard = input->CreateKeyboard();
        keyboard->SetBufferSize(platform::kKeyboardBufferEvents);
        keyboard->Acquire();
        platform::SetCapsLockState(false);
        // Takes over the Caps Lock state set just above, so the order of the two calls counts.
        InitCapsLockState();
        ResetKeyboardReader();
        SetDefaultOptions();
        Keys = KeysRecord{};
        Cheats = CheatsRecord{};
        ShellFlags = ShellFlagsRecord{};
        LevelState = LevelStateRecord{};
        Game.screen = Screen::kMainMenu;
        Ship.energy = 100;
        CloseEveryDialog();
        helpPage = 2;
        keyWidgets = {&widget};
        ReleaseWidgetKeys();
        ReadKeyboard();
        widget.calls.clear();
    }
    // The global list holds a pointer to a member of the fixture, so it is emptied before the
    // widget goes.
    void TearDown() override { keyWidgets.clear(); }

    // Queues the whole list before a single read, so a press and its release can land in the same
    // read. The list must fit the device's buffer, or the read overflows and processes none of it.
    void Type(std::initializer_list<std::pair<uint8_t, bool>> keys) {
        for (auto [code, pressed] : keys) {
            keyboard->QueueKey(code, pressed);
        }
        ReadKeyboard();
    }
    void Tap(uint8_t code) { Type({{code, true}, {code, false}}); }
    void TypeWord(const char* word) {
        for (const char* c = word; *c; ++c) {
            Tap(ScanOf(*c));
        }
    }
    // Takes the letters of a row as consecutive codes from the row's start: 'm' is at index 6 of
    // the third row, so 0x2C + 6 = 0x32. A character in none of the rows, such as a capital, gives
    // 0.
    static uint8_t ScanOf(char letter) {
        const char* rows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
        const uint8_t starts[] = {0x10, 0x1E, 0x2C};
        for (int r = 0; r < 3; ++r) {
            for (int i = 0; rows[r][i]; ++i) {
                if (rows[r][i] == letter)
                    return static_cast<uint8_t>(starts[r] + i);
            }
        }
        return 0;
    }

    platform::ManualClock clock{5000};
    std::unique_ptr<platform::InputSystem> input;
    std::unique_ptr<platform::Keyboard> keyboard;
    RecordingWidget widget;
};

TEST_F(KeyboardInputTest, CharactersFollowShiftAndCapsLock) {
    struct Case {
        bool shift, caps;
        int scan, expected;
    };
    // Shift and Caps Lock cancel out for letters, while Caps Lock leaves digits and signs alone:
    // with both on, A gives 'a' but 1 gives '!'. The keypad's 7 ignores shift, and a key without a
    // character gives -1.
    const Case cases[] = {
        {false, false, kScanA, 'a'},      {true, false, kScanA, 'A'},
        {false, true, kScanA, 'A'},       {true, true, kScanA, 'a'},
        {false, true, kScan1, '1'},       {true, true, kScan1, '!'},
        {true, false, kScanMinus, '_'},   {false, true, kScanBracket, '['},
        {true, false, kScanBracket, '{'}, {true, false, kScanKeypad7, '7'},
        {false, false, kScanSpace, ' '},  {true, false, 0x37, '*'},
        {false, false, 0xB5, '/'},        {false, false, kScanEscape, -1},
        {false, false, kScanF1, -1},      {false, false, 0x1C, -1},
        {false, false, 0x54, -1},         {false, false, 0, -1},
        {false, false, 0xC8, -1},         {true, false, 0x29, '~'},
        {true, false, 0x28, '"'},         {true, false, 0x2B, '|'},
    };
    for (const Case& c : cases) {
        // Queues a release when the case has no shift, so the shift of the row before does not
        // linger. No ReadKeyboard follows; ScanCodeToChar has to see the key's state without it.
        keyboard->QueueKey(platform::kScanLeftShift, c.shift);
        platform::SetCapsLockState(c.caps);
        InitCapsLockState();
        EXPECT_EQ(ScanCodeToChar(c.scan), c.expected)
            << "scan " << c.scan << " shift " << c.shift << " caps " << c.caps;
    }
}

TEST_F(KeyboardInputTest, CapsLockKeyTogglesTheState) {
    Tap(platform::kScanCapsLock);
    EXPECT_TRUE(CapsLockState());
    EXPECT_EQ(ScanCodeToChar(kScanA), 'A');
    Tap(platform::kScanCapsLock);
    EXPECT_FALSE(CapsLockState());
}

TEST_F(KeyboardInputTest, CheatCodesOnTheMainMenu) {
    struct Case {
        const char* typed;
        bool caps;
        Screen screen;
        int noDamage, allPowerups, altSprites;
    };
    // The whole buffer has to equal a code when Enter comes, so "xmurkel" sets nothing though it
    // ends in one.
    const Case cases[] = {
        {"quartzbolt", false, Screen::kMainMenu, 1, 0, 0},
        {"murkel", false, Screen::kMainMenu, 0, 1, 0},
        {"dorfwick", false, Screen::kMainMenu, 0, 0, 1},
        {"quartzbolt", true, Screen::kMainMenu, 0, 0, 0},  // upper-case letters do not match
        {"murkel", false, Screen::kPlaying, 0, 0, 0},      // only on the main menu
        {"xmurkel", false, Screen::kMainMenu, 0, 0, 0},
        // Eleven letters: the eleventh empties the buffer and is dropped; "murkel" follows.
        {"abcdefghijkmurkel", false, Screen::kMainMenu, 0, 1, 0},
    };
    for (const Case& c : cases) {
        Cheats = CheatsRecord{};
        Game.screen = c.screen;
        platform::SetCapsLockState(c.caps);
        InitCapsLockState();
        TypeWord(c.typed);
        Tap(platform::kScanEnter);
        EXPECT_EQ(Cheats.noDamage, c.noDamage) << c.typed;
        EXPECT_EQ(Cheats.allPowerups, c.allPowerups) << c.typed;
        EXPECT_EQ(Cheats.altSprites, c.altSprites) << c.typed;
        EXPECT_STREQ(CheatBuffer(), "") << "emptied by Enter";
    }
}

TEST_F(KeyboardInputTest, ElevenLettersLeaveOnlyWhatCameAfter) {
    // The letters a to j fill the buffer's ten places; k empties it and is lost, so x and y are
    // the first letters kept.
    TypeWord("abcdefghijkxy");
    EXPECT_STREQ(CheatBuffer(), "xy");
}

TEST_F(KeyboardInputTest, GameKeysFollowTheBindings) {
    Options.keyLeft = kScanQ;
    Type({{kScanQ, true}, {platform::kScanUp, true}, {kScanA, true}});
    EXPECT_EQ(Keys.left, 1);
    EXPECT_EQ(Keys.booster, 1);
    EXPECT_EQ(Keys.powerup, 1);
    EXPECT_EQ(Keys.right, 0);
    // A is still held, so powerup must stay 1 while the other two drop.
    Type({{kScanQ, false}, {platform::kScanUp, false}});
    EXPECT_EQ(Keys.left, 0);
    EXPECT_EQ(Keys.booster, 0);
    EXPECT_EQ(Keys.powerup, 1);
}

TEST_F(KeyboardInputTest, PressAndReleaseInOneReadBothTakeEffect) {
    Type({{platform::kScanRight, true}, {platform::kScanRight, false}});
    EXPECT_EQ(Keys.right, 0);
    EXPECT_EQ(ShellFlags.keyPressed, 0);
    // The flags end where they began, so the widget's calls are what proves that the press was
    // handled. Right arrives there as code 1, the same as Down in the widget test below.
    EXPECT_EQ(widget.calls, (std::vector<std::string>{"down 1", "up 1"}));
}

TEST_F(KeyboardInputTest, ShieldKeyNeedsEnergyWhenPressed) {
    Ship.energy = 0;
    Type({{kScanS, true}});
    EXPECT_EQ(Keys.shield, 0);
    Ship.energy = 50;
    // No new event is queued: energy coming back must not raise the shield by itself, because it
    // is the press that counts.
    ReadKeyboard();
    EXPECT_EQ(Keys.shield, 0) << "still held, but not pressed again";
    Type({{kScanS, false}, {kScanS, true}});
    EXPECT_EQ(Keys.shield, 1);
}

TEST_F(KeyboardInputTest, BoosterIsNotTakenWhilePaused) {
    LevelState.paused = 1;
    Type({{platform::kScanUp, true}});
    EXPECT_EQ(Keys.booster, 0);
}

// The dialog on top, or -1.
int OpenDialogIndex() {
    Dialog top = Dialog::kName;
    return TopDialog(&top) ? static_cast<int>(top) : -1;
}

TEST_F(KeyboardInputTest, EscapeByScreen) {
    using enum Screen;
    constexpr int kNone = -1;
    constexpr int kName = static_cast<int>(Dialog::kName);
    constexpr int kInternet = static_cast<int>(Dialog::kInternet);
    constexpr int kQuitToMenu = static_cast<int>(Dialog::kQuitToMenu);
    constexpr int kQuitGame = static_cast<int>(Dialog::kQuitGame);
    // Each row is one press of Esc: the state set before it, then what must hold after it. An open
    // dialog takes the key first, so in the paused game it closes while `paused` stays 1, and on
    // the high scores the screen stays. On a briefing, a result screen or the credits, Esc counts
    // as any other key and sets keyPressed instead.
    struct Case {
        const char* name;
        Screen screen;
        int dialog;  // open before
        int levelRequested, gameThreadIdle, resultsShown, pauseAllowed, paused;
        // what follows
        int dialogAfter;
        Screen screenAfter;
        int helpPageAfter, keyPressed, pausedAfter;
    };
    // clang-format off
    const Case cases[] = {
        {"menu opens the quit dialog", kMainMenu, kNone, 0, 1, 0, 0, 0, kQuitGame, kMainMenu, 2, 0, 0},
        {"menu closes the quit dialog", kMainMenu, kQuitGame, 0, 1, 0, 0, 0, kNone, kMainMenu, 2, 0, 0},
        {"menu closes the name dialog", kMainMenu, kName, 0, 1, 0, 0, 0, kNone, kMainMenu, 2, 0, 0},
        {"play pauses", kPlaying, kNone, 0, 0, 0, 1, 0, kNone, kPlaying, 2, 0, 1},
        {"play resumes", kPlaying, kNone, 0, 0, 0, 1, 1, kNone, kPlaying, 2, 0, 0},
        {"pause closes its quit-to-menu dialog only", kPlaying, kQuitToMenu, 0, 0, 0, 1, 1, kNone, kPlaying, 2, 0, 1},
        {"pause closes its quit dialog only", kPlaying, kQuitGame, 0, 0, 0, 1, 1, kNone, kPlaying, 2, 0, 1},
        {"play before the set-up ends", kPlaying, kNone, 0, 0, 0, 0, 0, kNone, kPlaying, 2, 0, 0},
        {"briefing takes it as a key", kPlaying, kNone, 1, 1, 0, 0, 0, kNone, kPlaying, 2, 1, 0},
        {"result screen takes it as a key", kPlaying, kNone, 0, 0, 1, 1, 0, kNone, kPlaying, 2, 1, 0},
        {"custom screen", kCustomLevel, kNone, 0, 1, 0, 0, 0, kNone, kMainMenu, 0, 0, 0},
        {"help", kHelp, kNone, 0, 1, 0, 0, 0, kNone, kMainMenu, 0, 0, 0},
        {"high scores", kHighScores, kNone, 0, 1, 0, 0, 0, kNone, kMainMenu, 0, 0, 0},
        {"high scores close the notice only", kHighScores, kInternet, 0, 1, 0, 0, 0, kNone, kHighScores, 2, 0, 0},
        {"credits take it as a key", kCredits, kNone, 0, 1, 0, 0, 0, kNone, kCredits, 2, 1, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        Game.screen = c.screen;
        LevelState.paused = c.paused;
        CloseEveryDialog();
        if (c.dialog != kNone) {
            OpenDialog(static_cast<Dialog>(c.dialog), c.screen);
            ASSERT_EQ(OpenDialogIndex(), c.dialog) << c.name;
        }
        // This and menuStep start at values other than 0, so that their reset on the way back to
        // the menu shows.
        helpPage = 2;
        menuStep = 15;  // a help topic
        ShellFlags.levelRequested = c.levelRequested;
        ShellFlags.gameThreadIdle = c.gameThreadIdle;
        ShellFlags.pauseAllowed = c.pauseAllowed;
        ShellFlags.keyPressed = 0;
        LevelState.resultsShown = c.resultsShown;
        keyboard->QueueKey(kScanEscape, true);
        ReadKeyboard();
        EXPECT_EQ(OpenDialogIndex(), c.dialogAfter) << c.name;
        EXPECT_EQ(Game.screen, c.screenAfter) << c.name;
        EXPECT_EQ(helpPage, c.helpPageAfter) << c.name;
        // helpPageAfter is 0 in the rows that return to the main menu from another screen, and
        // menuStep must be 0 in just those; elsewhere the 15 stays.
        EXPECT_EQ(menuStep, c.helpPageAfter == 0 ? 0 : 15) << c.name << ": the menu opens anew";
        EXPECT_EQ(ShellFlags.keyPressed, c.keyPressed) << c.name;
        EXPECT_EQ(LevelState.paused, c.pausedAfter) << c.name;
        // The release is read too, so that the next row starts with a fresh press.
        keyboard->QueueKey(kScanEscape, false);
        ReadKeyboard();
    }
    CloseEveryDialog();
}

TEST_F(KeyboardInputTest, PauseClearsTheBoosterAndResumeMovesTheClock) {
    Game.screen = Screen::kPlaying;
    ShellFlags.gameThreadIdle = 0;
    ShellFlags.pauseAllowed = 1;
    LevelState.startTick = 4000;
    Type({{platform::kScanUp, true}});
    // Up is still held here, so it is the pause, not a release, that clears the booster.
    Type({{kScanEscape, true}, {kScanEscape, false}});
    EXPECT_EQ(Keys.booster, 0);
    EXPECT_EQ(LevelState.pauseTick, 5000u);
    clock.Advance(1234);
    Type({{kScanEscape, true}, {kScanEscape, false}});
    EXPECT_EQ(LevelState.paused, 0);
    // The start moves by the length of the pause: 4000 + 1234 = 5234. The level had run 1000 ms
    // when it was paused, and 6234 - 5234 is 1000 again.
    EXPECT_EQ(LevelState.startTick, 5234u);
    EXPECT_EQ(LevelState.endTick, kTimeNotSet) << "a running level has no outcome to move";
}

TEST_F(KeyboardInputTest, APauseDuringTheOutcomeMovesItsTimeToo) {
    Game.screen = Screen::kPlaying;
    ShellFlags.gameThreadIdle = 0;
    ShellFlags.pauseAllowed = 1;
    LevelState.startTick = 1000;
    LevelState.endTick = 4000;  // landed three seconds into the level, a second ago
    Type({{kScanEscape, true}, {kScanEscape, false}});
    clock.Advance(6000);
    Type({{kScanEscape, true}, {kScanEscape, false}});
    // Both times move by the 6000 ms of the pause: the end from 4000 to 10000, the start from 1000
    // to 7000.
    EXPECT_EQ(LevelState.endTick, 10000u);
    EXPECT_EQ(LevelState.endTick - LevelState.startTick, 3000u) << "the level's time stands";
}

TEST_F(KeyboardInputTest, WidgetsGetEachKeyDownOnceAndEveryKeyUp) {
    Type({{kScanA, true},
          {kScanA, true},
          {platform::kScanBackspace, true},
          {platform::kScanDelete, true},
          {platform::kScanUp, true},
          {platform::kScanDown, true},
          {kScanA, false},
          {platform::kScanDown, false}});
    // The second A is left out because its code is already down. Up, Backspace and Delete have no
    // "up" entry because the list never releases them.
    EXPECT_EQ(widget.calls, (std::vector<std::string>{"down 97", "down 2", "down 3", "down 0",
                                                      "down 1", "up 97", "up 1"}));
    widget.calls.clear();
    // The same code again after its release goes through.
    Type({{kScanA, true}});
    EXPECT_EQ(widget.calls, (std::vector<std::string>{"down 97"}));
}

TEST_F(KeyboardInputTest, LostInputAndOverflowReleaseTheWidgetKeys) {
    Type({{kScanA, true}});
    // The widget gets one general release here instead of a key up for A, and code 97 counts as
    // new afterwards although no release of A was ever queued.
    keyboard->LoseInput();
    ReadKeyboard();
    EXPECT_EQ(widget.calls.back(), "release");
    // The device was acquired again: keys come through once more, and `a` is new again.
    Type({{kScanA, true}});
    EXPECT_EQ(widget.calls.back(), "down 97");
    // These 60 alternating presses and releases are more than the buffer holds, so the widget
    // hears a single release and none of the queued keys.
    for (int i = 0; i < 60; ++i) {
        keyboard->QueueKey(kScanS, i % 2 == 0);
    }
    widget.calls.clear();
    ReadKeyboard();
    EXPECT_EQ(widget.calls, (std::vector<std::string>{"release"}));
    EXPECT_EQ(Keys.shield, 0) << "nothing of an overflowing read is processed";
}

TEST_F(KeyboardInputTest, AnyKeyLatch) {
    Type({{kScanA, true}});
    EXPECT_EQ(ShellFlags.keyPressed, 1);
    Type({{kScanA, false}});
    EXPECT_EQ(ShellFlags.keyPressed, 0);
}

}  // namespace
