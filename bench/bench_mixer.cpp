// The mixer's cost for 10 ms of output with 20 buffers playing (a busy level: music and
// a crowd of effects at assorted pitches, volumes and pans, loud enough that the limiter
// turns every frame down), against a plain copy of the same number of samples; and the
// limiter's own share.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/sound_device.h"
#include "platform/sound_limiter.h"

namespace {

constexpr int kFrames = platform::kOutputRate / 100;  // 10 ms
constexpr int kVoices = 20;

struct Busy {
    platform::SoundDevice* device = platform::SoundDevice::CreateManual();
    std::vector<std::unique_ptr<platform::SoundBuffer>> buffers;

    Busy() {
        for (int v = 0; v < kVoices; ++v) {
            const int channels = v % 3 == 0 ? 2 : 1;
            const int rate = v % 2 == 0 ? 44100 : 22050;
            const uint32_t frames = static_cast<uint32_t>(rate);
            auto buffer = device->CreateBuffer(platform::PcmFormat{channels, rate, 16},
                                               frames * channels * 2);
            uint8_t* region = nullptr;
            uint32_t length = 0;
            buffer->Lock(0, buffer->Size(), &region, &length);
            for (uint32_t i = 0; i < length; ++i) {
                region[i] = static_cast<uint8_t>(i * 7 + v);
            }
            buffer->Unlock(region, length);
            buffer->SetVolume(-300 * (v % 5));
            buffer->SetPan(v % 4 == 0 ? 0 : -2000 + 500 * (v % 9));
            if (v % 4 == 1) {
                buffer->SetFrequency(static_cast<uint32_t>(rate + 3000 * v));
            }
            buffer->Play(true);
            buffers.push_back(std::move(buffer));
        }
    }
    ~Busy() {
        buffers.clear();
        device->Release();
    }
};

void BM_Mix20Voices10ms(benchmark::State& state) {
    Busy busy;
    std::vector<int16_t> out(kFrames * platform::kOutputChannels);
    for (auto _ : state) {
        busy.device->Mix(out.data(), kFrames);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Mix20Voices10ms);

// The final stage alone: 10 ms of a sum far over the threshold, every frame turned down.
void BM_Limit10msLoud(benchmark::State& state) {
    platform::SoundLimiter limiter;
    std::vector<int32_t> sums(kFrames * platform::kOutputChannels);
    for (size_t i = 0; i < sums.size(); ++i) {
        sums[i] = static_cast<int32_t>((i * 7919) % 400000) - 200000;
    }
    std::vector<int16_t> out(sums.size());
    for (auto _ : state) {
        limiter.Process(sums.data(), out.data(), kFrames);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Limit10msLoud);

// The floor: copying every sample the 20 voices contribute, once.
void BM_PlainCopySameSamples(benchmark::State& state) {
    const size_t samples = static_cast<size_t>(kFrames) * platform::kOutputChannels * kVoices;
    std::vector<int16_t> from(samples, 3);
    std::vector<int16_t> to(samples);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), samples * sizeof(int16_t));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainCopySameSamples);

}  // namespace

BENCHMARK_MAIN();
