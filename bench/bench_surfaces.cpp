// The display's costs, each against what it replaces, measured side by side in one run:
// clearing and presenting against a plain copy of a frame's bytes, our keyed copy against
// SDL's colour-keyed blit, and a busy frame drawn both ways. The `speedup` counter is the
// other way's time over ours.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/display.h"
#include "platform/surface.h"
#include "render/display_surfaces.h"

namespace {

using Clock = std::chrono::steady_clock;
using platform::Rect;
using platform::Surface;

constexpr uint16_t kKey = 0;
constexpr size_t kFrameBytes = 800 * 600 * 2;

// A sprite-like sheet: an opaque disc with a window cut out of it, on the key colour, so
// that rows hold one or two runs, as the game's rocks, craft and mines do.
std::unique_ptr<Surface> SpriteSheet(int32_t w, int32_t h) {
    auto sheet = Surface::Create(w, h);
    uint16_t* p = sheet->MutablePixels();
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            float dx = (x + 0.5f - w / 2.0f) / (w / 2.0f);
            float dy = (y + 0.5f - h / 2.0f) / (h / 2.0f);
            float wx = dx - 0.3f;
            float wy = dy + 0.2f;
            bool inside = dx * dx + dy * dy < 1.0f && wx * wx + wy * wy > 0.06f;
            p[y * w + x] =
                inside ? static_cast<uint16_t>(0x0841 + (x * 31 + y * 17) % 0xF000) : kKey;
        }
    }
    sheet->SetColorKey(kKey);
    return sheet;
}

// The same pixels in an SDL surface with the same colour key.
SDL_Surface* SdlCopyOf(const Surface& sheet) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, sheet.Width(), sheet.Height(), 16,
                                                    SDL_PIXELFORMAT_RGB565);
    for (int32_t y = 0; y < sheet.Height(); ++y) {
        std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch,
                    sheet.Pixels() + y * sheet.Width(), sheet.Width() * 2);
    }
    SDL_SetColorKey(s, SDL_TRUE, kKey);
    return s;
}

SDL_Surface* SdlScreen() {
    return SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 16, SDL_PIXELFORMAT_RGB565);
}

// Times `ours` and `theirs` alternately in each iteration; reports both and the ratio.
// With `warmTheirs`, theirs runs once untimed before it is timed: a plain copy of a frame's
// bytes is timed as it runs on its own, its buffers in the cache, not as it runs just after
// a present that has filled the cache with the window's pixels.
template <typename Ours, typename Theirs>
void SideBySide(benchmark::State& state, Ours ours, Theirs theirs, bool warmTheirs = false) {
    Clock::duration oursTime{};
    Clock::duration theirsTime{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        ours();
        oursTime += Clock::now() - t0;
        if (warmTheirs) {
            theirs();
        }
        auto t1 = Clock::now();
        theirs();
        theirsTime += Clock::now() - t1;
    }
    double n = static_cast<double>(state.iterations());
    double o = std::chrono::duration<double, std::micro>(oursTime).count() / n;
    double t = std::chrono::duration<double, std::micro>(theirsTime).count() / n;
    state.counters["ours_us"] = o;
    state.counters["theirs_us"] = t;
    state.counters["speedup"] = t / o;
}

// A clear after a frame drawn through a lock, as a play frame's starfield is: a clear over
// a clear with nothing between writes nothing (surface.h), so each is made to count.
void BM_ClearSurfaceVsMemcpy(benchmark::State& state) {
    auto surface = Surface::Create(800, 600);
    std::vector<uint8_t> from(kFrameBytes, 1);
    std::vector<uint8_t> to(kFrameBytes);
    platform::LockedPixels lock;
    SideBySide(
        state,
        [&] {
            surface->Lock(&lock);
            surface->Unlock();
            benchmark::DoNotOptimize(ClearSurface(surface.get()));
        },
        [&] {
            std::memcpy(to.data(), from.data(), kFrameBytes);
            benchmark::ClobberMemory();
        });
}
BENCHMARK(BM_ClearSurfaceVsMemcpy);

// Presenting a changed frame (two frames in turn) and showing it in a window of SDL's
// dummy driver, against a plain copy of `copyBytes` bytes.
void PresentSideBySide(benchmark::State& state, const platform::WindowSettings& settings,
                       size_t copyBytes) {
    if (!platform::OpenMainWindow("Tarsolan!", settings)) {
        state.SkipWithError("no window");
        return;
    }
    auto display = platform::Display::Create();
    display->SetVideoMode(800, 600, 16);
    displayDevice = display.get();
    primarySurface = display->CreatePrimarySurface();
    std::unique_ptr<Surface> frames[] = {display->CreateBackBuffer(), display->CreateBackBuffer()};
    frames[0]->Fill(0x1234);
    frames[1]->Fill(0x4321);
    std::vector<uint8_t> from(copyBytes, 1);
    std::vector<uint8_t> to(copyBytes);
    size_t next = 0;
    SideBySide(
        state,
        [&] {
            backBuffer = frames[next ^= 1].get();
            PresentBackBuffer();
            display->ShowFrameNow();
        },
        [&] {
            std::memcpy(to.data(), from.data(), copyBytes);
            benchmark::ClobberMemory();
        },
        true);
    backBuffer = nullptr;
    primarySurface = nullptr;
    displayDevice = nullptr;
    display.reset();
    platform::CloseMainWindow();
}

// Back buffer to primary to the window, full screen on the dummy display (1024x768),
// against a copy of one frame's bytes.
void BM_PresentBackBufferVsMemcpy(benchmark::State& state) {
    PresentSideBySide(state, platform::WindowSettings{}, kFrameBytes);
}
BENCHMARK(BM_PresentBackBufferVsMemcpy);

// The whole present of a changed frame on the software path at 1920x1080, as a desktop
// without a GPU shows it: the back buffer compared with and copied to the primary, then
// scaled and converted into the window's 32-bit framebuffer (fit: 1440x1080; integer:
// 800x600 in the middle), against a plain copy of that framebuffer's 8,294,400 bytes.
void BM_PresentAt1080VsFramebufferCopy(benchmark::State& state) {
    platform::WindowSettings settings;
    settings.fullscreen = false;
    settings.width = 1920;
    settings.height = 1080;
    settings.scaling = state.range(0) ? platform::Scaling::kInteger : platform::Scaling::kFit;
    PresentSideBySide(state, settings, size_t{1920} * 1080 * 4);
}
BENCHMARK(BM_PresentAt1080VsFramebufferCopy)->ArgName("integer")->Arg(0)->Arg(1);

// One sheet copied many times over the screen, keyed, ours against SDL's.
void BM_KeyedCopyVsSdlBlit(benchmark::State& state) {
    const int32_t w = static_cast<int32_t>(state.range(0));
    const int32_t h = static_cast<int32_t>(state.range(1));
    auto sheet = SpriteSheet(w, h);
    auto target = Surface::Create(800, 600);
    SDL_Surface* sdlSheet = SdlCopyOf(*sheet);
    SDL_Surface* sdlTarget = SdlScreen();
    constexpr int kCopies = 64;
    SideBySide(
        state,
        [&] {
            for (int i = 0; i < kCopies; ++i) {
                target->Copy(*sheet, Rect{0, 0, w, h}, (i * 37) % (800 - w), (i * 53) % (600 - h),
                             true);
            }
        },
        [&] {
            for (int i = 0; i < kCopies; ++i) {
                SDL_Rect to{(i * 37) % (800 - w), (i * 53) % (600 - h), w, h};
                SDL_BlitSurface(sdlSheet, nullptr, sdlTarget, &to);
            }
        });
    SDL_FreeSurface(sdlSheet);
    SDL_FreeSurface(sdlTarget);
}
BENCHMARK(BM_KeyedCopyVsSdlBlit)
    ->Args({16, 16})
    ->Args({40, 40})
    ->Args({90, 90})
    ->Args({150, 150})
    ->Args({320, 240});

struct Placement {
    int sheet;
    int32_t x;
    int32_t y;
};

// The visible part of a frame drawn at (x, y), as the sprites clip it to the screen.
bool ClipToScreen(int32_t w, int32_t h, int32_t x, int32_t y, Rect* source, int32_t* dx,
                  int32_t* dy) {
    *source =
        Rect{x < 0 ? -x : 0, y < 0 ? -y : 0, x + w > 800 ? 800 - x : w, y + h > 600 ? 600 - y : h};
    *dx = x < 0 ? 0 : x;
    *dy = y < 0 ? 0 : y;
    return source->left < source->right && source->top < source->bottom;
}

// Clear, then 100 copies each of 90x90, 40x40 and 15x15, 50 of 30x35 and 25 of 116x116,
// some cut by the screen's edges. Everything moves a pixel from one frame to the next, so
// each frame draws all of it (a frame as the last writes nothing, surface.h).
void BM_BusyFrameVsSdl(benchmark::State& state) {
    const int32_t sizes[][2] = {{90, 90}, {40, 40}, {15, 15}, {30, 35}, {116, 116}};
    const int counts[] = {100, 100, 100, 50, 25};
    std::vector<std::unique_ptr<Surface>> sheets;
    std::vector<SDL_Surface*> sdlSheets;
    std::vector<Placement> placements;
    uint32_t seed = 1;
    for (int s = 0; s < 5; ++s) {
        sheets.push_back(SpriteSheet(sizes[s][0], sizes[s][1]));
        sdlSheets.push_back(SdlCopyOf(*sheets.back()));
        for (int i = 0; i < counts[s]; ++i) {
            seed = seed * 214013 + 2531011;
            int32_t x = static_cast<int32_t>((seed >> 8) % (800 + sizes[s][0])) - sizes[s][0] / 2;
            seed = seed * 214013 + 2531011;
            int32_t y = static_cast<int32_t>((seed >> 8) % (600 + sizes[s][1])) - sizes[s][1] / 2;
            placements.push_back(Placement{s, x, y});
        }
    }
    auto target = Surface::Create(800, 600);
    SDL_Surface* sdlTarget = SdlScreen();
    int32_t shift = 0;
    SideBySide(
        state,
        [&] {
            ClearSurface(target.get());
            shift ^= 1;
            for (const Placement& p : placements) {
                Rect source;
                int32_t dx = 0;
                int32_t dy = 0;
                if (ClipToScreen(sizes[p.sheet][0], sizes[p.sheet][1], p.x + shift, p.y, &source,
                                 &dx, &dy)) {
                    target->Copy(*sheets[p.sheet], source, dx, dy, true);
                }
            }
        },
        [&] {
            SDL_FillRect(sdlTarget, nullptr, 0);
            for (const Placement& p : placements) {
                SDL_Rect to{p.x + shift, p.y, sizes[p.sheet][0], sizes[p.sheet][1]};
                SDL_BlitSurface(sdlSheets[p.sheet], nullptr, sdlTarget, &to);
            }
        });
    for (SDL_Surface* s : sdlSheets) {
        SDL_FreeSurface(s);
    }
    SDL_FreeSurface(sdlTarget);
}
BENCHMARK(BM_BusyFrameVsSdl);

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
