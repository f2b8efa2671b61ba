// The pause screen: its sound switch, Apply, and the way back into the level.
#include "frontend/screens/pause_screen.h"

#include <vector>

#include "audio/sound_catalogue.h"
#include "frontend/front_end_thread.h"
#include "frontend/screens/check_box.h"
#include "frontend/screens/menus_fixture.h"
#include "frontend/screens/widget_ids.h"
#include "frontend/screens/widget_set.h"
#include "game/flow.h"
#include "game/records.h"
#include "persist/options_file.h"
#include "platform/file_locations.h"
#include "platform/file_read.h"
#include "platform/sound_device.h"
#include "render/display_surfaces.h"

namespace {

using menus_test::MenusTest;

class PauseScreenTest : public MenusTest {
protected:
    // The level is not really played: the screen, the paused flag and the tick of the pause are
    // set by hand. The level's sounds are loaded so that Apply has levelMusic to reach.
    void SetUp() override {
        MenusTest::SetUp();
        Game.screen = Screen::kPlaying;
        LevelState.paused = 1;
        LevelState.pauseTick = clock.Now();
        LoadLevelSounds(7, true, [] { return true; });
    }
    void TearDown() override {
        // The level's sounds are freed while the fixture they were loaded under still stands.
        FreeLevelSounds();
        MenusTest::TearDown();
    }

    // The list is read from the globals at the moment of the call, so call it after the sounds are
    // loaded. Entries may be null.
    static std::vector<OggSound*> EverySoundApplyReaches() {
        return {titleMusic, creditsMusic, sidebarSound,  buttonSound, clickSound,
                miscSound,  loadingMusic, loadSound,     levelMusic,  winMusic,
                pauseSound, hitSound,     photonHitSound};
    }
};

TEST_F(PauseScreenTest, TheSwitchAloneChangesNothingApplySetsEverySoundAndSaves) {
    ASSERT_TRUE(IsTicked(*ButtonById(kSoundSwitch)));
    ClickButton(kSoundSwitch);
    EXPECT_FALSE(IsTicked(*ButtonById(kSoundSwitch)));
    EXPECT_EQ(Options.music, 1);
    // Volume 0 is full loudness and kVolumeMin is silence, so the music still plays here.
    EXPECT_EQ(Volume(levelMusic), 0);
    EXPECT_TRUE(IsTicked(*ButtonById(kMusicBox)));

    ClickButton(kApplyButton);
    EXPECT_EQ(Options.music, 0);
    for (OggSound* sound : EverySoundApplyReaches()) {
        if (sound != nullptr) {  // the loading music and its sound belong to the start-up
            EXPECT_EQ(Volume(sound), platform::kVolumeMin);
        }
    }
    EXPECT_FALSE(IsTicked(*ButtonById(kMusicBox))) << "the options page shows it too";
    std::vector<uint8_t> file;
    ASSERT_EQ(platform::ReadWholeFile(platform::GamePath("options.dat"), 4096, &file),
              platform::FileRead::kRead);
    ASSERT_EQ(file.size(), 32u);
    EXPECT_EQ(file[0], 0) << "written at once";

    ClickButton(kSoundSwitch);
    ClickButton(kApplyButton);
    EXPECT_EQ(Options.music, 1);
    EXPECT_EQ(Volume(clickSound), 0);
    EXPECT_EQ(Volume(levelMusic), 0);
}

TEST_F(PauseScreenTest, BackToGameEndsThePauseAndTheLevelClockSkipsIt) {
    // The level has run 3000 ticks when the pause begins at tick T. Back to Game comes at T + 2000
    // and must move startTick on by the same 2000, from T - 3000 to T - 1000, which leaves 3000
    // again.
    LevelState.startTick = clock.Now() - 3000;
    clock.Advance(2000);
    ClickButton(kBackToGameButton);
    EXPECT_EQ(LevelState.paused, 0);
    EXPECT_EQ(clock.Now() - LevelState.startTick, 3000u);
}

TEST_F(PauseScreenTest, TheButtonsActOnlyWhileTheLevelIsPausedAndNoDialogIsUp) {
    LevelState.paused = 0;
    ClickButton(kPauseMainMenuButton);
    ClickButton(kQuitGameButton);
    EXPECT_EQ(quitToMenuDialogShown + quitGameDialogShown, 0);
    LevelState.paused = 1;
    // From here the quit dialog is up, and it blocks the other two buttons although the level is
    // paused.
    ClickButton(kQuitGameButton);
    EXPECT_EQ(quitGameDialogShown, 1);
    ClickButton(kPauseMainMenuButton);
    ClickButton(kBackToGameButton);
    EXPECT_EQ(quitToMenuDialogShown, 0);
    EXPECT_EQ(LevelState.paused, 1);
    // The dialog's flag is a global, so it is not left set when the test ends.
    CloseEveryDialog();
}

TEST_F(PauseScreenTest, ItIsDrawnOnBlack) {
    // The pointer is drawn too, so it is kept within the rectangle checked below.
    PointAt(400, 150);
    // Any pixel the screen fails to blacken stays 0xFFFF and is caught by the loop.
    screen->Fill(0xFFFF);  // what play left on the buffer
    Frame();
    int lit = 0;
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            const bool inside = x >= 320 && x < 480 && y >= 15 && y < 232;
            if (backBuffer->Pixels()[y * 800 + x] != 0) {
                EXPECT_TRUE(inside) << x << "," << y;
                ++lit;
                // One stray pixel is enough to fail. Without the return, an uncleared buffer would
                // report each of the 445280 pixels outside the rectangle.
                if (!inside) {
                    return;
                }
            }
        }
    }
    // An entirely black frame would pass the loop, so some of the 34720 pixels inside must be lit.
    EXPECT_GT(lit, 1000) << "the title, the five widgets and the pointer";
}

}  // namespace
