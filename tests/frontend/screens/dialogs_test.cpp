// The five dialogs: what their buttons do, when, and how they are laid over the screen.
#include "frontend/screens/dialogs.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "audio/sound_catalogue.h"
#include "frontend/front_end_thread.h"
#include "frontend/game_start.h"
#include "frontend/keyboard_input.h"
#include "frontend/screens/actions.h"
#include "frontend/screens/check_box.h"
#include "frontend/screens/high_score_screen.h"
#include "frontend/screens/main_menu.h"
#include "frontend/screens/main_menu_actions.h"
#include "frontend/screens/menus_fixture.h"
#include "frontend/screens/pause_screen.h"
#include "frontend/screens/widget_ids.h"
#include "frontend/screens/widget_set.h"
#include "frontend/widgets/gui_component.h"
#include "frontend/widgets/gui_textbox.h"
#include "game/flow.h"
#include "game/game_loop.h"
#include "game/pause.h"
#include "game/records.h"
#include "game/results.h"
#include "game/shell_flags.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/settings_store.h"
#include "render/display_surfaces.h"

namespace {

using menus_test::MenusTest;

// Opens the store anew on each call and gives "<missing>" both when it won't open and when it has
// no value of that name, so an expected value can't be met by an absent one.
std::string Stored(const char* name) {
    platform::SettingValue value;
    auto store = platform::SettingsStore::Open("SOFTWARE\\Quillmoor\\Tarsolan\\1.0");
    return store && store->Query(name, &value) ? value.data : "<missing>";
}

// Gives each test a store with no saved settings and a main menu that has finished opening, so a
// click on Play shows the reminder and the menu's buttons are ready to act.
class DialogsTest : public MenusTest {
protected:
    void SetUp() override {
        // Removed before the base set-up builds the front end, so no name or reminder choice from
        // an earlier test is there to be read.
        std::remove(platform::SettingsStore::FilePath().c_str());
        MenusTest::SetUp();
        OpenMainMenu();
    }
    void TearDown() override {
        MenusTest::TearDown();
        // Removed last, so that nothing the tests or the base tear-down stored is left for
        // whichever test runs next.
        std::remove(platform::SettingsStore::FilePath().c_str());
    }
};

// Puts each name in the box and clicks OK. Two characters are refused and three accepted, which
// fixes the limit; the punctuated name and the ten-character one must come through whole, both in
// Game.playerName and in the store.
TEST_F(DialogsTest, ANameOfThreeOrMoreCharactersStartsACareerAtLevelOne) {
    struct Case {
        const char* typed;
        bool starts;
        const char* kept;
    };
    const Case cases[] = {{"", false, ""},
                          {"ab", false, ""},
                          {"abc", true, "abc"},
                          {"a=b [c];#", true, "a=b [c];#"},
                          {"Abcdefghij", true, "Abcdefghij"}};
    for (const Case& c : cases) {
        // Without this reset the requests that "abc" leaves at 1 would let the later names pass
        // without raising them.
        ShellFlags = ShellFlagsRecord{};
        // Set to 1 so that the check for 0 further down shows that starting a career clears it.
        ShellFlags.customActive = 1;
        Game.screen = Screen::kMainMenu;
        // An accepted name puts the menu back to its start, so it has to be opened again for the
        // next round.
        OpenMainMenu();
        OpenDialog(Dialog::kName, Screen::kMainMenu);
        NameBox()->SetText(c.typed);
        ClickButton(kNameOkButton);
        // A refused name leaves the dialog up for another try, with the screen and the level
        // request untouched.
        EXPECT_EQ(nameDialogShown, c.starts ? 0 : 1) << c.typed;
        if (!c.starts) {
            EXPECT_EQ(Game.screen, Screen::kMainMenu) << c.typed;
            EXPECT_EQ(ShellFlags.levelRequested, 0) << c.typed;
            // The dialog is still open here, so the next round's OpenDialog finds it already
            // shown.
            continue;
        }
        EXPECT_EQ(Game.screen, Screen::kPlaying) << c.typed;
        EXPECT_EQ(Game.score, 0);
        EXPECT_EQ(Game.lives, 3);
        EXPECT_EQ(Game.level, 1);
        EXPECT_EQ(ShellFlags.planetIntro, 1);
        EXPECT_EQ(ShellFlags.levelRequested, 1);
        EXPECT_EQ(ShellFlags.paramsRequested, 1);
        EXPECT_EQ(ShellFlags.customActive, 0);
        EXPECT_STREQ(Game.playerName, c.kept);
        EXPECT_EQ(Stored("PlayerName"), c.kept);
        EXPECT_FALSE(Playing(titleMusic)) << "the menu music stops for the game";
        EXPECT_FALSE(MainMenuOpen()) << "the menu will open again on the way back";
        // The accepted name has stopped the music. It must be playing again, or the next round's
        // check that it stops would prove nothing.
        StartTitleMusic();
    }
}

// Clicks Custom Level twice, once under the open dialog and once after Cancel. The second click
// working shows that it was the dialog that stopped the first one.
TEST_F(DialogsTest, CancelClosesTheNameDialogAndTheMenuTakesClicksAgain) {
    OpenDialog(Dialog::kName, Screen::kMainMenu);
    ClickButton(kCustomLevelButton);
    EXPECT_EQ(Game.screen, Screen::kMainMenu) << "the dialog holds the menu";
    ClickButton(kNameCancelButton);
    EXPECT_EQ(nameDialogShown, 0);
    ClickButton(kCustomLevelButton);
    EXPECT_EQ(Game.screen, Screen::kCustomLevel);
}

// Crosses the reminder's two buttons with its box ticked and unticked. The button alone decides
// where the player goes, and the box alone decides what is stored; an unticked box still leaves
// "True" in the store rather than no value.
TEST_F(DialogsTest, TheReminderLeadsToTheNameOrToHelpAndItsBoxHidesItForGood) {
    struct Case {
        int32_t button;
        bool ticked;
        Screen screen;
        int32_t nameDialog;
        const char* showReminder;
    };
    const Case cases[] = {
        {kContinueButton, false, Screen::kMainMenu, 1, "True"},
        {kContinueButton, true, Screen::kMainMenu, 1, "False"},
        {kGoToHelpButton, false, Screen::kHelp, 0, "True"},
        {kGoToHelpButton, true, Screen::kHelp, 0, "False"},
    };
    for (const Case& c : cases) {
        // Builds the widgets afresh, so the box starts unticked again after a round that ticked
        // it.
        Rebuild();
        Game.screen = Screen::kMainMenu;
        // Starts help on another page, so that the 0 expected below can only come from Go To Help
        // turning back to the first one.
        helpPage = 2;
        OpenMainMenu();
        ClickButton(kPlayButton);
        ASSERT_EQ(reminderDialogShown, 1);
        if (c.ticked) {
            ClickButton(kReminderBox);
            EXPECT_TRUE(IsTicked(*ButtonById(kReminderBox)));
        }
        ClickButton(c.button);
        EXPECT_EQ(reminderDialogShown, 0);
        EXPECT_EQ(Game.screen, c.screen);
        EXPECT_EQ(nameDialogShown, c.nameDialog);
        EXPECT_EQ(Stored("ShowReminder"), c.showReminder);
        if (c.screen == Screen::kHelp) {
            EXPECT_EQ(helpPage, 0);
            EXPECT_FALSE(MainMenuOpen());
        }
        // The Continue rounds end with the name dialog open, and an open dialog would keep the
        // next round's click from Play.
        CloseEveryDialog();
        // A ticked round has stored "False", with which Play goes straight to the name dialog, and
        // the next round's ASSERT on the reminder would fail.
        std::remove(platform::SettingsStore::FilePath().c_str());
    }
}

// Sets up a paused level by hand, then goes through the dialog twice: No must leave everything as
// it was, and Yes must drop the level, clear its requests and the pause, and bring back the menu
// with its music.
TEST_F(DialogsTest, QuittingToTheMenuAbandonsThePausedLevel) {
    Game.screen = Screen::kPlaying;
    LevelState.paused = 1;
    ShellFlags.gameRunning = 1;
    ShellFlags.levelRequested = 1;
    // Set beforehand, like levelRequested, so that the zeros expected after Yes show that they
    // were cleared.
    ShellFlags.retryLevel = 1;
    // Silenced first, so that finding the music playing at the end shows that quitting to the menu
    // started it.
    StopSound(titleMusic);
    ClickButton(kPauseMainMenuButton);
    ASSERT_EQ(quitToMenuDialogShown, 1);
    // Clicked while the dialog is up. Had the pause screen taken it, the pause would be over and
    // the rest of the test would run on the wrong state.
    ClickButton(kBackToGameButton);
    EXPECT_EQ(LevelState.paused, 1) << "the pause buttons wait for the dialog";
    ClickButton(kQuitToMenuNoButton);
    EXPECT_EQ(quitToMenuDialogShown, 0);
    EXPECT_EQ(Game.screen, Screen::kPlaying);

    ClickButton(kPauseMainMenuButton);
    ClickButton(kQuitToMenuYesButton);
    EXPECT_EQ(quitToMenuDialogShown, 0);
    EXPECT_EQ(ShellFlags.gameRunning, 0) << "the game thread ends the level";
    EXPECT_EQ(ShellFlags.levelRequested, 0);
    EXPECT_EQ(ShellFlags.retryLevel, 0);
    EXPECT_EQ(LevelState.paused, 0);
    EXPECT_EQ(Game.screen, Screen::kMainMenu);
    EXPECT_TRUE(Playing(titleMusic));
    // The two dialogs share a place on the screen, so a click that went on past the upper Yes
    // could open or confirm the other one. These two checks catch that.
    EXPECT_EQ(quitGameDialogShown, 0) << "the quit-game Yes beneath it stays out of it";
    EXPECT_EQ(ShellFlags.quitRequested, 0);
}

// Runs the same dialog from both places that open it. No must leave the front end running and the
// opener usable; Yes must clear both running flags and set quitRequested, which are the signals
// the threads and the loop go by.
TEST_F(DialogsTest, QuittingTheGameAsksTheThreadsToFinishAndTheLoopToEnd) {
    struct Case {
        const char* from;
        Screen screen;
        int32_t paused;
        int32_t opener;
    };
    const Case cases[] = {{"the main menu", Screen::kMainMenu, 0, kQuitButton},
                          {"the pause screen", Screen::kPlaying, 1, kQuitGameButton}};
    for (const Case& c : cases) {
        ShellFlags = ShellFlagsRecord{};
        // A level is under way only in the pause round, so that is the round in which the check on
        // gameRunning shows Yes ending it.
        ShellFlags.gameRunning = c.paused;
        Game.screen = c.screen;
        LevelState.paused = c.paused;
        ClickButton(c.opener);
        ASSERT_EQ(quitGameDialogShown, 1) << c.from;
        ClickButton(kQuitGameNoButton);
        EXPECT_EQ(quitGameDialogShown, 0) << c.from;
        EXPECT_EQ(ShellFlags.frontEndRunning, 1) << c.from;
        ClickButton(c.opener);
        ClickButton(kQuitGameYesButton);
        EXPECT_EQ(ShellFlags.frontEndRunning, 0) << c.from;
        EXPECT_EQ(ShellFlags.gameRunning, 0) << c.from;
        EXPECT_EQ(ShellFlags.quitRequested, 1) << c.from;
        // Whether Yes closes the dialog is not checked here, so all are closed to let the second
        // round begin with a free screen.
        CloseEveryDialog();
    }
}

// The picture of the dialogs' place, (193, 225) to (607, 375), and of a spot of the screen
// beside it.
std::vector<uint16_t> DialogArea() {
    // The far edges are left out: rows 225 to 374 and columns 193 to 606 make 150 by 414, or
    // 62,100 pixels, row by row.
    std::vector<uint16_t> pixels;
    for (int y = 225; y < 375; ++y) {
        for (int x = 193; x < 607; ++x) {
            // The back buffer is read as 800 pixels to a row, so the first one taken is at 225 *
            // 800 + 193 = 180193.
            pixels.push_back(backBuffer->Pixels()[y * 800 + x]);
        }
    }
    return pixels;
}

// Compares pictures of the dialogs' place to find which layer is on top. The quit-game dialog is
// opened first and still has to cover the one opened after it, so the drawing order is fixed and
// does not follow the order of opening.
TEST_F(DialogsTest, TheDialogsLieOverTheScreenInTheirOrderAndThePointerOverThem) {
    Game.screen = Screen::kPlaying;
    LevelState.paused = 1;
    // Outside the compared area, so the pointer is in none of the pictures taken until it is
    // moved.
    PointAt(10, 590);
    OpenDialog(Dialog::kQuitGame, Screen::kPlaying);
    Frame();
    const std::vector<uint16_t> quitGameAlone = DialogArea();
    OpenDialog(Dialog::kQuitToMenu, Screen::kPlaying);
    Frame();
    EXPECT_EQ(DialogArea(), quitGameAlone) << "the quit-game dialog is drawn over the other";
    // With the upper dialog gone the lower one must come into view, which shows that it was there,
    // hidden, in the equal picture before.
    CloseDialog(Dialog::kQuitGame);
    Frame();
    EXPECT_NE(DialogArea(), quitGameAlone);

    PointAt(300, 300);
    Frame();
    EXPECT_NE(DialogArea(), quitGameAlone) << "the pointer lies over the dialog";
    // A spot 2 to the right of the pointer's position and 5 below it. It is kept so that it can be
    // compared once the dialog is gone: if the pointer is drawn last, its pixel is the same
    // whatever lies beneath.
    const uint16_t pointerPixel = backBuffer->Pixels()[305 * 800 + 302];
    CloseDialog(Dialog::kQuitToMenu);
    Frame();
    EXPECT_EQ(backBuffer->Pixels()[305 * 800 + 302], pointerPixel) << "the same pointer";
}

// The same Main Menu click is made before and after the notice's OK, so its success the second
// time shows that the notice was what held it back.
TEST_F(DialogsTest, TheInternetNoticeHoldsTheHighScoreScreenUntilItsOk) {
    Game.screen = Screen::kHighScores;
    ClickButton(kInternetButton);
    ASSERT_EQ(netDialogShown, 1);
    ClickButton(kHighScoresMainMenuButton);
    EXPECT_EQ(Game.screen, Screen::kHighScores);
    ClickButton(kInternetOkButton);
    EXPECT_EQ(netDialogShown, 0);
    ClickButton(kHighScoresMainMenuButton);
    EXPECT_EQ(Game.screen, Screen::kMainMenu);
}

// What a click may change: the screen, the pause, the requests to the other threads and the
// dialogs.
struct Standing {
    // Now fills these by position, so the order of the members here and of the values there must
    // change together.
    Screen screen;
    int32_t paused, levelRequested, customRequested, gameRunning, frontEndRunning, quitRequested;
    int32_t dialogs[kDialogCount];
    // Compares member by member, the array included. A member added at the end but not filled in
    // Now would be zero on both sides, and its changes would go unnoticed.
    bool operator==(const Standing&) const = default;
};

// The dialogs are listed in the order of the Dialog values, because the test below indexes them
// with a Dialog cast to int.
Standing Now() {
    return {Game.screen,
            LevelState.paused,
            ShellFlags.levelRequested,
            ShellFlags.customRequested,
            ShellFlags.gameRunning,
            ShellFlags.frontEndRunning,
            ShellFlags.quitRequested,
            {nameDialogShown, reminderDialogShown, netDialogShown, quitToMenuDialogShown,
             quitGameDialogShown}};
}

// The buttons of each dialog, by the dialogs' order.
const std::vector<int32_t> kDialogButtons[kDialogCount] = {
    {kNameOkButton, kNameCancelButton},
    {kGoToHelpButton, kContinueButton, kReminderBox},
    {kInternetOkButton},
    {kQuitToMenuYesButton, kQuitToMenuNoButton},
    {kQuitGameYesButton, kQuitGameNoButton},
};

// Every dialog, opened on its screen as the player opens it, and every way that screen is
// left (a button, Esc, the level's end, the game over), each as the game takes it, even
// those a dialog's guard keeps the player from: afterwards no dialog is open, and no button
// of the dialog acts.
TEST_F(DialogsTest, EveryWayOfLeavingADialogsScreenClosesItAndItsButtonsActNoMore) {
    using enum Screen;
    auto input = platform::InputSystem::Create();
    std::unique_ptr<platform::Keyboard> device = input->CreateKeyboard();
    device->SetBufferSize(platform::kKeyboardBufferEvents);
    device->Acquire();
    // Static because the rows hold plain function pointers: only a lambda without captures
    // converts to one, and such a lambda can use static locals but not ordinary ones. The same
    // goes for escape and pause below.
    static platform::Keyboard* keyboard = nullptr;
    keyboard = device.get();
    // One way out of one dialog: open brings the dialog up from a freshly opened main menu, leave
    // takes the way out, and the way's name is there for the failure message.
    struct Row {
        Dialog dialog;
        void (*open)();
        const char* way;
        void (*leave)();
        Screen screenAfter;
    };
    // Queues the release along with the press, so that a second call is a new press and not a key
    // still held down.
    static const auto escape = [] {
        keyboard->QueueKey(platform::kScanEscape, true);
        keyboard->QueueKey(platform::kScanEscape, false);
        ReadKeyboard();
    };
    // Puts a paused level together by setting the records directly. It has to run before the click
    // on a pause button, since the rows start from the main menu.
    static const auto pause = [] {
        Game.screen = kPlaying;
        LevelState.paused = 1;
        LevelState.pauseTick = platform::GetTickCount();
        ShellFlags.gameRunning = 1;
        ShellFlags.gameThreadIdle = 0;
        ShellFlags.pauseAllowed = 1;
    };
    // Play leads to the reminder first, as each row starts without stored settings, and Continue
    // leads on from it to the name.
    const auto name = [] {
        ClickButton(kPlayButton);
        ClickButton(kContinueButton);
    };
    const auto reminder = [] { ClickButton(kPlayButton); };
    const auto quitOnTheMenu = [] { ClickButton(kQuitButton); };
    const auto notice = [] {
        ClickButton(kHighScoresButton);
        ClickButton(kInternetButton);
    };
    const auto quitToMenu = [] {
        pause();
        ClickButton(kPauseMainMenuButton);
    };
    const auto quitOnThePause = [] {
        pause();
        ClickButton(kQuitGameButton);
    };
    // A lost custom level's five seconds run out on a tick once the pause is over.
    const auto levelEnds = [] {
        ResumeFromPause(platform::GetTickCount());
        // Makes it a custom level, whose end leads to the custom-level screen, the one these rows
        // expect.
        ShellFlags.customActive = 1;
        // Places the end a full kOutcomeMs in the past, so the wait is already over at the first
        // pass and the test need not sit through it.
        LevelState.endTick = platform::GetTickCount() - kOutcomeMs;
        LevelState.lastTick = 0;
        GameLoopPass(platform::GetTickCount());
    };
    const auto gameOver = [] {
        StartGameOver();
        // Lets go of the game-over music at once, so that it does not carry over into the rows
        // that follow.
        gameOverMusic.Reset(nullptr);
    };
    // On the high-score screen the first Esc closes the notice and the second leaves for the main
    // menu, where a single Esc stays on the screen.
    const auto escapeTwice = [] {
        escape();
        escape();
    };
    // clang-format off
    const Row rows[] = {
        {Dialog::kName, name, "its OK", [] { NameBox()->SetText("Ann"); ClickButton(kNameOkButton); }, kPlaying},
        {Dialog::kName, name, "Esc", escape, kMainMenu},
        {Dialog::kName, name, "Custom Level", [] { OnMainMenuClick(kCustomLevelButton); }, kCustomLevel},
        {Dialog::kName, name, "Help", [] { OnMainMenuClick(kHelpButton); }, kHelp},
        {Dialog::kName, name, "High Scores", [] { OnMainMenuClick(kHighScoresButton); }, kHighScores},
        {Dialog::kName, name, "Credits", [] { OnMainMenuClick(kCreditsButton); }, kCredits},
        {Dialog::kReminder, reminder, "its Go To Help", [] { ClickButton(kGoToHelpButton); }, kHelp},
        {Dialog::kReminder, reminder, "Esc", escape, kMainMenu},
        {Dialog::kReminder, reminder, "Custom Level", [] { OnMainMenuClick(kCustomLevelButton); }, kCustomLevel},
        {Dialog::kReminder, reminder, "a career", [] { StartCareerGame("Ann"); }, kPlaying},
        {Dialog::kQuitGame, quitOnTheMenu, "Esc", escape, kMainMenu},
        {Dialog::kQuitGame, quitOnTheMenu, "Help", [] { OnMainMenuClick(kHelpButton); }, kHelp},
        {Dialog::kQuitGame, quitOnTheMenu, "Credits", [] { OnMainMenuClick(kCreditsButton); }, kCredits},
        {Dialog::kQuitGame, quitOnTheMenu, "a custom level", [] { StartCustomGame({}); }, kPlaying},
        {Dialog::kInternet, notice, "Esc", escape, kHighScores},
        {Dialog::kInternet, notice, "Esc twice", escapeTwice, kMainMenu},
        {Dialog::kInternet, notice, "its screen's Main Menu", [] { OnHighScoreScreenClick(kHighScoresMainMenuButton); }, kMainMenu},
        {Dialog::kQuitToMenu, quitToMenu, "its Yes", [] { ClickButton(kQuitToMenuYesButton); }, kMainMenu},
        {Dialog::kQuitToMenu, quitToMenu, "Esc", escape, kPlaying},
        {Dialog::kQuitToMenu, quitToMenu, "Back to Game", [] { OnPauseScreenClick(kBackToGameButton); }, kPlaying},
        {Dialog::kQuitToMenu, quitToMenu, "the level's end", levelEnds, kCustomLevel},
        {Dialog::kQuitToMenu, quitToMenu, "the game over", gameOver, kGameOver},
        {Dialog::kQuitGame, quitOnThePause, "Esc", escape, kPlaying},
        {Dialog::kQuitGame, quitOnThePause, "Back to Game", [] { OnPauseScreenClick(kBackToGameButton); }, kPlaying},
        {Dialog::kQuitGame, quitOnThePause, "Esc twice", escapeTwice, kPlaying},
        {Dialog::kQuitGame, quitOnThePause, "the level's end", levelEnds, kCustomLevel},
    };
    // clang-format on
    for (const Row& row : rows) {
        const int dialog = static_cast<int>(row.dialog);
        SCOPED_TRACE(testing::Message() << "dialog " << dialog << ", left by " << row.way);
        std::remove(platform::SettingsStore::FilePath().c_str());  // the reminder shows
        Rebuild();
        // The rows start levels, quit them and set the records by hand, so all three go back to
        // their defaults before the next one.
        ShellFlags = ShellFlagsRecord{};
        LevelState = LevelStateRecord{};
        Ship = ShipRecord{};
        Game.screen = kMainMenu;
        OpenMainMenu();
        row.open();
        // Stops here if the opener failed. A dialog that never opened would pass all the checks
        // below.
        ASSERT_EQ(Now().dialogs[dialog], 1) << "opened";
        row.leave();
        const Standing left = Now();
        EXPECT_EQ(left.screen, row.screenAfter);
        // Looks at all the dialogs, not only the row's own, so a way out that closes one and opens
        // another fails as well.
        for (int32_t shown : left.dialogs) {
            EXPECT_EQ(shown, 0);
        }
        for (int32_t id : kDialogButtons[dialog]) {
            // Sent straight to the handler, past the mouse, so the check does not rest on hidden
            // buttons refusing a click. Both the press and the click are sent, whichever of them a
            // button acts on.
            OnWidgetEvent(id, kWidgetPressed);
            OnWidgetEvent(id, kWidgetClicked);
            // Compared with the state just after leaving, so even a button that changes only one
            // request or flag is caught.
            EXPECT_TRUE(Now() == left) << "button " << id << " acted";
        }
        // Some ways out, such as starting a career, stop the menu music; the next row starts with
        // it playing again.
        StartTitleMusic();
    }
    // The static outlives the device, which is freed when the test returns, so it must not keep
    // the address.
    keyboard = nullptr;
}

}  // namespace
