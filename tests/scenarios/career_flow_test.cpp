// A career game played through the whole program: every thread, the dummy display and
// sound, the keyboard typed on by a driver thread.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "app/devices.h"
#include "audio/sound_catalogue.h"
#include "frontend/front_end_thread.h"
#include "frontend/game_start.h"
#include "game/briefing.h"
#include "game/game_loop.h"
#include "game/level_sprites.h"
#include "game/records.h"
#include "game/shell_flags.h"
#include "game/starfield.h"
#include "persist/options_file.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/faults.h"
#include "platform/keyboard.h"
#include "platform/message_box.h"
#include "render/display_surfaces.h"
#include "support/game_run.h"

namespace {

// What a plain build on an idle machine needs (see slowness.h): the set-up of level 1,
// with its last loading screen's two seconds; a screen's answer; the program's end.
constexpr uint32_t kLoadingPlainMs = 8000;
constexpr uint32_t kScreenPlainMs = 3000;
constexpr uint32_t kExitPlainMs = 3000;

// Planets count from 1, the pictures from 0. With no picture loaded the result is black, and a
// blank screen would match it, so PlayIntoLevelOne also checks that the picture has lit pixels.
std::vector<uint16_t> PlanetPicture(int planet) {
    std::vector<uint16_t> pixels(800 * 600, 0);
    Sprite* picture = newPlanetPictures[planet - 1].get();
    if (picture != nullptr && picture->sheet != nullptr) {
        pixels.assign(picture->sheet->Pixels(), picture->sheet->Pixels() + 800 * 600);
    }
    return pixels;
}

// A screen with something drawn in the briefing's title line ("Level 1" at y 50).
bool ShowsBriefingTitle(const std::vector<uint16_t>& screen) {
    // The box is 112 x 24 pixels, centred on x 400. A pixel lit by something else there counts
    // too, so the replay test also checks that the screen is not the planet picture.
    for (int y = 50; y < 74; ++y) {
        for (int x = 344; x < 456; ++x) {
            if (screen[y * 800 + x] != 0) {
                return true;
            }
        }
    }
    return false;
}

// The front end parks while a level is set up, so play has begun only when loading and parking are
// both over and pausing is allowed.
bool Playing() {
    return ShellFlags.pauseAllowed && !ShellFlags.levelLoading && !ShellFlags.frontEndParked;
}

// From the name dialog's "OK" to the first ticks of level 1.
void PlayIntoLevelOne(GameDriver& game) {
    StartCareerGame("Tester");
    ASSERT_TRUE(game.WaitFor([&] { return game.Screen() == PlanetPicture(1); }, kScreenPlainMs))
        << "the new-planet picture comes first";
    EXPECT_EQ(ShellFlags.loadingMusicOn, 1);
    EXPECT_EQ(Game.level, 1);
    EXPECT_GT(GameDriver::LitPixels(PlanetPicture(1)), 0);

    // This key ends the picture and a second one, further down, starts the set-up. The briefing is
    // awaited in between, so that each press is seen to do one thing.
    ASSERT_TRUE(game.HoldUntil(
        platform::kScanSpace, [] { return ShellFlags.planetIntro == 0; }, kScreenPlainMs));
    ASSERT_TRUE(game.WaitFor([&] { return ShowsBriefingTitle(game.Screen()); }, kScreenPlainMs))
        << "then the briefing: one key dismisses only the picture";
    EXPECT_EQ(ShellFlags.gameThreadIdle, 1) << "no game thread before the next key";

    ASSERT_TRUE(game.HoldUntil(
        platform::kScanSpace, [] { return ShellFlags.levelLoading == 1; }, kScreenPlainMs));
    ASSERT_TRUE(game.WaitFor([] { return ShellFlags.frontEndParked == 1; }, kScreenPlainMs))
        << "the front end parks while the level is set up";
    ASSERT_TRUE(game.WaitFor(Playing, kLoadingPlainMs)) << "the set-up ends";
    EXPECT_EQ(ShellFlags.gameRunning, 1);
    EXPECT_EQ(ShellFlags.levelRequested, 0);
    EXPECT_EQ(ShellFlags.loadingMusicOn, 0);
}

// For use once RunGame has returned. These are globals that outlive a run, so a thread, sprite or
// sound left here would reach the next test in the same process. The pointers must be null even
// when the run ended before a level was played.
void ExpectEverythingReleased() {
    EXPECT_EQ(ShellFlags.gameThreadIdle, 1);
    EXPECT_EQ(ShellFlags.frontEndDone, 1);
    EXPECT_EQ(gameThread, nullptr);
    EXPECT_EQ(frontEndThread, nullptr);
    EXPECT_EQ(displayDevice, nullptr);
    EXPECT_EQ(backBuffer, nullptr);
    EXPECT_EQ(shipSprite, nullptr);
    EXPECT_EQ(planetscapeSprite, nullptr);
    EXPECT_EQ(gameOverSprite, nullptr);
    EXPECT_EQ(starfield, nullptr);
    EXPECT_EQ(levelMusic.get(), nullptr);
    EXPECT_EQ(boosterSound.get(), nullptr);
    EXPECT_EQ(loadingMusic.get(), nullptr);
    EXPECT_FALSE(platform::MainWindowOpen());
}

TEST(CareerFlow, NewGameShowsThePlanetThenTheBriefingThenLoadsAndPlays) {
    GameRunResult run = RunGame([](GameDriver& game) {
        PlayIntoLevelOne(game);
        uint32_t tick = LevelState.lastTick;
        EXPECT_TRUE(game.WaitFor([&] { return LevelState.lastTick != tick; }, kScreenPlainMs))
            << "the level ticks";
        EXPECT_TRUE(game.WaitFor([] { return Ship.descent > 1.0f; }, kScreenPlainMs))
            << "and the craft falls";
        // However late the front end's thread runs, a key is read by its next pass.
        const uint32_t pressed = GameDriver::GameNow();
        // The key comes from the options, so the test follows whichever key the booster is set to.
        game.Press(static_cast<uint8_t>(Options.keyBooster));
        EXPECT_TRUE(game.WaitFor([] { return Keys.booster == 1; }, kScreenPlainMs));
        // Measured in the game's time, from before the press to after the flag is seen, so the
        // bound covers the whole delay.
        EXPECT_LE(GameDriver::GameNow() - pressed, kFramePeriodMs) << "the booster's key took hold";
        game.Release(static_cast<uint8_t>(Options.keyBooster));
    });
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(ClosedWithin(run, kExitPlainMs));
    ExpectEverythingReleased();
}

TEST(CareerFlow, EscapePausesAndResumesAndTheClockSkipsThePause) {
    GameRunResult run = RunGame([](GameDriver& game) {
        PlayIntoLevelOne(game);
        // Taken before the pause, because resuming moves the level's start forward, which keeps
        // the paused time out of the level's clock.
        const uint32_t startBefore = LevelState.startTick;
        const uint32_t pressed = GameDriver::GameNow();
        ASSERT_TRUE(game.HoldUntil(
            platform::kScanEscape, [] { return LevelState.paused == 1; }, kScreenPlainMs));
        // A tick that began before the pause holds the back buffer's lock until it has drawn.
        const float descent = [] {
            // The lock is given up as the lambda returns. Held through the wait below, it would
            // itself hold up a tick's drawing, and the standstill would prove nothing.
            std::lock_guard<std::mutex> screen(BackBufferLock());
            return Ship.descent.load();
        }();
        game.Let(400);
        EXPECT_EQ(Ship.descent, descent) << "nothing moves while paused";
        ASSERT_TRUE(game.HoldUntil(
            platform::kScanEscape, [] { return LevelState.paused == 0; }, kScreenPlainMs));
        // The pause lay between the first press and the resume being seen, and lasted at
        // least the 400 ms let pass; the level's start moved by exactly its length.
        const uint32_t pauseAtMost = GameDriver::GameNow() - pressed;
        // If the resume is seen 430 ms after the press, the start must have moved by 400 to 430
        // ms: less would count part of the pause as flight, more would take flight time away.
        EXPECT_GE(LevelState.startTick - startBefore, 400u);
        EXPECT_LE(LevelState.startTick - startBefore, pauseAtMost);
        EXPECT_TRUE(game.WaitFor([&] { return Ship.descent > descent; }, kScreenPlainMs))
            << "play goes on";
    });
    EXPECT_EQ(run.status, 0);
}

TEST(CareerFlow, LostLifeReplaysTheLevelWithTheBriefingAlone) {
    GameRunResult run = RunGame([](GameDriver& game) {
        PlayIntoLevelOne(game);
        // Set from outside the game thread; a following tick finds the hull gone and takes a life,
        // 3 to 2.
        Ship.hull = 0;
        ASSERT_TRUE(game.WaitFor(
            [] { return Game.lives == 2 && LevelState.endTick != kTimeNotSet; }, kScreenPlainMs))
            << "the craft is lost and the level's time stops";
        // The five seconds run from endTick in the game's time, not from this call, so time
        // already spent waiting counts.
        ASSERT_TRUE(game.WaitForGameTime([] { return ShellFlags.levelRequested == 1; },
                                         LevelState.endTick, kOutcomeMs))
            << "the level ends five seconds later";
        // The level's thread must be done before the screen is read, or a last frame of the level
        // could light the title's place.
        ASSERT_TRUE(game.WaitFor([] { return ShellFlags.gameThreadIdle == 1; }, kScreenPlainMs));
        ASSERT_TRUE(
            game.WaitFor([&] { return ShowsBriefingTitle(game.Screen()); }, kScreenPlainMs));
        EXPECT_NE(game.Screen(), PlanetPicture(1)) << "no planet picture for a replay";
        EXPECT_EQ(ShellFlags.planetIntro, 0);
        EXPECT_EQ(ShellFlags.retryLevel, 0);
        EXPECT_EQ(Game.level, 1);
        EXPECT_EQ(Ship.energy, 100.0f);
        ASSERT_TRUE(game.HoldUntil(
            platform::kScanSpace, [] { return ShellFlags.levelLoading == 1; }, kScreenPlainMs));
        ASSERT_TRUE(game.WaitFor(Playing, kLoadingPlainMs)) << "the same level again";
        EXPECT_EQ(Ship.hull, 100);
    });
    EXPECT_EQ(run.status, 0);
}

// The script ends as soon as levelLoading is seen at 1, so the close comes while the level is
// being set up, and what has been made by then must still be released.
TEST(CareerFlow, ClosingTheWindowDuringSetUpEndsCleanly) {
    GameRunResult run = RunGame([](GameDriver& game) {
        StartCareerGame("Tester");
        ASSERT_TRUE(game.WaitFor([] { return ShellFlags.loadingMusicOn == 1; }, kScreenPlainMs));
        ASSERT_TRUE(game.HoldUntil(
            platform::kScanSpace, [] { return ShellFlags.planetIntro == 0; }, kScreenPlainMs));
        ASSERT_TRUE(game.HoldUntil(
            platform::kScanSpace, [] { return ShellFlags.levelLoading == 1; }, kScreenPlainMs));
    });
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(ClosedWithin(run, kExitPlainMs));
    ExpectEverythingReleased();
}

// No key is pressed: the run ends once the loading music is on, with no set-up begun, so the close
// has the music and the front end to wind up.
TEST(CareerFlow, ClosingTheWindowOnTheBriefingEndsCleanly) {
    GameRunResult run = RunGame([](GameDriver& game) {
        StartCareerGame("Tester");
        ASSERT_TRUE(game.WaitFor([] { return ShellFlags.loadingMusicOn == 1; }, kScreenPlainMs));
    });
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(ClosedWithin(run, kExitPlainMs));
    ExpectEverythingReleased();
}

// The game thread's is the fourth start, and the one that fails. The program must report it in one
// box and still shut down in order, with status 0.
TEST(CareerFlow, AGameThreadThatCannotStartEndsTheProgram) {
    platform::TakeRecordedMessageBoxes();
    // The audio and front-end threads start, and the recording's writer.
    platform::ArmFault(platform::Fault::kStartThread, 3);
    GameRunResult run = RunGame([](GameDriver& game) {
        StartCareerGame("Tester");
        ASSERT_TRUE(game.HoldUntil(
            platform::kScanSpace, [] { return ShellFlags.planetIntro == 0; }, kScreenPlainMs));
        // This key asks for the set-up; as the thread cannot start, the window closes instead, and
        // the key is held until then.
        EXPECT_TRUE(game.HoldUntil(
            platform::kScanSpace, [] { return !platform::MainWindowOpen(); }, kScreenPlainMs))
            << "the program ends";
    });
    // Faults are set for the whole process, so none may stay armed for the tests after this one.
    platform::ClearFaults();
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(platform::TakeRecordedMessageBoxes(),
              std::vector<std::string>{"Couldn't create game thread."});
    ExpectEverythingReleased();
}

}  // namespace
