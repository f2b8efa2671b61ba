/*
 * Sets up the global state the menus run on and plays them from the tests. SetUp goes from the
 * pixel format, back buffer and fonts through the sound to the widgets, and TearDown takes them
 * down from the widgets back. Mouse helpers end in SetMousePosition and MouseButton and need no
 * frame to take effect, while Frame draws and then moves the clock on.
 */
#include "frontend/screens/menus_fixture.h"

#include "audio/sound_catalogue.h"
#include "audio/sound_manager.h"
#include "frontend/front_end_thread.h"
#include "frontend/mouse_input.h"
#include "frontend/screens/front_end.h"
#include "frontend/screens/widget_set.h"
#include "game/records.h"
#include "game/shell_flags.h"
#include "persist/options_file.h"
#include "platform/display.h"
#include "platform/sound_device.h"
#include "render/display_surfaces.h"
#include "render/fonts.h"
#include "render/pixel_format.h"

namespace menus_test {

void MenusTest::SetUp() {
    platform::SetWindowActive(true);  // nothing collides, so nothing is hit, while minimised
    InitPixelFormatFromMasks(0x07E0, 0x001F);
    // The fixture owns this surface and backBuffer merely points to it, so TearDown clears that
    // pointer before the member is destroyed.
    screen = platform::Surface::Create(800, 600);
    backBuffer = screen.get();
    LoadFonts();
    directSound = platform::SoundDevice::CreateManual();
    InitSoundManager();
    // These records are global and outlive a test, so they are emptied here for the next one.
    ShellFlags = ShellFlagsRecord{};
    LevelState = LevelStateRecord{};
    Game.screen = Screen::kMainMenu;
    // Must come before BuildFrontEnd, which builds the widgets from the settings in Options.
    LoadOptions();
    BuildFrontEnd();
}

void MenusTest::TearDown() {
    DestroyFrontEnd();
    ShutdownSoundManager();
    directSound->Release();
    directSound = nullptr;
    FreeFonts();
    backBuffer = nullptr;
}

void MenusTest::Rebuild() {
    DestroyFrontEnd();
    BuildFrontEnd();
}

void MenusTest::Frame() {
    ClearSurface(backBuffer);
    DrawFrontEndScreen();
    DrawFrontEndOverlays();
    clock.Advance(7);
}

void MenusTest::OpenMainMenu() {
    Click(790, 10);
    // A button's current picture changes when it is drawn, and PointOnButton reads that picture,
    // so a frame is needed before the open menu's buttons can be clicked.
    Frame();
}

void MenusTest::ShowHelpPage(int32_t page) {
    Game.screen = Screen::kHelp;
    helpPage = page;
    menuStep = 0;
}

void MenusTest::PointAt(int32_t x, int32_t y) {
    SetMousePosition(x, y);
}

void MenusTest::Press(int32_t x, int32_t y) {
    PointAt(x, y);
    MouseButton(1);
}

void MenusTest::Release(int32_t x, int32_t y) {
    PointAt(x, y);
    MouseButton(0);
}

void MenusTest::Click(int32_t x, int32_t y) {
    Press(x, y);
    Release(x, y);
}

void MenusTest::ClickButton(int32_t id) {
    int32_t x = 0, y = 0;
    PointOnButton(id, &x, &y);
    Click(x, y);
}

void MenusTest::PointOnButton(int32_t id, int32_t* x, int32_t* y) {
    const GUIButton* button = ButtonById(id);
    const Sprite* picture = button->current;
    // The middle of the widest opaque run of the picture's rows: the hit test is pixel-exact,
    // and a menu button's picture is mostly transparent.
    const int32_t w = picture->frameWidth;
    const uint16_t* pixels = picture->sheet->Pixels();
    int32_t bestX = -1, bestY = -1, bestLength = 0;
    for (int32_t y = 0; y < picture->frameHeight; ++y) {
        // Rows are a whole sheet apart, but the search stops at frameWidth, so only the first
        // frame at the sheet's top left is looked at.
        const uint16_t* row = pixels + y * picture->sheet->Width();
        for (int32_t x = 0; x < w;) {
            int32_t end = x;
            while (end < w && row[end] != picture->colorKey[0]) {
                ++end;
            }
            if (end - x > bestLength) {
                bestLength = end - x;
                // For opaque pixels 10 to 29, end is 30, the length is 20 and the middle is 20. Of
                // runs equally long the first one found is kept.
                bestX = (x + end) / 2;
                bestY = y;
            }
            x = end + 1;
        }
    }
    ASSERT_GT(bestLength, 0) << "button " << id << " has no opaque pixel";
    *x = static_cast<int32_t>(button->x) + bestX;
    *y = static_cast<int32_t>(button->y) + bestY;
}

bool MenusTest::Playing(OggSound* sound) {
    return sound != nullptr && sound->Playing();
}

int32_t MenusTest::Volume(OggSound* sound) {
    // A value that stands for no sound or no buffer: the tests expect 0 for sound that is on and
    // kVolumeMin for sound that is off.
    int32_t volume = 1;
    if (sound != nullptr && sound->Buffer() != nullptr) {
        sound->Buffer()->GetVolume(&volume);
    }
    return volume;
}

const char* MenusTest::LabelOf(int32_t id) {
    return ButtonById(id)->GetStyle().label;
}

}  // namespace menus_test
