// The options page: its check boxes and shield button, key capture, and Save.
#include "frontend/screens/options_page.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "audio/sound_catalogue.h"
#include "frontend/front_end_thread.h"
#include "frontend/keyboard_input.h"
#include "frontend/screens/check_box.h"
#include "frontend/screens/help_screen.h"
#include "frontend/screens/key_capture.h"
#include "frontend/screens/menus_fixture.h"
#include "frontend/screens/widget_ids.h"
#include "frontend/screens/widget_set.h"
#include "game/records.h"
#include "persist/options_file.h"
#include "platform/file_locations.h"
#include "platform/file_read.h"
#include "platform/keyboard.h"
#include "platform/sound_device.h"

namespace {

using menus_test::MenusTest;

// CaptureKey takes Space and Q as new keys, while Escape and F1 are here as keys it refuses.
constexpr int32_t kScanSpace = 0x39, kScanEscape = 0x01, kScanF1 = 0x3B, kScanQ = 0x10;

std::string OptionsPath() {
    return platform::GamePath("options.dat");
}

// The result of the read is not looked at, so a test that depends on a real file asserts its size
// of 32 bytes first.
std::vector<uint8_t> OptionsFile() {
    std::vector<uint8_t> bytes;
    platform::ReadWholeFile(OptionsPath(), 4096, &bytes);
    return bytes;
}

class OptionsPageTest : public MenusTest {
protected:
    // The old options.dat goes before the front end is built, so no earlier test's settings are
    // there to be read. The help screen is put on page 0 because the Options button does nothing
    // when its own page is already open.
    void SetUp() override {
        std::filesystem::remove(OptionsPath());
        MenusTest::SetUp();
        Game.screen = Screen::kHelp;
        helpPage = 0;
        ClickButton(kOptionsButton);
    }
    void TearDown() override {
        MenusTest::TearDown();
        // One test leaves the file read-only, so its mode is put back before it is removed. Both
        // calls may find no file, and neither result is checked.
        chmod(OptionsPath().c_str(), 0644);
        std::filesystem::remove(OptionsPath());
    }
    // A key button rebound as a player does it: a click, then a key.
    static void Bind(int32_t id, int32_t scanCode) {
        // The click starts the wait and CaptureKey ends it, provided the key is one that can be
        // bound. Only the page's own choice changes: Options keeps the old key until Save.
        ClickButton(id);
        CaptureKey(scanCode);
    }
};

TEST_F(OptionsPageTest, AKeyButtonWaitsForAKeyOfTheTable) {
    ASSERT_EQ(helpPage, kOptionsPage);
    ClickButton(kBoosterKeyButton);
    EXPECT_EQ(keyCaptureActive, 1);
    EXPECT_STREQ(LabelOf(kBoosterKeyButton), "Press a Key");
    // The label's x goes with its text: 19 for "Press a Key", 34 for "Spacebar" and 69 for "A".
    EXPECT_EQ(ButtonById(kBoosterKeyButton)->GetStyle().normalTextX, 19);
    // A refused key leaves the wait open, so one click on the button serves all three strays and
    // the Space after them.
    for (int32_t stray : {kScanEscape, kScanF1, 0x3A}) {
        CaptureKey(stray);
        EXPECT_EQ(keyCaptureActive, 1) << stray << " cannot be bound";
    }
    CaptureKey(kScanSpace);
    EXPECT_EQ(keyCaptureActive, 0);
    EXPECT_STREQ(LabelOf(kBoosterKeyButton), "Spacebar");
    EXPECT_EQ(ButtonById(kBoosterKeyButton)->GetStyle().normalTextX, 34);
    EXPECT_EQ(Options.keyBooster, 0xC8) << "nothing is bound before Save";
    CaptureKey(kScanQ);
    EXPECT_STREQ(LabelOf(kBoosterKeyButton), "Spacebar") << "the wait is over";
}

TEST_F(OptionsPageTest, ASecondClickCancelsAndAnotherButtonTakesTheWaitOver) {
    ClickButton(kBoosterKeyButton);
    ClickButton(kBoosterKeyButton);
    EXPECT_EQ(keyCaptureActive, 0);
    EXPECT_STREQ(LabelOf(kBoosterKeyButton), "Up Arrow");
    // Only one button waits at a time. The click on the shield's button gives the left one its old
    // label back, and Q then goes to the shield alone.
    ClickButton(kLeftKeyButton);
    ClickButton(kShieldKeyButton);
    EXPECT_STREQ(LabelOf(kLeftKeyButton), "Left Arrow");
    EXPECT_STREQ(LabelOf(kShieldKeyButton), "Press a Key");
    CaptureKey(kScanQ);
    EXPECT_STREQ(LabelOf(kShieldKeyButton), "Q");
    EXPECT_STREQ(LabelOf(kLeftKeyButton), "Left Arrow");
}

// A key pressed later, on another screen (the Space that ends a briefing), is no new key.
TEST_F(OptionsPageTest, LeavingThePageEndsAWaitWithTheOldLabelBack) {
    // Only the Esc row uses this keyboard, since its key has to come in through ReadKeyboard. The
    // other two ways are plain clicks.
    auto input = platform::InputSystem::Create();
    auto keyboard = input->CreateKeyboard();
    keyboard->SetBufferSize(platform::kKeyboardBufferEvents);
    keyboard->Acquire();
    // One way off the page, with the screen and the help page it must end on. Leaving by Main Menu
    // keeps helpPage as it was, while Esc sets it to 0.
    struct Way {
        const char* what;
        void (*leave)(platform::Keyboard& keyboard);
        Screen screen;
        int32_t page;
    };
    const Way ways[] = {
        {"Previous Page", [](platform::Keyboard&) { ClickButton(kPreviousPageButton); },
         Screen::kHelp, 2},
        {"Main Menu", [](platform::Keyboard&) { ClickButton(kHelpMainMenuButton); },
         Screen::kMainMenu, kOptionsPage},
        {"Esc",
         [](platform::Keyboard& keyboard) {
             keyboard.QueueKey(kScanEscape, true);
             keyboard.QueueKey(kScanEscape, false);
             ReadKeyboard();
         },
         Screen::kMainMenu, 0},
    };
    for (const Way& way : ways) {
        // Each row starts from where the last one ended. After the Main Menu row helpPage is still
        // kOptionsPage, so the click on Options changes nothing and the page is simply there
        // again.
        Game.screen = Screen::kHelp;
        ClickButton(kOptionsButton);
        ClickButton(kPowerupKeyButton);
        ASSERT_EQ(keyCaptureActive, 1) << way.what;
        way.leave(*keyboard);
        EXPECT_EQ(Game.screen, way.screen) << way.what;
        EXPECT_EQ(helpPage, way.page) << way.what;
        EXPECT_EQ(keyCaptureActive, 0) << way.what;
        EXPECT_STREQ(LabelOf(kPowerupKeyButton), "A") << way.what;
        EXPECT_EQ(ButtonById(kPowerupKeyButton)->GetStyle().normalTextX, 69) << way.what;
        CaptureKey(kScanQ);
        EXPECT_STREQ(LabelOf(kPowerupKeyButton), "A") << way.what << ": no key is taken after";
    }
}

TEST_F(OptionsPageTest, SaveWritesWhatThePageShows) {
    Bind(kBoosterKeyButton, kScanSpace);
    Bind(kPowerupKeyButton, 0xB5);  // keypad "/"
    ClickButton(kMusicBox);
    ClickButton(kAltimeterBox);
    ClickButton(kShieldButton);
    EXPECT_STREQ(LabelOf(kShieldButton), "Pass Through");
    EXPECT_EQ(ButtonById(kShieldButton)->GetStyle().normalTextX, 16);
    ClickButton(kSaveButton);
    EXPECT_STREQ(optionsStatus, "Saved Successfully");
    // Each setting takes four bytes, low byte first. Bytes 0 and 4 are the music and the
    // altimeter, both switched off above; the booster's 0x39 is at 12 and the power-up's 0xB5 at
    // 28. The keys not rebound, such as 0xCD for Move Right at 20, are written too.
    const std::vector<uint8_t> expected = {0, 0,    0,    0, 0, 0,    0,    0, 0, 0,    0,
                                           0, 0x39, 0,    0, 0, 0xCB, 0,    0, 0, 0xCD, 0,
                                           0, 0,    0x1F, 0, 0, 0,    0xB5, 0, 0, 0};
    EXPECT_EQ(OptionsFile(), expected) << "keypad / is stored as itself, not as /";
    EXPECT_EQ(Options.keyPowerup, 0xB5);
    EXPECT_FALSE(IsTicked(*ButtonById(kSoundSwitch))) << "the pause screen's switch follows";
    EXPECT_EQ(Volume(titleMusic), platform::kVolumeMin);
    EXPECT_EQ(Volume(miscSound), platform::kVolumeMin);
}

TEST_F(OptionsPageTest, TwoButtonsOnOneKeyAreAConflictAndNothingIsWritten) {
    // A first save with nothing changed gives the bytes that the refused save is compared with.
    ClickButton(kSaveButton);
    const std::vector<uint8_t> saved = OptionsFile();
    ASSERT_EQ(saved.size(), 32u);
    Bind(kBoosterKeyButton, 0xCB);  // "Left Arrow", as Move Left
    // A harmless change goes along with the conflict, to show that the save is refused as a whole:
    // Options.altimeter stays 1 too.
    ClickButton(kAltimeterBox);
    ClickButton(kSaveButton);
    EXPECT_STREQ(optionsStatus, "Can't Save - Controls Conflict");
    EXPECT_EQ(OptionsFile(), saved);
    EXPECT_EQ(Options.keyBooster, 0xC8);
    EXPECT_EQ(Options.altimeter, 1);
    // The refused save leaves the page's choices standing, so freeing the left arrow is enough:
    // the booster still holds 0xCB and is saved without being bound again.
    Bind(kLeftKeyButton, kScanQ);
    ClickButton(kSaveButton);
    EXPECT_STREQ(optionsStatus, "Saved Successfully");
    EXPECT_EQ(Options.keyBooster, 0xCB);
    EXPECT_EQ(Options.keyLeft, kScanQ);
}

TEST_F(OptionsPageTest, SaveDuringAWaitPutsTheOldLabelBackAndSavesTheOldKey) {
    ClickButton(kRightKeyButton);
    // Save ends the wait before it stores anything, so "Press a Key" never counts as a choice and
    // 0xCD stays.
    ClickButton(kSaveButton);
    EXPECT_EQ(keyCaptureActive, 0);
    EXPECT_STREQ(LabelOf(kRightKeyButton), "Right Arrow");
    EXPECT_EQ(Options.keyRight, 0xCD);
    EXPECT_STREQ(optionsStatus, "Saved Successfully");
}

TEST_F(OptionsPageTest, AFileThatCannotBeWrittenFailsTheSaveButTheSettingsHold) {
    ClickButton(kSaveButton);
    // The file has to exist before it can be made read-only, hence the save above. Mode 0444 does
    // not stop root, so the test needs an ordinary user.
    ASSERT_EQ(chmod(OptionsPath().c_str(), 0444), 0);
    ClickButton(kAltimeterBox);
    ClickButton(kSaveButton);
    EXPECT_STREQ(optionsStatus, "Failed to Save");
    EXPECT_EQ(Options.altimeter, 0) << "the new settings are used all the same";
    // Memory and file now differ: Options.altimeter is 0, but byte 4 still holds the 1 of the
    // first save.
    EXPECT_EQ(OptionsFile()[4], 1);
}

TEST_F(OptionsPageTest, OpeningThePageReloadsTheSettingsEmptiesTheStatusAndKeepsTheLooks) {
    Bind(kShieldKeyButton, kScanQ);
    ClickButton(kSaveButton);
    ASSERT_STREQ(optionsStatus, "Saved Successfully");
    ClickButton(kAltimeterBox);  // not saved
    // Set behind the page's back, so that only a fresh read of the file can bring Q back.
    Options.keyShield = 0x22;    // not in the file
    ClickButton(kPreviousPageButton);
    ClickButton(kNextPageButton);
    EXPECT_EQ(helpPage, kOptionsPage);
    EXPECT_STREQ(optionsStatus, "");
    EXPECT_EQ(Options.keyShield, kScanQ) << "read again from options.dat";
    EXPECT_FALSE(IsTicked(*ButtonById(kAltimeterBox))) << "the widgets are not refreshed";
    // This fills the status again, so that an Options click which wrongly reopened the page would
    // show by emptying it.
    ClickButton(kSaveButton);
    // Earlier clicks may still be sounding. With the sound stopped, Playing can only be true
    // because of the next click.
    StopSound(clickSound);
    ClickButton(kOptionsButton);
    EXPECT_STREQ(optionsStatus, "Saved Successfully") << "Options does nothing on its page";
    EXPECT_TRUE(Playing(clickSound)) << "but its press clicks";
}

TEST_F(OptionsPageTest, TheWidgetsActOnlyOnTheOptionsPage) {
    // The clicks below land where the widgets would be, but page 2 is showing, so the tick, the
    // wait and the status must all stay as they were.
    ClickButton(kPreviousPageButton);
    ASSERT_EQ(helpPage, 2);
    ClickButton(kAltimeterBox);
    ClickButton(kBoosterKeyButton);
    ClickButton(kSaveButton);
    EXPECT_TRUE(IsTicked(*ButtonById(kAltimeterBox)));
    EXPECT_EQ(keyCaptureActive, 0);
    EXPECT_STREQ(optionsStatus, "");
}

}  // namespace
