// The main menu's opening, its reset and its six buttons.
#include "frontend/screens/main_menu.h"

#include <cstdio>

#include "audio/sound_catalogue.h"
#include "frontend/front_end_thread.h"
#include "frontend/screens/dialogs.h"
#include "frontend/screens/front_end_sprites.h"
#include "frontend/screens/menus_fixture.h"
#include "frontend/screens/widget_ids.h"
#include "frontend/screens/widget_set.h"
#include "frontend/widgets/gui_panel.h"
#include "frontend/widgets/gui_textbox.h"
#include "game/flow.h"
#include "game/records.h"
#include "persist/player_settings.h"
#include "platform/settings_store.h"

namespace {

using menus_test::MenusTest;

// Each button: where it rests on the side bar once the menu is open, and its pictures.
struct Resting {
    int32_t id;
    float x, y;
    const char* idle;
    const char* pressed;
    const char* opening;
};
// The order matters: the reset test pairs these entries by index with its own table of starting
// places.
constexpr Resting kResting[] = {
    {kPlayButton, 0, 219, "MAINPLAY2", "MAINPLAY3", "MAINPLAY1"},
    {kCustomLevelButton, 0, 270, "MAINCUSTOM2", "MAINCUSTOM3", "MAINCUSTOM1"},
    {kHelpButton, 0, 352, "MAINHELP2", "MAINHELP3", "MAINHELP1"},
    {kHighScoresButton, 0, 403, "MAINHIGHSCORES2", "MAINHIGHSCORES3", "MAINHIGHSCORES1"},
    {kCreditsButton, 0, 477, "MAINCREDITS2", "MAINCREDITS3", "MAINCREDITS1"},
    {kQuitButton, 26, 513, "MAINQUIT2", "MAINQUIT3", "MAINQUIT1"},
};

// Used while the menu is opening, when none of the six may take a click yet.
bool AnyButtonEnabled() {
    for (const Resting& r : kResting) {
        if (ButtonById(r.id)->enabled) {
            return true;
        }
    }
    return false;
}

// Checks all that a finished opening leaves behind, and is used both for one that ran its course
// and for one cut short, so the two must end in the same state.
void ExpectOpen(const char* how) {
    EXPECT_TRUE(MainMenuOpen()) << how;
    EXPECT_EQ(MainMenuSideBar()->x, 0) << how;
    for (const Resting& r : kResting) {
        const GUIButton& button = *ButtonById(r.id);
        // The slides add decimal steps in single precision: Credits comes to rest a few
        // ten-thousandths below 477, on the same pixel.
        EXPECT_NEAR(button.GetX(), r.x, 0.001) << how << " " << r.idle;
        EXPECT_NEAR(button.GetY(), r.y, 0.001) << how << " " << r.idle;
        EXPECT_EQ(static_cast<int32_t>(button.y), static_cast<int32_t>(r.y)) << how;
        EXPECT_EQ(button.style.normal, FrontEndSprite(r.idle)) << how;
        EXPECT_EQ(button.style.over, FrontEndSprite(r.idle)) << how;
        EXPECT_EQ(button.style.down, FrontEndSprite(r.pressed)) << how;
        EXPECT_EQ(button.style.font, nullptr) << how;
        EXPECT_TRUE(button.enabled) << how;
    }
}

// Runs the opening frame by frame, checking at each step that no button is enabled, and then holds
// its length against the clock.
TEST_F(MenusTest, TheMenuOpensInALittleOverFiveSecondsWithItsSounds) {
    Frame();
    EXPECT_TRUE(Playing(sidebarSound)) << "the side bar's sound comes first";
    EXPECT_FALSE(Playing(buttonSound));
    int frames = 1;
    bool buttonSoundWithTheFirstButton = false;
    // The limit of 2000 frames ends the loop if the menu never opens; the length check below then
    // fails instead of the test hanging.
    while (!MainMenuOpen() && frames < 2000) {
        EXPECT_FALSE(AnyButtonEnabled()) << "step " << menuStep;
        // The first button moves at step 3. The result is kept once true, because the sound may be
        // over again before the step is.
        if (menuStep == 3 && !buttonSoundWithTheFirstButton) {
            buttonSoundWithTheFirstButton = Playing(buttonSound);
        }
        Frame();
        ++frames;
    }
    EXPECT_TRUE(buttonSoundWithTheFirstButton);
    // 40 moves of the bar, 30 of each button, one a frame, and twelve waits of 300 ms.
    EXPECT_GT(frames * 7, 5000);
    // Counting 7 ms a frame, the 40 + 6 * 30 = 220 moves take 1540 ms and the twelve waits 3600
    // ms, about 5140 in all. The rest of the margin allows for each wait ending on a whole frame.
    EXPECT_LT(frames * 7, 5300);
    ExpectOpen("opened");
}

TEST_F(MenusTest, APressOnTheBackgroundCutsTheOpeningShortWithoutItsSounds) {
    Frame();
    Frame();
    Click(700, 100);
    ExpectOpen("cut short");
    EXPECT_FALSE(Playing(buttonSound)) << "the skipped steps are not heard";
    // One more frame shows that the opening is really over and does not pick up again from the
    // step where it was cut.
    Frame();
    ExpectOpen("a frame later");
}

// Compares the menu after a reset with the places and pictures it is built with, then lets it open
// again in full.
TEST_F(MenusTest, ResettingPutsTheMenuBackToItsStart) {
    OpenMainMenu();
    ResetMainMenu();
    EXPECT_EQ(menuStep, 0);
    EXPECT_EQ(MainMenuSideBar()->x, -316);
    // Places relative to the side bar, in the order of kResting. Play goes from (-180, 326) to (0,
    // 219), which over its 30 moves is 6 pixels right and about 3.6 up each time.
    const float built[][2] = {{-180, 326}, {-230, 401}, {-177, 457},
                              {-230, 534}, {-218, 600}, {-272, 600}};
    for (int i = 0; i < 6; ++i) {
        const GUIButton& button = *ButtonById(kResting[i].id);
        EXPECT_EQ(button.GetX(), built[i][0]);
        EXPECT_EQ(button.GetY(), built[i][1]);
        EXPECT_EQ(button.style.normal, FrontEndSprite(kResting[i].opening));
        EXPECT_EQ(button.style.down, FrontEndSprite(kResting[i].opening));
        EXPECT_FALSE(button.enabled);
    }
    // A full opening takes over 700 frames, so more than 600 rules out one that carried on from a
    // middle step.
    EXPECT_GT(FramesUntil(MainMenuOpen), 600) << "and it opens again, the whole way";
}

// A click first reaches the background, which ends the opening and brings every button
// to its place; the buttons hear the same click after that, where they then rest. While
// the quit dialog is up the background takes no press, and the disabled buttons none.
TEST_F(MenusTest, AClickDuringTheOpeningFirstEndsIt) {
    ASSERT_GT(FramesUntil([] { return menuStep == 3; }), 0);
    OpenDialog(Dialog::kQuitGame, Screen::kMainMenu);
    Click(90, 250);  // Play's resting place
    EXPECT_FALSE(MainMenuOpen());
    EXPECT_EQ(reminderDialogShown, 0);
    // The step is unchanged, so the click under the dialog neither ended the opening nor moved it
    // on.
    EXPECT_EQ(menuStep, 3);
    CloseDialog(Dialog::kQuitGame);
    Click(90, 250);
    EXPECT_TRUE(MainMenuOpen());
    EXPECT_EQ(reminderDialogShown, 1) << "the menu open, Play was there to take the click";
}

// Play and Quit are left out because they open dialogs and keep the screen, so the check on the
// screen would say nothing about them.
TEST_F(MenusTest, TheButtonsActOnlyWhenNoDialogIsOpen) {
    OpenMainMenu();
    struct Case {
        Dialog dialog;
        const char* what;
    };
    const Case cases[] = {
        {Dialog::kName, "name"}, {Dialog::kReminder, "reminder"}, {Dialog::kQuitGame, "quit"}};
    for (const Case& c : cases) {
        OpenDialog(c.dialog, Screen::kMainMenu);
        for (int32_t id : {kCustomLevelButton, kHelpButton, kHighScoresButton, kCreditsButton}) {
            ClickButton(id);
            EXPECT_EQ(Game.screen, Screen::kMainMenu) << c.what << " " << id;
        }
        CloseDialog(c.dialog);
    }
}

TEST_F(MenusTest, EachButtonLeadsToItsScreenAndPutsTheMenuBack) {
    struct Case {
        int32_t id;
        Screen screen;
    };
    const Case cases[] = {{kCustomLevelButton, Screen::kCustomLevel},
                          {kHelpButton, Screen::kHelp},
                          {kHighScoresButton, Screen::kHighScores},
                          {kCreditsButton, Screen::kCredits}};
    for (const Case& c : cases) {
        Game.screen = Screen::kMainMenu;
        helpPage = 2;
        // Each button puts the menu back to its start, so it must be opened again before the next
        // one can be clicked.
        OpenMainMenu();
        ClickButton(c.id);
        EXPECT_EQ(Game.screen, c.screen) << c.id;
        EXPECT_EQ(menuStep, 0) << c.id;
        EXPECT_FALSE(MainMenuOpen()) << c.id;
        EXPECT_EQ(screenChanging, 0) << c.id;
    }
    // Holds because Credits is the last case in the table; moved elsewhere, these two checks would
    // no longer follow its click.
    EXPECT_FALSE(Playing(titleMusic)) << "the credits have music of their own";
    EXPECT_TRUE(Playing(creditsMusic));
    Game.screen = Screen::kMainMenu;
    OpenMainMenu();
    ClickButton(kQuitButton);
    EXPECT_EQ(quitGameDialogShown, 1);
    EXPECT_EQ(Game.screen, Screen::kMainMenu);
}

TEST_F(MenusTest, PlayAsksForTheNameAfterTheReminderWhileThePlayerWantsIt) {
    std::remove(platform::SettingsStore::FilePath().c_str());
    OpenMainMenu();
    ClickButton(kPlayButton);
    EXPECT_EQ(reminderDialogShown, 1) << "the first run shows the reminder";
    EXPECT_EQ(nameDialogShown, 0);
    // The box already has the default name although only the reminder is up, so Play fills it
    // before the name dialog is shown.
    EXPECT_STREQ(NameBox()->GetText(), "Player");
    CloseDialog(Dialog::kReminder);
    // Written to the store only, with nothing rebuilt, so the second click on Play has to read
    // both the name and the reminder choice afresh.
    SavePlayerName("Quill");
    HideReminder();
    ClickButton(kPlayButton);
    EXPECT_EQ(reminderDialogShown, 0);
    EXPECT_EQ(nameDialogShown, 1);
    EXPECT_STREQ(NameBox()->GetText(), "Quill");
    CloseDialog(Dialog::kName);
    // The stored "False" would hide the reminder from any later test that expects it after Play.
    std::remove(platform::SettingsStore::FilePath().c_str());
}

}  // namespace
