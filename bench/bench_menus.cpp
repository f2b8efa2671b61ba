// One frame of the front end, as its thread draws it between presents: the clear (where
// the screen's background does not cover the frame), the screen, the dialogs' pass and the
// pointer. The main menu after its opening (the background, the side bar and six buttons,
// each button hit-tested for the pointer), idle and with the pointer moving a pixel every
// frame; the custom-level screen (the background, two buttons, nine sliders with their
// values and labels); help's first page (its texts on black). Single-threaded, with the
// game's own pictures; a frame may come every 7 ms. A frame that draws what the last one
// drew writes nothing (platform/surface.h): the idle figures are the screen's own work.
#include <benchmark/benchmark.h>

#include <memory>

#include "frontend/front_end_thread.h"
#include "frontend/mouse_input.h"
#include "frontend/screens/front_end.h"
#include "frontend/screens/main_menu.h"
#include "game/records.h"
#include "persist/options_file.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/surface.h"
#include "render/display_surfaces.h"
#include "render/fonts.h"
#include "render/pixel_format.h"

namespace {

constexpr uint32_t kFrameMs = 7;

struct Menus {
    Menus() {
        InitPixelFormatFromMasks(0x07E0, 0x001F);
        buffer = platform::Surface::Create(800, 600);
        backBuffer = buffer.get();
        LoadFonts();
        SetDefaultOptions();
        LevelState = LevelStateRecord{};
        BuildFrontEnd();  // no sound device: the sounds are made silent and unusable
        SkipMainMenuOpening();
    }
    ~Menus() {
        DestroyFrontEnd();
        FreeFonts();
        backBuffer = nullptr;
    }

    void Frame() {
        clock.Advance(kFrameMs);
        if (!FrontEndScreenCoversFrame()) {
            ClearSurface(backBuffer);
        }
        DrawFrontEndScreen();
        DrawFrontEndOverlays();
    }

    platform::ManualClock clock{1000};
    std::unique_ptr<platform::Surface> buffer;
};

void MainMenuFrame(benchmark::State& state) {
    Menus menus;
    Game.screen = Screen::kMainMenu;
    SetMousePosition(90, 250);  // over Play
    for (auto _ : state) {
        menus.Frame();
    }
}
BENCHMARK(MainMenuFrame)->Unit(benchmark::kMicrosecond);

void MainMenuFramePointerMoving(benchmark::State& state) {
    Menus menus;
    Game.screen = Screen::kMainMenu;
    int32_t x = 0;
    for (auto _ : state) {
        SetMousePosition(400 + (x++ % 200), 300);
        menus.Frame();
    }
}
BENCHMARK(MainMenuFramePointerMoving)->Unit(benchmark::kMicrosecond);

void CustomScreenFrame(benchmark::State& state) {
    Menus menus;
    Game.screen = Screen::kCustomLevel;
    SetMousePosition(400, 300);
    for (auto _ : state) {
        menus.Frame();
    }
}
BENCHMARK(CustomScreenFrame)->Unit(benchmark::kMicrosecond);

void HelpFirstPageFrame(benchmark::State& state) {
    Menus menus;
    Game.screen = Screen::kHelp;
    helpPage = 0;
    SetMousePosition(400, 300);
    for (auto _ : state) {
        menus.Frame();
    }
}
BENCHMARK(HelpFirstPageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
