// The custom-level screen's sliders and buttons.
#include "frontend/screens/custom_screen.h"

#include "audio/sound_catalogue.h"
#include "frontend/front_end_thread.h"
#include "frontend/screens/menus_fixture.h"
#include "frontend/screens/widget_ids.h"
#include "frontend/screens/widget_set.h"
#include "game/records.h"
#include "game/shell_flags.h"

namespace {

using menus_test::MenusTest;

class CustomScreenTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        Game.screen = Screen::kCustomLevel;
    }
    // The knob of a slider dragged to x, as a player's hand does: down on the knob, a few
    // frames on the way, up wherever the pointer is.
    void Drag(int index, int32_t toX) {
        const GUISlider& slider = *CustomSlider(index);
        // Worked out from where the knob is now, so a slider can be dragged more than once. The
        // offsets of 13 and 4 put the pointer on the knob.
        const int32_t knobX = static_cast<int32_t>(slider.x + slider.knobPos) + 13;
        const int32_t knobY = static_cast<int32_t>(slider.y) + 4;
        Press(knobX, knobY);
        // The pointer stops halfway before the end, with a frame at each stop, so the slider
        // follows a movement and not a single jump.
        for (int32_t x : {(knobX + toX) / 2, toX}) {
            PointAt(x, knobY + 20);  // off the knob: the drag holds
            Frame();
        }
        Release(toX, knobY + 20);
        Frame();
    }
};

TEST_F(CustomScreenTest, TheSlidersStartAtTheMiddleOfTheirRanges) {
    // Read before any drag, so these are the values the screen offers a player who touches
    // nothing.
    const CustomSettings settings = CustomSettingsFromSliders();
    EXPECT_EQ(settings.radiationBelts, 3);
    EXPECT_EQ(settings.gravity, 3);
    EXPECT_EQ(settings.debris, 300);
    EXPECT_EQ(settings.spaceStorms, 25);
    EXPECT_EQ(settings.meteors, 100);
    EXPECT_EQ(settings.deadmineFields, 5);
    EXPECT_EQ(settings.blackHoles, 12);
    EXPECT_EQ(settings.photonTurrets, 12);
    EXPECT_EQ(settings.supernovas, 12);
    for (int i = 0; i < 9; ++i) {
        // 74.5 has an exact value as a float, so plain equality needs no tolerance.
        EXPECT_EQ(CustomSlider(i)->knobPos, 74.5f) << "the knobs start in one column; slider " << i;
    }
}

TEST_F(CustomScreenTest, DraggedSlidersSetUpTheLevelAndKeepTheirValues) {
    Drag(0, 295);        // the left end: the fewest belts
    Drag(2, 295 + 175);  // the right end: the most debris
    Drag(8, 295 + 13 + 30);
    const CustomSettings chosen = CustomSettingsFromSliders();
    EXPECT_EQ(chosen.radiationBelts, 1);
    EXPECT_EQ(chosen.debris, 600);
    EXPECT_EQ(chosen.supernovas, static_cast<int32_t>(26.0f / (149.0f / 30.0f)));
    // Gravity's slider was not touched, so it keeps its middle value while the others change.
    EXPECT_EQ(chosen.gravity, 3);

    ClickButton(kCustomMainMenuButton);
    EXPECT_EQ(Game.screen, Screen::kMainMenu);
    // The screen is set directly and the widgets are not rebuilt, so these are the same sliders
    // that were dragged.
    Game.screen = Screen::kCustomLevel;
    EXPECT_EQ(CustomSettingsFromSliders().debris, 600) << "kept while away";

    // Play carries the slider values into LevelParams and asks for a custom level, with level 0
    // and a single life in place of a career's level 1 and three.
    ClickButton(kCustomPlayButton);
    EXPECT_EQ(Game.screen, Screen::kPlaying);
    EXPECT_EQ(ShellFlags.customRequested, 1);
    EXPECT_EQ(ShellFlags.levelRequested, 0);
    EXPECT_EQ(Game.lives, 1);
    EXPECT_EQ(Game.level, 0);
    EXPECT_EQ(LevelParams.gravityLevel, 3);
    EXPECT_EQ(LevelParams.supernovas, chosen.supernovas);
    EXPECT_FALSE(Playing(titleMusic));
}

// The Play button is tried from three other screens; neither the request flag nor the screen may
// change.
TEST_F(CustomScreenTest, ItsButtonsActOnItsScreenOnly) {
    for (Screen other : {Screen::kMainMenu, Screen::kHelp, Screen::kHighScores}) {
        Game.screen = other;
        ClickButton(kCustomPlayButton);
        EXPECT_EQ(ShellFlags.customRequested, 0);
        EXPECT_EQ(Game.screen, other);
    }
}

}  // namespace
