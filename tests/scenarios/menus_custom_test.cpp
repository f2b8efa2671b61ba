// The custom-level screen of the whole program: sliders dragged with the mouse set up the
// level its play button starts, and keep their values.
#include <gtest/gtest.h>

#include "frontend/front_end_thread.h"
#include "frontend/screens/custom_screen.h"
#include "frontend/screens/widget_ids.h"
#include "frontend/widgets/gui_slider.h"
#include "game/records.h"
#include "game/shell_flags.h"
#include "support/game_run.h"
#include "support/menu_player.h"
#include "support/player_input.h"

namespace {

using namespace menu_player;

// GetValue is called inside BetweenFrames, and the result is carried out through the captured
// local, so the widget is touched only in there.
uint32_t ValueOf(GameDriver& game, int slider) {
    uint32_t value = 0;
    game.BetweenFrames([&] { value = CustomSlider(slider)->GetValue(); });
    return value;
}

// Down on the knob, across to x (the knob's middle follows the pointer), and up there.
testing::AssertionResult Drag(GameDriver& game, int slider, int32_t toX, uint32_t expected) {
    // The knob's place depends on the slider's present value, so it is worked out afresh for each
    // drag, before the button goes down.
    int32_t knobX = 0;
    int32_t knobY = 0;
    game.BetweenFrames([&] {
        const GUISlider& s = *CustomSlider(slider);
        knobX = static_cast<int32_t>(s.x + s.knobPos + s.style.knobWidth / 2);
        knobY = static_cast<int32_t>(s.y + s.style.knobOffsetY) + 7;
    });
    player_input::MoveMouse(knobX, knobY);
    player_input::MouseButton(true);
    // The press must have taken hold before the pointer moves off the knob. A failure is only kept
    // here, because returning now would leave the mouse button down for whatever follows.
    testing::AssertionResult held = WaitBetweenFrames(
        game, [slider] { return CustomSlider(slider)->dragging == 1; }, kAnswerMs);
    player_input::MoveMouse(toX, knobY + 30);  // off the knob: the drag holds
    testing::AssertionResult followed = WaitBetweenFrames(
        game, [=] { return CustomSlider(slider)->GetValue() == expected; }, kAnswerMs);
    player_input::MouseButton(false);
    // The press is judged first: a drag that never began would also miss its value, and the
    // message should name the earlier cause.
    if (!held) {
        return held << " (the knob never took the press)";
    }
    if (!followed) {
        return followed << " (the value is " << ValueOf(game, slider) << ", not " << expected
                        << ")";
    }
    // Waiting for the release to be handled keeps the next drag or click from arriving while this
    // slider still holds the pointer.
    return WaitBetweenFrames(
        game, [slider] { return CustomSlider(slider)->dragging == 0; }, kAnswerMs);
}

TEST(MenusCustom, ThreeSlidersDraggedSetUpTheLevelAndKeepTheirValues) {
    GameRunResult run = RunGame([](GameDriver& game) {
        ASSERT_TRUE(OpenMainMenu(game));
        ClickButton(game, kCustomLevelButton);
        ASSERT_TRUE(game.WaitFor([] { return Game.screen == Screen::kCustomLevel; }, kAnswerMs));
        // Gravity to the right end, space storms to the left end, black holes to a point
        // 60 pixels into the track: band trunc(26 / (149 / 60)) = 10.
        ASSERT_TRUE(Drag(game, 1, 480, 5));
        // 290 is 18 pixels left of 308, the point from which the next drag counts its 60, so the
        // value has to stop at 0.
        ASSERT_TRUE(Drag(game, 3, 290, 0));
        ASSERT_TRUE(Drag(game, 6, 295 + 13 + 60, 10));

        ClickButton(game, kCustomMainMenuButton);
        ASSERT_TRUE(game.WaitFor([] { return Game.screen == Screen::kMainMenu; }, kAnswerMs));
        // The menu's buttons are disabled while it opens, so it has to be open again before the
        // click.
        ASSERT_TRUE(OpenMainMenu(game));
        ClickButton(game, kCustomLevelButton);
        ASSERT_TRUE(game.WaitFor([] { return Game.screen == Screen::kCustomLevel; }, kAnswerMs));
        EXPECT_EQ(ValueOf(game, 1), 5u) << "the values wait for the player's return";
        EXPECT_EQ(ValueOf(game, 3), 0u);
        EXPECT_EQ(ValueOf(game, 6), 10u);

        ClickButton(game, kCustomPlayButton);
        ASSERT_TRUE(game.WaitFor([] { return ShellFlags.customRequested == 1; }, kAnswerMs));
        // A custom game is level 0 with a single life, where a career starts at level 1 with
        // three.
        EXPECT_EQ(Game.level, 0);
        EXPECT_EQ(Game.lives, 1);
        // One key is enough here: no new-planet picture comes before the briefing, as it does in a
        // career.
        ASSERT_TRUE(HoldKeyUntil(
            game, SDL_SCANCODE_SPACE, [] { return ShellFlags.gameThreadIdle == 0; }, kAnswerMs))
            << "a key on the briefing";
        ASSERT_TRUE(game.WaitFor(Playing, kLoadingMs));
        EXPECT_EQ(ShellFlags.customActive, 1);
        EXPECT_EQ(LevelParams.gravityLevel, 5);
        EXPECT_EQ(LevelParams.storms, 0);
        EXPECT_EQ(LevelParams.blackHoles, 10);
        EXPECT_EQ(LevelParams.meteors, 100) << "the sliders left alone give their middles";
        EXPECT_EQ(LevelParams.deadmineFields, 5);
        EXPECT_EQ(LevelParams.photonTurrets, 12);
        EXPECT_EQ(LevelParams.supernovas, 12);
    });
    // A failed ASSERT inside the lambda leaves only the lambda, so the exit status is checked even
    // then.
    EXPECT_EQ(run.status, 0);
}

}  // namespace
