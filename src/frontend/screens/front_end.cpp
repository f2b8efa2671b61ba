#include "frontend/screens/front_end.h"

#include <algorithm>
#include <iterator>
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
    const char* background;  // the picture it draws first, at (0, 0), or null
};
// Screen 1 is the pause screen: the front end draws then only while the level is paused.
constexpr ScreenDrawing kScreenDrawings[] = {
    {Screen::kMainMenu, DrawMainMenu, "MAINBG"},
    {Screen::kPlaying, DrawPauseScreen, nullptr},
    {Screen::kCustomLevel, DrawCustomScreen, "CUSTOMBG"},
    {Screen::kHelp, DrawHelpScreen, nullptr},
    {Screen::kHighScores, DrawHighScoreScreen, "HIGHSCORESBG"},
    {Screen::kCredits, DrawCredits, nullptr},
};
constexpr size_t kScreenCount = std::size(kScreenDrawings);

// Per screen: whether its background covers the whole frame with opaque pixels, as the
// pictures were loaded.
bool backgroundCovers[kScreenCount] = {};

// Borrowed from the front end's sprites, so it is cleared before FreePointerSprites frees the
// picture.
Sprite* pointer = nullptr;

// A picture as large as the screen with no pixel of its key: drawn at (0, 0) it hides
// everything under it.
bool CoversTheScreen(const Sprite* picture) {
    if (picture == nullptr || picture->sheet == nullptr || picture->frameWidth != 800 ||
        picture->frameHeight != 600 || picture->sheet->Width() != 800 ||
        picture->sheet->Height() != 600) {
        return false;
    }
    const uint16_t key = static_cast<uint16_t>(picture->colorKey[0]);
    const uint16_t* pixels = picture->sheet->Pixels();
    return std::find(pixels, pixels + 800 * 600, key) == pixels + 800 * 600;
}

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
    for (size_t i = 0; i < kScreenCount; ++i) {
        const char* background = kScreenDrawings[i].background;
        backgroundCovers[i] = background != nullptr && CoversTheScreen(FrontEndSprite(background));
    }
    LinkChildren();
    keyWidgets.push_back(NameBox());
    SetKeyCaptureHandler(CaptureKey);
    StartTitleMusic();
}

void DrawFrontEndScreen() {
    // Read once, so a screen change during the drawing cannot bring a second screen into this
    // frame.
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

bool FrontEndScreenCoversFrame() {
    const Screen screen = Game.screen;
    for (size_t i = 0; i < kScreenCount; ++i) {
        if (kScreenDrawings[i].screen == screen) {
            return backgroundCovers[i];
        }
    }
    return false;
}

void DrawFrontEndOverlays() {
    DrawDialogs();
    // Game.screen is read afresh: if DrawCredits has just gone back to the main menu, the pointer
    // already shows in this frame.
    if (Game.screen != Screen::kCredits && pointer != nullptr) {
        pointer->Draw(Mouse.x, Mouse.y);
    }
}

void DestroyFrontEnd() {
    std::lock_guard<std::mutex> hold(BackBufferLock());
    std::fill(std::begin(backgroundCovers), std::end(backgroundCovers), false);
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
