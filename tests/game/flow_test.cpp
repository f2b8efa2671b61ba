// The screen that is up and the dialogs over it: a dialog lives no longer than its screen.
#include "game/flow.h"

#include <gtest/gtest.h>

#include "game/pause.h"
#include "game/records.h"
#include "platform/clock.h"

namespace {

using enum Screen;

class FlowTest : public testing::Test {
protected:
    void SetUp() override {
        LevelState = LevelStateRecord{};
        CloseEveryDialog();
    }
    void TearDown() override {
        CloseEveryDialog();
        Game.screen = kMainMenu;
    }

    // The screen up, and for screen 1 whether it is the pause screen.
    static void Up(Screen screen, int32_t paused = 0) {
        Game.screen = screen;
        LevelState.paused = paused;
    }
    static int OpenCount() {
        int open = 0;
        for (const Shared<int32_t>* shown :
             {&nameDialogShown, &reminderDialogShown, &netDialogShown, &quitToMenuDialogShown,
              &quitGameDialogShown}) {
            open += *shown;
        }
        return open;
    }

    platform::ManualClock clock{1000};
};

TEST_F(FlowTest, EachFlagNamesItsDialog) {
    const std::pair<Dialog, const Shared<int32_t>*> flags[] = {
        {Dialog::kName, &nameDialogShown},         {Dialog::kReminder, &reminderDialogShown},
        {Dialog::kInternet, &netDialogShown},      {Dialog::kQuitToMenu, &quitToMenuDialogShown},
        {Dialog::kQuitGame, &quitGameDialogShown},
    };
    Up(kMainMenu);
    for (const auto& [dialog, flag] : flags) {
        OpenDialog(dialog, kMainMenu);
        EXPECT_EQ(*flag, 1) << static_cast<int>(dialog);
        EXPECT_EQ(OpenCount(), 1) << static_cast<int>(dialog);
        CloseDialog(dialog);
        EXPECT_EQ(OpenCount(), 0) << static_cast<int>(dialog);
    }
}

TEST_F(FlowTest, LeavingAScreenClosesItsDialogsAndStayingKeepsThem) {
    struct Case {
        const char* what;
        Dialog dialog;
        Screen on;
        int32_t paused;
        Screen to;
        int32_t shownAfter;
    };
    const Case cases[] = {
        {"the name dialog, to play", Dialog::kName, kMainMenu, 0, kPlaying, 0},
        {"the reminder, to help", Dialog::kReminder, kMainMenu, 0, kHelp, 0},
        {"the quit dialog, to the custom screen", Dialog::kQuitGame, kMainMenu, 0, kCustomLevel, 0},
        {"the notice, to the main menu", Dialog::kInternet, kHighScores, 0, kMainMenu, 0},
        {"the pause's quit-to-menu, to the main menu", Dialog::kQuitToMenu, kPlaying, 1, kMainMenu,
         0},
        {"the pause's quit-to-menu, to the custom screen (the level's end)", Dialog::kQuitToMenu,
         kPlaying, 1, kCustomLevel, 0},
        {"the pause's quit dialog, to the game over", Dialog::kQuitGame, kPlaying, 1, kGameOver, 0},
        {"the quit dialog, the main menu shown again", Dialog::kQuitGame, kMainMenu, 0, kMainMenu,
         1},
        {"the notice, its screen shown again", Dialog::kInternet, kHighScores, 0, kHighScores, 1},
    };
    for (const Case& c : cases) {
        Up(c.on, c.paused);
        OpenDialog(c.dialog, c.on);
        ASSERT_EQ(OpenCount(), 1) << c.what;
        ShowScreen(c.to);
        EXPECT_EQ(Game.screen, c.to) << c.what;
        EXPECT_EQ(OpenCount(), c.shownAfter) << c.what;
        CloseEveryDialog();
    }
}

TEST_F(FlowTest, TheEndOfThePauseClosesThePauseScreensDialogs) {
    for (Dialog dialog : {Dialog::kQuitToMenu, Dialog::kQuitGame}) {
        Up(kPlaying, 1);
        LevelState.pauseTick = clock.Now();
        OpenDialog(dialog, kPlaying);
        ASSERT_EQ(OpenCount(), 1);
        clock.Advance(500);
        ResumeFromPause(clock.Now());
        EXPECT_EQ(LevelState.paused, 0);
        EXPECT_EQ(OpenCount(), 0) << static_cast<int>(dialog);
    }
}

// The keyboard reader and the mouse run on two threads: Esc may open the quit dialog on the
// main menu just as a click takes the menu away. Either the change of screen sees the
// dialog open and closes it, or the opening finds its screen gone.
TEST_F(FlowTest, ADialogWhoseScreenWentBeforeItOpenedClosesAtOnce) {
    struct Case {
        const char* what;
        Dialog dialog;
        Screen on;
        Screen up;
        int32_t paused;
    };
    const Case cases[] = {
        {"the quit dialog, the menu gone to help", Dialog::kQuitGame, kMainMenu, kHelp, 0},
        {"the notice, its screen gone to the main menu", Dialog::kInternet, kHighScores, kMainMenu,
         0},
        {"the pause's dialog, the pause over", Dialog::kQuitToMenu, kPlaying, kPlaying, 0},
        {"the pause's dialog, the level over", Dialog::kQuitGame, kPlaying, kCustomLevel, 0},
    };
    for (const Case& c : cases) {
        Up(c.up, c.paused);
        OpenDialog(c.dialog, c.on);
        EXPECT_EQ(OpenCount(), 0) << c.what;
    }
}

TEST_F(FlowTest, TheTopDialogIsTheLastInTheirOrder) {
    Dialog top = Dialog::kName;
    EXPECT_FALSE(TopDialog(&top));
    Up(kPlaying, 1);
    OpenDialog(Dialog::kQuitGame, kPlaying);
    OpenDialog(Dialog::kQuitToMenu, kPlaying);
    ASSERT_TRUE(TopDialog(&top));
    EXPECT_EQ(top, Dialog::kQuitGame);
    CloseDialog(Dialog::kQuitGame);
    ASSERT_TRUE(TopDialog(&top));
    EXPECT_EQ(top, Dialog::kQuitToMenu);
}

// The action handler's guards ask these: a screen's own widgets act while no dialog lies over
// it, a dialog's buttons while it is open over a screen that is up.
TEST_F(FlowTest, AScreenIsFreeWithoutADialogOverItAndADialogIsUpWithItsScreen) {
    struct Case {
        const char* what;
        Screen up;
        int32_t paused;
        bool withDialog;
        Dialog dialog;
        Screen on;
        Screen asked;
        bool free;
        bool dialogUp;
    };
    const Case cases[] = {
        {"the main menu alone", kMainMenu, 0, false, Dialog::kName, kMainMenu, kMainMenu, true,
         false},
        {"the name dialog over the main menu", kMainMenu, 0, true, Dialog::kName, kMainMenu,
         kMainMenu, false, true},
        {"the quit dialog over the main menu", kMainMenu, 0, true, Dialog::kQuitGame, kMainMenu,
         kMainMenu, false, true},
        {"another screen than the one up", kMainMenu, 0, false, Dialog::kName, kMainMenu,
         kHighScores, false, false},
        {"the notice over the high scores", kHighScores, 0, true, Dialog::kInternet, kHighScores,
         kHighScores, false, true},
        {"play, not paused: no pause screen", kPlaying, 0, false, Dialog::kQuitGame, kPlaying,
         kPlaying, false, false},
        {"the pause screen alone", kPlaying, 1, false, Dialog::kQuitGame, kPlaying, kPlaying, true,
         false},
        {"the pause's quit-to-menu", kPlaying, 1, true, Dialog::kQuitToMenu, kPlaying, kPlaying,
         false, true},
        {"the pause's quit dialog", kPlaying, 1, true, Dialog::kQuitGame, kPlaying, kPlaying, false,
         true},
    };
    for (const Case& c : cases) {
        Up(c.up, c.paused);
        if (c.withDialog) {
            OpenDialog(c.dialog, c.on);
        }
        EXPECT_EQ(ScreenFree(c.asked), c.free) << c.what;
        EXPECT_EQ(DialogUp(c.dialog), c.dialogUp) << c.what;
        EXPECT_EQ(DialogOpenOn(c.on), c.withDialog) << c.what;
        CloseEveryDialog();
    }
}

// Another thread may take a dialog's screen away between the look of a guard and the close
// that follows: from that moment its buttons act no more.
TEST_F(FlowTest, ADialogWhoseScreenIsGoingIsUpNoMore) {
    Up(kPlaying, 1);
    OpenDialog(Dialog::kQuitGame, kPlaying);
    ASSERT_TRUE(DialogUp(Dialog::kQuitGame));
    LevelState.paused = 0;  // as a resume, before it closes the pause screen's dialogs
    EXPECT_FALSE(DialogUp(Dialog::kQuitGame));
    EXPECT_FALSE(ScreenFree(kPlaying));
}

TEST_F(FlowTest, ScreenChangingStandsRaisedOnlyWhileTheMainMenuSwitchesAway) {
    Up(kMainMenu);
    static int32_t seen = 0;
    EXPECT_EQ(screenChanging, 0);
    SwitchFromMainMenu([] {
        seen = screenChanging;
        ShowScreen(kHelp);
    });
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(screenChanging, 0);
    EXPECT_EQ(Game.screen, kHelp);
}

}  // namespace
