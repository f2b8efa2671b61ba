#include "platform/sound_device.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/event.h"

namespace {

using platform::PcmFormat;
using platform::SoundBuffer;
using platform::SoundDevice;

struct DeviceRelease {
    void operator()(SoundDevice* device) const { device->Release(); }
};
using DevicePtr = std::unique_ptr<SoundDevice, DeviceRelease>;

DevicePtr ManualDevice() {
    return DevicePtr(SoundDevice::CreateManual());
}

// A buffer holding the given interleaved samples.
std::unique_ptr<SoundBuffer> BufferOf(SoundDevice* device, int channels, int rate,
                                      const std::vector<int16_t>& samples) {
    PcmFormat format{channels, rate, 16};
    auto buffer = device->CreateBuffer(format, static_cast<uint32_t>(samples.size() * 2));
    uint8_t* region = nullptr;
    uint32_t length = 0;
    EXPECT_EQ(buffer->Lock(0, buffer->Size(), &region, &length), platform::kOk);
    std::memcpy(region, samples.data(), length);
    EXPECT_EQ(buffer->Unlock(region, length), platform::kOk);
    return buffer;
}

std::vector<int16_t> Mix(SoundDevice* device, int frames) {
    std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
    device->Mix(out.data(), frames);
    return out;
}

std::vector<int16_t> Ramp(int count, int start, int step) {
    std::vector<int16_t> samples(count);
    for (int i = 0; i < count; ++i) {
        samples[i] = static_cast<int16_t>(start + i * step);
    }
    return samples;
}

uint32_t Cursor(const SoundBuffer& buffer) {
    uint32_t cursor = 0;
    buffer.GetCurrentPosition(&cursor);
    return cursor;
}

TEST(SoundDevice, AStereoBufferAtTheOutputRateIsCopiedExactly) {
    DevicePtr device = ManualDevice();
    std::vector<int16_t> samples = Ramp(200, -5000, 37);
    auto buffer = BufferOf(device.get(), 2, 44100, samples);
    buffer->Play(false);
    std::vector<int16_t> out = Mix(device.get(), 100);
    EXPECT_EQ(out, samples);
    EXPECT_FALSE(buffer->IsPlaying()) << "a one-shot stops at its end";
    EXPECT_EQ(Cursor(*buffer), buffer->Size());
}

TEST(SoundDevice, MonoGoesToBothChannels) {
    DevicePtr device = ManualDevice();
    auto buffer = BufferOf(device.get(), 1, 44100, {100, -200, 300});
    buffer->Play(false);
    EXPECT_EQ(Mix(device.get(), 4), (std::vector<int16_t>{100, 100, -200, -200, 300, 300, 0, 0}));
}

TEST(SoundDevice, VolumeAndPanScaleEachChannel) {
    struct Case {
        int32_t volume;
        int32_t pan;
        double left;
        double right;
    };
    const Case cases[] = {
        {0, 0, 1.0, 1.0},
        {-600, 0, std::pow(10.0, -0.3), std::pow(10.0, -0.3)},
        {-2000, 0, 0.1, 0.1},
        {-10000, 0, 0.0, 0.0},
        {0, 2000, 0.1, 1.0},
        {0, -600, 1.0, std::pow(10.0, -0.3)},
        {0, platform::kPanRight, 0.0, 1.0},
        {-1000, -1000, std::pow(10.0, -0.5), 0.1},
    };
    for (const Case& c : cases) {
        DevicePtr device = ManualDevice();
        auto buffer = BufferOf(device.get(), 1, 44100, {20000, 20000});
        ASSERT_EQ(buffer->SetVolume(c.volume), platform::kOk);
        ASSERT_EQ(buffer->SetPan(c.pan), platform::kOk);
        buffer->Play(false);
        std::vector<int16_t> out = Mix(device.get(), 1);
        EXPECT_NEAR(out[0], 20000 * c.left, 1.0) << c.volume << " " << c.pan;
        EXPECT_NEAR(out[1], 20000 * c.right, 1.0) << c.volume << " " << c.pan;
    }
}

TEST(SoundDevice, RefusesSettingsOutOfRange) {
    DevicePtr device = ManualDevice();
    auto buffer = BufferOf(device.get(), 1, 44100, {0, 0});
    EXPECT_EQ(buffer->SetVolume(1), platform::kInvalidParam);
    EXPECT_EQ(buffer->SetVolume(-10001), platform::kInvalidParam);
    EXPECT_EQ(buffer->SetPan(10001), platform::kInvalidParam);
    EXPECT_EQ(buffer->SetFrequency(99), platform::kInvalidParam);
    EXPECT_EQ(buffer->SetFrequency(100001), platform::kInvalidParam);
    EXPECT_EQ(buffer->SetCurrentPosition(5), platform::kInvalidParam);
    EXPECT_EQ(buffer->SetCurrentPosition(4), platform::kOk);
    EXPECT_EQ(device->CreateBuffer(PcmFormat{3, 44100, 16}, 12), nullptr);
    EXPECT_EQ(device->CreateBuffer(PcmFormat{2, 44100, 8}, 12), nullptr);
    EXPECT_EQ(device->CreateBuffer(PcmFormat{2, 44100, 16}, 6), nullptr) << "not whole frames";
}

TEST(SoundDevice, HalfTheOutputRatePlaysEachFrameTwiceInterpolated) {
    DevicePtr device = ManualDevice();
    auto buffer = BufferOf(device.get(), 1, 22050, {0, 1000, 2000, 3000, 4000, 5000});
    buffer->Play(true);
    std::vector<int16_t> out = Mix(device.get(), 6);
    const int16_t expected[] = {0, 500, 1000, 1500, 2000, 2500};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(out[2 * i], expected[i]) << i;
    }
    EXPECT_EQ(Cursor(*buffer), 3u * 2) << "three frames of the buffer played";
}

TEST(SoundDevice, FrequencyScalesHowFastTheCursorMoves) {
    struct Case {
        uint32_t frequency;
        uint32_t framesAfter4410;
    };
    const Case cases[] = {{44100, 4410}, {22050, 2205}, {88200, 8820}, {11025, 1102}};
    for (const Case& c : cases) {
        DevicePtr device = ManualDevice();
        auto buffer = BufferOf(device.get(), 2, 44100, std::vector<int16_t>(2 * 20000, 7));
        buffer->SetFrequency(c.frequency);
        buffer->Play(true);
        Mix(device.get(), 4410);
        EXPECT_EQ(Cursor(*buffer), c.framesAfter4410 * 4) << c.frequency;
        uint32_t hz = 0;
        buffer->GetFrequency(&hz);
        EXPECT_EQ(hz, c.frequency);
    }
}

TEST(SoundDevice, LoopingWrapsAndNotifiesAsTheLastByteIsPassed) {
    DevicePtr device = ManualDevice();
    auto buffer = BufferOf(device.get(), 1, 44100, Ramp(10, 1, 1));
    platform::Event passed;
    platform::SoundNotify notify(buffer.get());
    ASSERT_EQ(notify.SetNotificationPosition(buffer->Size() - 1, &passed), platform::kOk);
    buffer->Play(true);
    Mix(device.get(), 9);
    EXPECT_FALSE(passed.Wait(0)) << "the last frame has not been played yet";
    std::vector<int16_t> out = Mix(device.get(), 3);
    EXPECT_TRUE(passed.Wait(0));
    EXPECT_FALSE(passed.Wait(0)) << "auto-reset";
    EXPECT_EQ(out, (std::vector<int16_t>{10, 10, 1, 1, 2, 2}));
    EXPECT_EQ(Cursor(*buffer), 2u * 2);
}

TEST(SoundDevice, AOneShotNotifiesAtItsEndAndStartsOverWhenPlayedAgain) {
    DevicePtr device = ManualDevice();
    auto buffer = BufferOf(device.get(), 1, 44100, {5, 6, 7});
    platform::Event passed;
    platform::SoundNotify notify(buffer.get());
    notify.SetNotificationPosition(buffer->Size() - 1, &passed);
    buffer->Play(false);
    Mix(device.get(), 10);
    EXPECT_TRUE(passed.Wait(0));
    EXPECT_FALSE(buffer->IsPlaying());
    buffer->Play(false);
    EXPECT_EQ(Mix(device.get(), 1), (std::vector<int16_t>{5, 5}));
}

TEST(SoundDevice, TheSumIsClampedOnceAfterAllVoices) {
    DevicePtr device = ManualDevice();
    auto loud = BufferOf(device.get(), 1, 44100, {30000, 30000, -30000});
    auto louder = BufferOf(device.get(), 1, 44100, {30000, -30000, -30000});
    auto cancel = BufferOf(device.get(), 1, 44100, {-30000, 0, 30000});
    loud->Play(false);
    louder->Play(false);
    cancel->Play(false);
    std::vector<int16_t> out = Mix(device.get(), 3);
    EXPECT_EQ(out[0], 30000) << "30000 + 30000 - 30000 is not clipped on the way";
    EXPECT_EQ(out[2], 0);
    EXPECT_EQ(out[4], -30000);
    cancel->Stop();
    loud->SetCurrentPosition(0);
    louder->SetCurrentPosition(0);
    loud->Play(false);
    louder->Play(false);
    EXPECT_EQ(Mix(device.get(), 1)[0], 32767);
}

TEST(SoundDevice, StoppedBuffersKeepTheirCursor) {
    DevicePtr device = ManualDevice();
    auto buffer = BufferOf(device.get(), 1, 44100, Ramp(100, 0, 1));
    buffer->Play(true);
    Mix(device.get(), 30);
    buffer->Stop();
    EXPECT_EQ(Mix(device.get(), 30), std::vector<int16_t>(60, 0));
    EXPECT_EQ(Cursor(*buffer), 60u);
    buffer->Play(true);
    EXPECT_EQ(Mix(device.get(), 1), (std::vector<int16_t>{30, 30}));
}

TEST(SoundDevice, ALostBufferRefusesTheLockUntilRestored) {
    DevicePtr device = ManualDevice();
    auto buffer = BufferOf(device.get(), 1, 44100, {1, 2, 3, 4});
    buffer->MarkLost();
    uint8_t* region = nullptr;
    uint32_t length = 0;
    EXPECT_EQ(buffer->Lock(0, 8, &region, &length), platform::kSoundBufferLost);
    EXPECT_EQ(buffer->Restore(), platform::kOk);
    EXPECT_EQ(buffer->Lock(2, 100, &region, &length), platform::kOk);
    EXPECT_EQ(length, 6u) << "a lock is cut at the end of the buffer";
    EXPECT_EQ(buffer->Unlock(region, length), platform::kOk);
}

// What is written into a locked region reaches the buffer at Unlock, so the mixer never
// plays (or races with) a region half written.
TEST(SoundDevice, WrittenBytesArePlayedOnlyOnceUnlocked) {
    DevicePtr device = ManualDevice();
    auto buffer = BufferOf(device.get(), 1, 44100, {1, 2, 3, 4});
    uint8_t* region = nullptr;
    uint32_t length = 0;
    ASSERT_EQ(buffer->Lock(0, buffer->Size(), &region, &length), platform::kOk);
    const std::vector<int16_t> written = {50, 60, 70, 80};
    std::memcpy(region, written.data(), length);
    buffer->Play(true);
    EXPECT_EQ(Mix(device.get(), 4), (std::vector<int16_t>{1, 1, 2, 2, 3, 3, 4, 4}));
    ASSERT_EQ(buffer->Unlock(region, 4), platform::kOk) << "the first two samples only";
    EXPECT_EQ(Mix(device.get(), 4), (std::vector<int16_t>{50, 50, 60, 60, 3, 3, 4, 4}));
}

TEST(SoundDevice, TheDeviceLivesUntilItsLastBufferIsGone) {
    SoundDevice* device = SoundDevice::CreateManual();
    auto buffer = BufferOf(device, 1, 44100, {1, 2});
    device->Release();  // the buffer still holds it
    buffer->Play(false);
    EXPECT_TRUE(buffer->IsPlaying());
    buffer.reset();
}

// Tests run with SDL's dummy audio driver: the output opens, stays silent, and the
// cursors still advance in real time.
TEST(SoundDevice, OpensTheDummyOutputWhenTheDefaultOneFails) {
    struct Case {
        int failures;
        bool opens;
    };
    for (const Case c : {Case{0, true}, Case{1, true}, Case{2, false}}) {
        SoundDevice::FailNextOpens(c.failures);
        DevicePtr device(SoundDevice::Create());
        SoundDevice::FailNextOpens(0);
        ASSERT_EQ(device != nullptr, c.opens) << c.failures;
        if (!device) {
            continue;
        }
        EXPECT_TRUE(device->IsDummyOutput());
        auto buffer = BufferOf(device.get(), 2, 44100, std::vector<int16_t>(2 * 44100, 0));
        buffer->Play(true);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (Cursor(*buffer) == 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_GT(Cursor(*buffer), 0u) << c.failures;
    }
}

}  // namespace
