// The embedded pictures unpacked from their zstd frames, every one of them, and then also
// read from their BMP bytes into pixels, as the loader does before it makes a sheet.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/bmp_decoder.h"
#include "resources/embedded_pictures.h"

namespace {

void UnpackEveryPicture(benchmark::State& state) {
    size_t count = 0;
    const EmbeddedPicture* pictures = EmbeddedPictures(&count);
    std::vector<uint8_t> bmp;
    size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (size_t i = 0; i < count; ++i) {
            UnpackEmbeddedPicture(pictures[i], &bmp);
            bytes += bmp.size();
        }
        benchmark::DoNotOptimize(bmp.data());
    }
    state.counters["pictures"] = static_cast<double>(count);
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(UnpackEveryPicture)->Unit(benchmark::kMillisecond);

void UnpackAndDecodeEveryPicture(benchmark::State& state) {
    size_t count = 0;
    const EmbeddedPicture* pictures = EmbeddedPictures(&count);
    std::vector<uint8_t> bmp;
    platform::Bitmap bitmap;
    for (auto _ : state) {
        for (size_t i = 0; i < count; ++i) {
            UnpackEmbeddedPicture(pictures[i], &bmp);
            platform::DecodeBmp(bmp.data(), bmp.size(), &bitmap);
        }
        benchmark::DoNotOptimize(bitmap.pixels.data());
    }
}
BENCHMARK(UnpackAndDecodeEveryPicture)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
