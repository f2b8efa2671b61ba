#include "support/menu_player.h"

#include <cctype>
#include <chrono>
#include <thread>

#include "frontend/front_end_thread.h"
#include "frontend/screens/dialogs.h"
#include "frontend/screens/main_menu.h"
#include "frontend/screens/widget_ids.h"
#include "frontend/screens/widget_set.h"
#include "frontend/widgets/gui_button.h"
#include "frontend/widgets/gui_textbox.h"
#include "game/records.h"
#include "game/shell_flags.h"
#include "support/player_input.h"

namespace menu_player {
namespace {

// The middle of the widest opaque run of the picture's rows, relative to its corner.
void OpaquePoint(const Sprite& picture, int32_t* x, int32_t* y) {
    const uint16_t* pixels = picture.sheet->Pixels();
    int32_t longest = 0;
    for (int32_t row = 0; row < picture.frameHeight; ++row) {
        const uint16_t* line = pixels + row * picture.sheet->Width();
        for (int32_t start = 0; start < picture.frameWidth;) {
            int32_t end = start;
            while (end < picture.frameWidth && line[end] != picture.colorKey[0]) {
                ++end;
            }
            if (end - start > longest) {
                longest = end - start;
                *x = (start + end) / 2;
                *y = row;
            }
            start = end + 1;
        }
    }
}

SDL_Scancode ScancodeOf(char c) {
    if (std::isalpha(static_cast<unsigned char>(c))) {
        return static_cast<SDL_Scancode>(SDL_SCANCODE_A + (std::tolower(c) - 'a'));
    }
    if (c >= '1' && c <= '9') {
        return static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (c - '1'));
    }
    return c == '0' ? SDL_SCANCODE_0 : SDL_SCANCODE_SPACE;
}

// Lets the game's time pass: the front end draws its frames meanwhile.
void Pass(GameDriver& game, uint32_t ms) {
    (void)game;
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace

testing::AssertionResult WaitForTheMenus(GameDriver& game) {
    if (!game.WaitFor([] { return Game.screen == Screen::kMainMenu && menuStep > 0; }, kAnswerMs)) {
        return testing::AssertionFailure() << "the main menu never began to open";
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult OpenMainMenu(GameDriver& game) {
    if (testing::AssertionResult up = WaitForTheMenus(game); !up) {
        return up;
    }
    player_input::Click(790, 10);
    if (!game.WaitFor([] { return menuStep == 21; }, kAnswerMs)) {
        return testing::AssertionFailure() << "the press on the background did not open it";
    }
    return testing::AssertionSuccess();
}

void PointOn(GameDriver& game, int32_t id, int32_t* x, int32_t* y) {
    game.BetweenFrames([&] {
        const GUIButton& button = *ButtonById(id);
        OpaquePoint(*button.current, x, y);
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
    const bool pressed = game.WaitFor([] { return ShellFlags.keyPressed == 1; }, kAnswerMs);
    player_input::Key(key, false);
    const bool released = game.WaitFor([] { return ShellFlags.keyPressed == 0; }, kAnswerMs);
    if (!pressed || !released) {
        return testing::AssertionFailure() << "key " << SDL_GetScancodeName(key) << " not seen";
    }
    return testing::AssertionSuccess();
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
    const bool answered = game.WaitFor(condition, plainMs);
    player_input::Key(key, false);
    if (!answered) {
        return testing::AssertionFailure()
               << "no answer to " << SDL_GetScancodeName(key) << " within " << plainMs << " ms";
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult WaitBetweenFrames(GameDriver& game, const std::function<bool()>& look,
                                           uint32_t plainMs) {
    for (uint32_t waited = 0; waited <= plainMs; waited += 10) {
        bool seen = false;
        game.BetweenFrames([&] { seen = look(); });
        if (seen) {
            return testing::AssertionSuccess();
        }
        Pass(game, 10);
    }
    return testing::AssertionFailure() << "not seen between frames within " << plainMs << " ms";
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
    if (!game.WaitFor([] { return reminderDialogShown || nameDialogShown; }, kAnswerMs)) {
        return testing::AssertionFailure() << "Play opened no dialog";
    }
    if (reminderDialogShown) {
        ClickButton(game, kContinueButton);
        if (!game.WaitFor([] { return nameDialogShown == 1; }, kAnswerMs)) {
            return testing::AssertionFailure() << "Continue did not lead to the name dialog";
        }
    }
    ClickButton(game, kNameOkButton);
    if (!game.WaitFor([] { return ShellFlags.planetIntro == 1 && ShellFlags.loadingMusicOn; },
                      kAnswerMs)) {
        return testing::AssertionFailure() << "OK did not start a career";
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
    if (!game.WaitFor(Playing, kLoadingMs)) {
        return testing::AssertionFailure() << "level 1 was not set up";
    }
    return testing::AssertionSuccess();
}

}  // namespace menu_player
