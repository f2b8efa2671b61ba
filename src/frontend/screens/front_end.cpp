#include "frontend/screens/front_end.h"

#include <mutex>

#include "audio/sound_catalogue.h"
#include "frontend/keyboard_input.h"
#include "frontend/mouse_input.h"
#include "frontend/screens/credits_screen.h"
#include "frontend/screens/custom_screen.h"
#include "frontend/screens/dialogs.h"
#include "frontend/screens/front_end_sprites.h"
#include "frontend/screens/help_screen.h"
#include "frontend/screens/high_score_screen.h"
#include "frontend/screens/key_capture.h"
#include "frontend/screens/main_menu.h"
#include "frontend/screens/options_page.h"
#include "frontend/screens/pause_screen.h"
#include "frontend/screens/widget_set.h"
#include "frontend/widgets/hit_test.h"
#include "game/flow.h"
#include "game/records.h"
#include "game/shell_flags.h"
#include "persist/options_file.h"
#include "platform/clock.h"
#include "render/display_surfaces.h"

namespace {

// Each screen makes its widgets in this order, which is also the order they hear the
// mouse in.
constexpr void (*kScreenBuilders[])() = {
    BuildMainMenu,    BuildPauseScreen,     BuildCustomScreen, BuildHelpScreen,
    BuildOptionsPage, BuildHighScoreScreen, BuildDialogs,
};

struct ScreenDrawing {
    Screen screen;
    void (*draw)();
};
// Screen 1 is the pause screen: the front end draws then only while the level is paused.
constexpr ScreenDrawing kScreenDrawings[] = {
    {Screen::kMainMenu, DrawMainMenu},          {Screen::kPlaying, DrawPauseScreen},
    {Screen::kCustomLevel, DrawCustomScreen},   {Screen::kHelp, DrawHelpScreen},
    {Screen::kHighScores, DrawHighScoreScreen}, {Screen::kCredits, DrawCredits},
};

Sprite* pointer = nullptr;

void ResetFrontEndState() {
    ResetKeyboardReader();
    Mouse.buttonDown = 0;
    SetMousePosition(400, 300);
    menuStep = 0;
    menuStepTick = platform::GetTickCount();
    helpPage = 0;
    LevelState.paused = 0;
    ResetKeyCapture();
    optionsStatus[0] = '\0';
    ShellFlags.frontEndParked = 0;
    // A new front end opens with every dialog closed.
    CloseEveryDialog();
}

}  // namespace

void BuildFrontEnd() {
    std::lock_guard<std::mutex> hold(BackBufferLock());
    ResetFrontEndState();
    LoadHelpStrings();
    LoadFrontEndSounds(Options.music != 0);
    LoadFrontEndSprites();
    pointer = FrontEndSprite("CURSOR");
    for (void (*build)() : kScreenBuilders) {
        build();
    }
    LinkChildren();
    keyWidgets.push_back(NameBox());
    SetKeyCaptureHandler(CaptureKey);
    StartTitleMusic();
}

void DrawFrontEndScreen() {
    const Screen screen = Game.screen;
    if (screen != Screen::kCredits && cursorPointSprite != nullptr) {
        cursorPointSprite->Draw(Mouse.x, Mouse.y);
    }
    for (const ScreenDrawing& drawing : kScreenDrawings) {
        if (drawing.screen == screen) {
            drawing.draw();
        }
    }
}

void DrawFrontEndOverlays() {
    DrawDialogs();
    if (Game.screen != Screen::kCredits && pointer != nullptr) {
        pointer->Draw(Mouse.x, Mouse.y);
    }
}

void DestroyFrontEnd() {
    std::lock_guard<std::mutex> hold(BackBufferLock());
    SetKeyCaptureHandler(nullptr);
    ResetKeyCapture();
    FreeHelpStrings();
    FreeFrontEndSounds();
    pointer = nullptr;
    FreePointerSprites();
    FreeWidgets();
    FreeFrontEndSprites();
    mouseWidgets.clear();
    keyWidgets.clear();
}
