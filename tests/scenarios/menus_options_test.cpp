// The options page of the whole program: keys rebound with the mouse and the keyboard,
// saved to options.dat, and taken by the next level.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "frontend/front_end_thread.h"
#include "frontend/screens/key_capture.h"
#include "frontend/screens/options_page.h"
#include "frontend/screens/widget_ids.h"
#include "frontend/screens/widget_set.h"
#include "game/records.h"
#include "game/shell_flags.h"
#include "persist/options_file.h"
#include "platform/file_locations.h"
#include "platform/file_read.h"
#include "support/game_run.h"
#include "support/menu_player.h"
#include "support/player_input.h"

namespace {

using namespace menu_player;

// Reads options.dat anew at each call, so a test can tell what was saved from what the Options
// record holds in memory.
std::vector<uint8_t> OptionsFile() {
    std::vector<uint8_t> bytes;
    platform::ReadWholeFile(platform::GamePath("options.dat"), 4096, &bytes);
    return bytes;
}

// The file is eight 32-bit values, low byte first, 32 bytes in all. The booster key is at byte 12
// and the left key at byte 16; the rest stay the same in these tests. OptionsImage(0x39, 0xCB)
// thus differs from the defaults, OptionsImage(0xC8, 0xCB), in byte 12 alone.
std::vector<uint8_t> OptionsImage(uint8_t booster, uint8_t left) {
    return {1,    0, 0, 0, 1,    0, 0, 0, 1,    0, 0, 0, booster, 0, 0, 0,
            left, 0, 0, 0, 0xCD, 0, 0, 0, 0x1F, 0, 0, 0, 0x1E,    0, 0, 0};
}

// The button is looked up and its text compared at each try, since the label changes some time
// after the click or key. The lambda copies only the pointer to the expected text; the callers
// pass literals, which outlive the wait.
testing::AssertionResult LabelIs(GameDriver& game, int32_t id, const char* label) {
    return WaitBetweenFrames(
        game, [=] { return std::strcmp(ButtonById(id)->GetStyle().label, label) == 0; }, kAnswerMs);
}

// A message left from an earlier save would satisfy this at once. Two saves in a row within a run
// must therefore expect different texts, as the conflict test does: conflict, then saved, then
// failed.
testing::AssertionResult StatusIs(GameDriver& game, const char* status) {
    return WaitBetweenFrames(
        game, [=] { return std::strcmp(optionsStatus, status) == 0; }, kAnswerMs);
}

// From the open main menu to the options page.
testing::AssertionResult OpenOptions(GameDriver& game) {
    ClickButton(game, kHelpButton);
    // The Options button is on the help screen, so its click has to wait until that screen is up.
    if (testing::AssertionResult help =
            game.WaitFor([] { return Game.screen == Screen::kHelp; }, kAnswerMs);
        !help) {
        return help << ": the help screen after Help";
    }
    ClickButton(game, kOptionsButton);
    return game.WaitFor([] { return helpPage == 3; }, kAnswerMs) << ": the options page";
}

// A key button waiting for a key, and the key pressed.
testing::AssertionResult Rebind(GameDriver& game, int32_t id, SDL_Scancode key, const char* name) {
    ClickButton(game, id);
    // The label is the sign that the button is listening. A key sent before it could arrive too
    // early to be captured.
    if (testing::AssertionResult waits = LabelIs(game, id, "Press a Key"); !waits) {
        return waits;
    }
    if (testing::AssertionResult typed = TypeKey(game, key); !typed) {
        return typed;
    }
    // This shows the key on the button only; the Options record and the file are checked
    // separately, after a save.
    return LabelIs(game, id, name);
}

TEST(MenusOptions, ABoosterReboundAndSavedIsTheKeyTheNextLevelTakes) {
    // Without the file the run starts from the default keys, whatever an earlier test saved.
    std::filesystem::remove(platform::GamePath("options.dat"));
    GameRunResult run = RunGame([](GameDriver& game) {
        ASSERT_TRUE(OpenMainMenu(game));
        ASSERT_TRUE(OpenOptions(game));
        ASSERT_TRUE(Rebind(game, kBoosterKeyButton, SDL_SCANCODE_SPACE, "Spacebar"));
        ClickButton(game, kSaveButton);
        ASSERT_TRUE(StatusIs(game, "Saved Successfully"));
        EXPECT_EQ(OptionsFile(), OptionsImage(0x39, 0xCB));

        ClickButton(game, kHelpMainMenuButton);
        ASSERT_TRUE(game.WaitFor([] { return Game.screen == Screen::kMainMenu; }, kAnswerMs));
        ASSERT_TRUE(OpenMainMenu(game));
        ASSERT_TRUE(PlayLevelOne(game));
        // The old key is pressed by hand and not through HoldKeyUntil, because the expected result
        // is that nothing happens. Waiting for keyPressed proves that the game has seen the key;
        // before that, a booster of 0 would prove nothing.
        player_input::Key(SDL_SCANCODE_UP, true);
        ASSERT_TRUE(game.WaitFor([] { return ShellFlags.keyPressed == 1; }, kAnswerMs));
        EXPECT_EQ(Keys.booster, 0) << "the old key no longer boosts";
        player_input::Key(SDL_SCANCODE_UP, false);
        // Up must be seen as released first, so that the boost that follows can come from Space
        // alone.
        ASSERT_TRUE(game.WaitFor([] { return ShellFlags.keyPressed == 0; }, kAnswerMs));
        EXPECT_TRUE(HoldKeyUntil(
            game, SDL_SCANCODE_SPACE, [] { return Keys.booster == 1; }, kAnswerMs))
            << "the new one does";
    });
    EXPECT_EQ(run.status, 0);
}

TEST(MenusOptions, KeysInConflictAndAFileThatCannotBeWrittenAreSaidSoAndKeypadSlashIsItself) {
    std::filesystem::remove(platform::GamePath("options.dat"));
    GameRunResult run = RunGame([](GameDriver& game) {
        ASSERT_TRUE(OpenMainMenu(game));
        ASSERT_TRUE(OpenOptions(game));
        // The file was removed before the run, so what is read here was written by the program as
        // it started.
        const std::vector<uint8_t> before = OptionsFile();
        ASSERT_EQ(before, OptionsImage(0xC8, 0xCB)) << "the defaults of the first start";

        // Left Arrow is already the left key, 0xCB, so two controls now share one key and the save
        // must be refused.
        ASSERT_TRUE(Rebind(game, kBoosterKeyButton, SDL_SCANCODE_LEFT, "Left Arrow"));
        ClickButton(game, kSaveButton);
        ASSERT_TRUE(StatusIs(game, "Can't Save - Controls Conflict"));
        EXPECT_EQ(OptionsFile(), before) << "nothing is written";
        EXPECT_EQ(Options.keyBooster, 0xC8);

        ASSERT_TRUE(Rebind(game, kBoosterKeyButton, SDL_SCANCODE_KP_DIVIDE, "Keypad /"));
        ClickButton(game, kSaveButton);
        ASSERT_TRUE(StatusIs(game, "Saved Successfully"));
        EXPECT_EQ(OptionsFile(), OptionsImage(0xB5, 0xCB)) << "keypad / is stored as itself";

        const std::string path = platform::GamePath("options.dat");
        // Read-only mode makes the write fail for an ordinary user. Root is not held back by it,
        // so the test needs to run without root's rights.
        ASSERT_EQ(chmod(path.c_str(), 0444), 0);
        // Q is used by no other control, so the save gets past the conflict check and fails at the
        // file.
        ASSERT_TRUE(Rebind(game, kLeftKeyButton, SDL_SCANCODE_Q, "Q"));
        ClickButton(game, kSaveButton);
        EXPECT_TRUE(StatusIs(game, "Failed to Save"));
        EXPECT_EQ(OptionsFile(), OptionsImage(0xB5, 0xCB));
        // Unlike a conflict, which leaves Options as it was, a failed write still puts the new
        // key, 0x10 for Q, into Options.
        EXPECT_EQ(Options.keyLeft, 0x10) << "the settings hold for this run all the same";
        // The checks since the failed save are EXPECTs, so a failure in them still reaches this
        // line and the file does not stay read-only.
        chmod(path.c_str(), 0644);
    });
    EXPECT_EQ(run.status, 0);
}

// A key button left waiting as the player leaves the options page waits no more: the
// Space that later ends a briefing is no new Booster key.
TEST(MenusOptions, AKeyButtonLeftWaitingTakesNoKeyOnAnotherScreen) {
    std::filesystem::remove(platform::GamePath("options.dat"));
    GameRunResult run = RunGame([](GameDriver& game) {
        ASSERT_TRUE(OpenMainMenu(game));
        ASSERT_TRUE(OpenOptions(game));
        // Rebind is not used here, as it would also send the key; the button has to be left
        // waiting.
        ClickButton(game, kBoosterKeyButton);
        ASSERT_TRUE(LabelIs(game, kBoosterKeyButton, "Press a Key"));
        ClickButton(game, kHelpMainMenuButton);
        ASSERT_TRUE(game.WaitFor([] { return Game.screen == Screen::kMainMenu; }, kAnswerMs));
        // The button can be looked up by its id though its page is no longer shown. Its label must
        // be back to the key it had before the click.
        EXPECT_TRUE(LabelIs(game, kBoosterKeyButton, "Up Arrow")) << "its Main Menu";
        EXPECT_EQ(keyCaptureActive, 0);

        ASSERT_TRUE(OpenMainMenu(game));
        ASSERT_TRUE(OpenOptions(game));
        ClickButton(game, kBoosterKeyButton);
        ASSERT_TRUE(LabelIs(game, kBoosterKeyButton, "Press a Key"));
        // Esc is itself a key press while the button waits. It must leave the page and not become
        // the new Booster key.
        ASSERT_TRUE(HoldKeyUntil(
            game, SDL_SCANCODE_ESCAPE, [] { return Game.screen == Screen::kMainMenu; }, kAnswerMs));
        EXPECT_TRUE(LabelIs(game, kBoosterKeyButton, "Up Arrow")) << "Esc";
        ASSERT_TRUE(OpenMainMenu(game));
        ASSERT_TRUE(PlayLevelOne(game)) << "Space on the picture and on the briefing";
        // PlayLevelOne pressed Space twice on its way, so a button still waiting would now read
        // "Spacebar".
        EXPECT_TRUE(LabelIs(game, kBoosterKeyButton, "Up Arrow"));
        EXPECT_EQ(keyCaptureActive, 0);
        EXPECT_EQ(Options.keyBooster, 0xC8);
    });
    EXPECT_EQ(run.status, 0);
}

}  // namespace
