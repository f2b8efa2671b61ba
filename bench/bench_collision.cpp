// The contact test at its worst: two 90x90 frames (large debris) over each other, laid as
// complementary checkerboards so no pixel is opaque in both and every one of the 8100 is
// read. Measured against a plain loop over the same words of the same two locked sheets,
// in the same run; the ratio is printed at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "platform/surface.h"
#include "render/collision.h"
#include "render/pixel_format.h"
#include "render/sprite.h"

namespace {

constexpr int32_t kFrame = 90;
constexpr int32_t kColumns = 8;
constexpr int32_t kRows = 6;

struct Pair {
    std::unique_ptr<platform::Surface> target;
    std::unique_ptr<Sprite> a;
    std::unique_ptr<Sprite> b;
};

std::unique_ptr<Sprite> Checkerboard(platform::Surface* target, int32_t parity) {
    auto sprite = std::make_unique<Sprite>(kFrame, kFrame, kColumns, kRows, target,
                                           "NO SUCH PICTURE", kKeyBlack);
    sprite->sheet = platform::Surface::Create(kFrame * kColumns, kFrame * kRows);
    uint16_t* words = sprite->sheet->MutablePixels();
    for (int32_t y = 0; y < kFrame * kRows; ++y) {
        for (int32_t x = 0; x < kFrame * kColumns; ++x) {
            words[y * kFrame * kColumns + x] = (x + y) % 2 == parity ? 0xC618 : kKeyBlack;
        }
    }
    sprite->sheet->SetColorKey(kKeyBlack);
    sprite->SetFrame(3, 2);
    sprite->Draw(300, 200);
    return sprite;
}

Pair& WorstCase() {
    static Pair pair = [] {
        InitPixelFormatFromMasks(0x07E0, 0x001F);
        Pair p;
        p.target = platform::Surface::Create(800, 600);
        p.a = Checkerboard(p.target.get(), 0);
        p.b = Checkerboard(p.target.get(), 1);
        return p;
    }();
    return pair;
}

void BM_SpritesCollide(benchmark::State& state) {
    Pair& pair = WorstCase();
    for (auto _ : state) {
        benchmark::DoNotOptimize(SpritesCollide(pair.a.get(), pair.b.get()));
    }
    state.SetItemsProcessed(state.iterations() * kFrame * kFrame);
}
BENCHMARK(BM_SpritesCollide);

// The floor: lock both sheets, walk the same frame pixels in the same order, compare each
// word with the key, unlock.
void BM_PlainLoop(benchmark::State& state) {
    Pair& pair = WorstCase();
    const int32_t left = pair.a->FrameLeft();
    const int32_t top = pair.a->FrameTop();
    for (auto _ : state) {
        platform::LockedPixels la;
        platform::LockedPixels lb;
        pair.a->sheet->Lock(&la, platform::LockMode::kReadOnly);
        pair.b->sheet->Lock(&lb, platform::LockMode::kReadOnly);
        const int32_t stride = la.pitch / 2;
        bool hit = false;
        for (int32_t i = 0; i < kFrame && !hit; ++i) {
            for (int32_t j = 0; j < kFrame; ++j) {
                const int32_t at = (top + j) * stride + left + i;
                if (la.pixels[at] != kKeyBlack && lb.pixels[at] != kKeyBlack) {
                    hit = true;
                    break;
                }
            }
        }
        pair.b->sheet->Unlock();
        pair.a->sheet->Unlock();
        benchmark::DoNotOptimize(hit);
    }
    state.SetItemsProcessed(state.iterations() * kFrame * kFrame);
}
BENCHMARK(BM_PlainLoop);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // With repetitions the median stands for the benchmark; else its one run.
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") {
                continue;
            }
            times[run.run_name.str()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto collide = reporter.times.find("BM_SpritesCollide");
    auto plain = reporter.times.find("BM_PlainLoop");
    if (collide != reporter.times.end() && plain != reporter.times.end() && plain->second > 0) {
        std::printf("SpritesCollide / plain loop, 90x90 overlap with no hit: %.2fx\n",
                    collide->second / plain->second);
    }
    benchmark::Shutdown();
    return 0;
}
