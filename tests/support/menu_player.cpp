/*
 * Plays the menus as a player would: it finds where a button is drawn, sends mouse and key events,
 * then waits for the shared flags to show the answer. Button positions and the name box's text are
 * read under BetweenFrames, so no frame changes them meanwhile. The waits hand back a gtest
 * result, and PlayLevelOne stops at the first that fails and names its step. Its steps keep one
 * order, since each expects the screen the one before it brought up.
 */
#include "support/menu_player.h"

#include <cctype>

#include "frontend/front_end_thread.h"
#include "frontend/screens/dialogs.h"
#include "frontend/screens/main_menu.h"
#include "frontend/screens/widget_ids.h"
#include "frontend/screens/widget_set.h"
#include "frontend/widgets/gui_button.h"
#include "frontend/widgets/gui_textbox.h"
#include "game/flow.h"
#include "game/game_loop.h"
#include "game/records.h"
#include "game/shell_flags.h"
#include "support/player_input.h"
#include "support/slowness.h"

namespace menu_player {
namespace {

// Whether the picture's pixel (x, y) and every one within `margin` of it on each axis are
// opaque.
bool OpaqueAround(const Sprite& picture, int32_t x, int32_t y, int32_t margin) {
    const uint16_t* pixels = picture.sheet->Pixels();
    for (int32_t row = y - margin; row <= y + margin; ++row) {
        for (int32_t column = x - margin; column <= x + margin; ++column) {
            // The bounds are tested before the pixel is read, so no index leaves the frame. A
            // point closer to an edge than the margin therefore counts as not opaque: with margin
            // 2, column 1 fails because column -1 is outside.
            if (row < 0 || row >= picture.frameHeight || column < 0 ||
                column >= picture.frameWidth ||
                pixels[row * picture.sheet->Width() + column] == picture.colorKey[0]) {
                return false;
            }
        }
    }
    return true;
}

// The middle of the widest run, in the picture's rows, of pixels opaque within `margin`
// around them, relative to its corner.
void OpaquePoint(const Sprite& picture, int32_t margin, int32_t* x, int32_t* y) {
    // Stays 0 when no pixel qualifies, and then x and y keep what the caller put there.
    int32_t longest = 0;
    for (int32_t row = 0; row < picture.frameHeight; ++row) {
        for (int32_t start = 0; start < picture.frameWidth;) {
            int32_t end = start;
            while (end < picture.frameWidth && OpaqueAround(picture, end, row, margin)) {
                ++end;
            }
            if (end - start > longest) {
                // A run from 10 up to but not including 31 is 21 long and gives x = 20; of equal
                // runs the first found stays.
                longest = end - start;
                *x = (start + end) / 2;
                *y = row;
            }
            // The pixel at end has just failed the test or lies past the row, so the search
            // resumes one after it.
            start = end + 1;
        }
    }
}

SDL_Scancode ScancodeOf(char c) {
    if (std::isalpha(static_cast<unsigned char>(c))) {
        return static_cast<SDL_Scancode>(SDL_SCANCODE_A + (std::tolower(c) - 'a'));
    }
    // SDL numbers the digit keys 1 to 9 and then 0, so 0 needs a case of its own; a character not
    // handled here becomes a space.
    if (c >= '1' && c <= '9') {
        return static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (c - '1'));
    }
    return c == '0' ? SDL_SCANCODE_0 : SDL_SCANCODE_SPACE;
}

}  // namespace

testing::AssertionResult WaitForTheMenus(GameDriver& game) {
    return game.WaitFor([] { return Game.screen == Screen::kMainMenu && menuStep > 0; }, kAnswerMs)
           << ": the main menu's opening";
}

testing::AssertionResult OpenMainMenu(GameDriver& game) {
    if (testing::AssertionResult up = WaitForTheMenus(game); !up) {
        return up;
    }
    player_input::Click(790, 10);
    return game.WaitFor([] { return menuStep == 21; }, kAnswerMs)
           << ": the main menu open after a press on its background";
}

void PointOn(GameDriver& game, int32_t id, int32_t* x, int32_t* y, int32_t margin) {
    // Picture and position are read under one lock, so they belong together; the point found
    // within the picture is then moved by the button's position.
    game.BetweenFrames([&] {
        const GUIButton& button = *ButtonById(id);
        OpaquePoint(*button.current, margin, x, y);
        *x += static_cast<int32_t>(button.x);
        *y += static_cast<int32_t>(button.y);
    });
}

void ClickButton(GameDriver& game, int32_t id) {
    int32_t x = 0;
    int32_t y = 0;
    PointOn(game, id, &x, &y);
    player_input::Click(x, y);
}

testing::AssertionResult TypeKey(GameDriver& game, SDL_Scancode key) {
    player_input::Key(key, true);
    testing::AssertionResult pressed =
        game.WaitFor([] { return ShellFlags.keyPressed == 1; }, kAnswerMs);
    // Released before the result is looked at, so a failed wait leaves no key held down.
    player_input::Key(key, false);
    if (!pressed) {
        return pressed << ": key " << SDL_GetScancodeName(key) << " seen down";
    }
    // Without this wait the next TypeKey could take the flag left by this press for its own.
    return game.WaitFor([] { return ShellFlags.keyPressed == 0; }, kAnswerMs)
           << ": key " << SDL_GetScancodeName(key) << " seen up";
}

testing::AssertionResult TypeText(GameDriver& game, const char* letters) {
    for (const char* c = letters; *c != '\0'; ++c) {
        testing::AssertionResult typed = TypeKey(game, ScancodeOf(*c));
        if (!typed) {
            return typed;
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult HoldKeyUntil(GameDriver& game, SDL_Scancode key,
                                      const std::function<bool()>& condition, uint32_t plainMs) {
    player_input::Key(key, true);
    testing::AssertionResult answered = game.WaitFor(condition, plainMs);
    player_input::Key(key, false);
    if (!answered) {
        return answered << ": the answer to " << SDL_GetScancodeName(key);
    }
    return answered;
}

testing::AssertionResult WaitBetweenFrames(GameDriver& game, const std::function<bool()>& look,
                                           uint32_t plainMs) {
    // WaitFor would call the look on the pacer's thread, where it must not wait for the screen's
    // lock; here the calling thread takes the lock, looks, and lets one tick of the game's time
    // pass. The look comes before the guard is asked, so it runs at least once.
    const slowness::Guard guard(plainMs);
    for (;;) {
        bool seen = false;
        game.BetweenFrames([&] { seen = look(); });
        if (seen) {
            return testing::AssertionSuccess();
        }
        if (guard.RunOut()) {
            return testing::AssertionFailure() << "between frames: " << guard.Failure();
        }
        game.Let(kTickPeriodMs);
    }
}

std::string NameBoxText(GameDriver& game) {
    std::string text;
    game.BetweenFrames([&] { text = NameBox()->GetText(); });
    return text;
}

bool Playing() {
    return Game.screen == Screen::kPlaying && ShellFlags.pauseAllowed && !ShellFlags.levelLoading &&
           !ShellFlags.frontEndParked && !ShellFlags.gameThreadIdle;
}

testing::AssertionResult PlayLevelOne(GameDriver& game) {
    ClickButton(game, kPlayButton);
    if (testing::AssertionResult dialog =
            game.WaitFor([] { return reminderDialogShown || nameDialogShown; }, kAnswerMs);
        !dialog) {
        return dialog << ": a dialog after Play";
    }
    // After a reminder the name dialog is still to be waited for; otherwise it is already up.
    if (reminderDialogShown) {
        ClickButton(game, kContinueButton);
        if (testing::AssertionResult name =
                game.WaitFor([] { return nameDialogShown == 1; }, kAnswerMs);
            !name) {
            return name << ": the name dialog after Continue";
        }
    }
    ClickButton(game, kNameOkButton);
    if (testing::AssertionResult career = game.WaitFor(
            [] { return ShellFlags.planetIntro == 1 && ShellFlags.loadingMusicOn; }, kAnswerMs);
        !career) {
        return career << ": a career after OK";
    }
    // A key on the new-planet picture, another on the briefing.
    testing::AssertionResult picture = HoldKeyUntil(
        game, SDL_SCANCODE_SPACE, [] { return ShellFlags.planetIntro == 0; }, kAnswerMs);
    if (!picture) {
        return picture << " on the new-planet picture";
    }
    testing::AssertionResult briefing = HoldKeyUntil(
        game, SDL_SCANCODE_SPACE, [] { return ShellFlags.gameThreadIdle == 0; }, kAnswerMs);
    if (!briefing) {
        return briefing << " on the briefing";
    }
    return game.WaitFor(Playing, kLoadingMs) << ": level 1 set up";
}

}  // namespace menu_player
