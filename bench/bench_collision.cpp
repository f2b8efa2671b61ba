// The contact test at its worst: two 90x90 frames (large debris) over each other with no
// pixel opaque in both, so all 8100 are read. Two layouts: complementary checkerboards
// (the hardest for branch prediction) and a solid frame over a clear one. Timed side by
// side in one run with a plain loop over the same words of the same two locked sheets;
// the `speedup` counter is the plain loop's time over ours.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "platform/surface.h"
#include "render/collision.h"
#include "render/pixel_format.h"
#include "render/sprite.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int32_t kFrame = 90;
constexpr int32_t kColumns = 8;
constexpr int32_t kRows = 6;

// Layout 0: opaque where (x + y) % 2 == parity. Layout 1: all opaque for parity 0, all
// clear for parity 1.
std::unique_ptr<Sprite> Frames(platform::Surface* target, int64_t layout, int32_t parity) {
    auto sprite = std::make_unique<Sprite>(kFrame, kFrame, kColumns, kRows, target,
                                           "NO SUCH PICTURE", kKeyBlack);
    sprite->sheet = platform::Surface::Create(kFrame * kColumns, kFrame * kRows);
    uint16_t* words = sprite->sheet->MutablePixels();
    for (int32_t y = 0; y < kFrame * kRows; ++y) {
        for (int32_t x = 0; x < kFrame * kColumns; ++x) {
            const bool opaque = layout == 0 ? (x + y) % 2 == parity : parity == 0;
            words[y * kFrame * kColumns + x] = opaque ? 0xC618 : kKeyBlack;
        }
    }
    sprite->sheet->SetColorKey(kKeyBlack);
    sprite->SetFrame(3, 2);
    sprite->Draw(300, 200);
    return sprite;
}

// Lock both sheets, walk the same frame pixels in the same order, compare each word with
// the key, unlock.
bool PlainLoop(const Sprite& a, const Sprite& b) {
    platform::LockedPixels la;
    platform::LockedPixels lb;
    a.sheet->Lock(&la, platform::LockMode::kReadOnly);
    b.sheet->Lock(&lb, platform::LockMode::kReadOnly);
    const int32_t stride = la.pitch / 2;
    const uint16_t* pa = la.pixels + a.FrameTop() * stride + a.FrameLeft();
    const uint16_t* pb = lb.pixels + b.FrameTop() * stride + b.FrameLeft();
    bool hit = false;
    for (int32_t i = 0; i < kFrame && !hit; ++i) {
        for (int32_t j = 0; j < kFrame; ++j) {
            if (pa[j * stride + i] != kKeyBlack && pb[j * stride + i] != kKeyBlack) {
                hit = true;
                break;
            }
        }
    }
    b.sheet->Unlock();
    a.sheet->Unlock();
    return hit;
}

template <typename Test>
Clock::duration Time(Test test) {
    const auto start = Clock::now();
    benchmark::DoNotOptimize(test());
    return Clock::now() - start;
}

void BM_CollideWorstCase(benchmark::State& state) {
    InitPixelFormatFromMasks(0x07E0, 0x001F);
    auto target = platform::Surface::Create(800, 600);
    auto a = Frames(target.get(), state.range(0), 0);
    auto b = Frames(target.get(), state.range(0), 1);
    state.SetLabel(state.range(0) == 0 ? "checkerboards" : "solid over clear");
    Clock::duration oursTime{};
    Clock::duration plainTime{};
    // The order flips each round: whichever runs second finds the sheets' lines warm.
    bool oursFirst = true;
    for (auto _ : state) {
        Clock::duration ours{};
        Clock::duration plain{};
        if (oursFirst) {
            ours = Time([&] { return SpritesCollide(a.get(), b.get()); });
            plain = Time([&] { return PlainLoop(*a, *b); });
        } else {
            plain = Time([&] { return PlainLoop(*a, *b); });
            ours = Time([&] { return SpritesCollide(a.get(), b.get()); });
        }
        oursTime += ours;
        plainTime += plain;
        oursFirst = !oursFirst;
    }
    const double n = static_cast<double>(state.iterations());
    const double ours = std::chrono::duration<double, std::micro>(oursTime).count() / n;
    const double plain = std::chrono::duration<double, std::micro>(plainTime).count() / n;
    state.counters["ours_us"] = ours;
    state.counters["theirs_us"] = plain;
    state.counters["speedup"] = plain / ours;
}
BENCHMARK(BM_CollideWorstCase)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
