/*
 * Tests SoundDevice and its buffers by mixing by hand and comparing the samples that come out.
 * BufferOf writes samples through Lock and Unlock, Play sets the buffer running, and each Mix adds
 * the running buffers into stereo frames and moves their cursors, so position, looping,
 * notification and limiting can be checked to the frame. The last test is the exception: it opens
 * an SDL output and waits for the cursor to move in real time.
 */
#include "platform/sound_device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/event.h"
#include "platform/sound_limiter.h"
#include "support/slowness.h"

namespace {

using platform::PcmFormat;
using platform::SoundBuffer;
using platform::SoundDevice;

// The device is released, not deleted: a buffer can keep it alive after this call.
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
    // The size is in bytes, two for each 16-bit sample, and has to be a whole number of frames or
    // no buffer is made.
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
    // The cursor of a finished one-shot rests at the size, here 400 bytes, and not at 0.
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
    // Both settings are in hundredths of a decibel: -600 gives 10^(-600/2000), about 0.5, and
    // -2000 gives 0.1. A positive pan turns down the left, a negative one the right, and the cut
    // adds to the volume: -1000 with pan -1000 leaves the right at -2000, a gain of 0.1. At -10000
    // the channel is silent.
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
    // The buffer has 4 bytes; its end is a valid position, one byte further is not.
    EXPECT_EQ(buffer->SetCurrentPosition(4), platform::kOk);
    // 12 bytes are whole frames in both formats, 2 of 6 bytes and 6 of 2 bytes, so these two are
    // refused for the channels and the sample width.
    EXPECT_EQ(device->CreateBuffer(PcmFormat{3, 44100, 16}, 12), nullptr);
    EXPECT_EQ(device->CreateBuffer(PcmFormat{2, 44100, 8}, 12), nullptr);
    EXPECT_EQ(device->CreateBuffer(PcmFormat{2, 44100, 16}, 6), nullptr) << "not whole frames";
}

TEST(SoundDevice, HalfTheOutputRatePlaysEachFrameTwiceInterpolated) {
    DevicePtr device = ManualDevice();
    auto buffer = BufferOf(device.get(), 1, 22050, {0, 1000, 2000, 3000, 4000, 5000});
    buffer->Play(true);
    std::vector<int16_t> out = Mix(device.get(), 6);
    // Each step is half a source frame, so odd output frames lie midway: 500 between 0 and 1000.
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
    // 4410 output frames at 11025 Hz are 1102.5 source frames; the cursor reports the whole ones,
    // 1102. The buffer has 20000 frames, more than the 8820 of the fastest case, so no cursor
    // wraps.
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
    // The buffer is 20 bytes, so the position is byte 19, the second half of frame 9. Nine mixed
    // frames end at byte 18 and do not reach it; the next mix plays frame 9, passes the byte and
    // wraps to frame 0.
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
    // The cursor stands at the end, and Play has to take it back to 0; a buffer stopped midway
    // goes on from its place instead.
    buffer->Play(false);
    EXPECT_EQ(Mix(device.get(), 1), (std::vector<int16_t>{5, 5}));
}

TEST(SoundDevice, TheSumIsLimitedOnceAfterAllVoices) {
    DevicePtr device = ManualDevice();
    auto loud = BufferOf(device.get(), 1, 44100, {20000, 20000, -20000});
    auto louder = BufferOf(device.get(), 1, 44100, {20000, -20000, -20000});
    auto cancel = BufferOf(device.get(), 1, 44100, {-20000, 0, 20000});
    loud->Play(false);
    louder->Play(false);
    cancel->Play(false);
    // A limit applied after the first two voices would cut 40000 to 32767, and the third would
    // bring it down to 12767 and not 20000.
    std::vector<int16_t> out = Mix(device.get(), 3);
    EXPECT_EQ(out[0], 20000) << "20000 + 20000 - 20000 is not limited on the way";
    EXPECT_EQ(out[2], 0);
    EXPECT_EQ(out[4], -20000);
}

// The master volume scales the sum of all voices, before the limiter: two loud voices
// that would be limited together pass untouched once turned down enough.
TEST(SoundDevice, TheMasterVolumeScalesTheSumBeforeTheLimiter) {
    struct Case {
        int32_t volume;
        double gain;
    };
    // The gain is the square of the volume over 100: 50 gives 0.25 and 10 gives 0.01. 150 and -5
    // act as 100 and 0.
    const Case cases[] = {{100, 1.0}, {50, 0.25}, {10, 0.01}, {0, 0.0}, {150, 1.0}, {-5, 0.0}};
    for (const Case& c : cases) {
        DevicePtr device = ManualDevice();
        auto a = BufferOf(device.get(), 1, 44100, {12000, -8000});
        auto b = BufferOf(device.get(), 1, 44100, {12000, -8000});
        device->SetMasterVolume(c.volume);
        a->Play(false);
        b->Play(false);
        std::vector<int16_t> out = Mix(device.get(), 2);
        // The two voices sum to 24000. At volume 50 that is 6000, which the limiter leaves alone,
        // so the value itself can be checked; at full volume the test asks only that it came out
        // lower, not by how much.
        if (c.gain < 1.0) {
            EXPECT_NEAR(out[0], 24000 * c.gain, 1.0) << c.volume;
            EXPECT_NEAR(out[2], -16000 * c.gain, 1.0) << c.volume;
        } else {
            EXPECT_LT(out[0], 24000) << "at full volume the sum of " << c.volume << " is limited";
        }
        EXPECT_EQ(out[0], out[1]) << c.volume;
    }
}

// The loudest sample a sum may have and still pass untouched.
const int16_t kThresholdSample =
    static_cast<int16_t>(32767 * std::pow(10.0, platform::SoundLimiter::kThresholdDb / 20.0));

// A sine of `frames` frames, mono.
std::vector<int16_t> Sine(int frames, double hz, double amplitude) {
    std::vector<int16_t> samples(frames);
    for (int i = 0; i < frames; ++i) {
        samples[i] =
            static_cast<int16_t>(std::lround(amplitude * std::sin(6.283185307 * hz * i / 44100)));
    }
    return samples;
}

TEST(SoundDevice, OneLoudBufferUpToTheThresholdPassesUnchanged) {
    DevicePtr device = ManualDevice();
    std::vector<int16_t> samples(2 * 44100);
    const std::vector<int16_t> low = Sine(44100, 55, kThresholdSample);
    const std::vector<int16_t> high = Sine(44100, 1234, kThresholdSample);
    for (int i = 0; i < 44100; ++i) {
        samples[2 * i] = low[i];
        // The right channel has another pitch and the opposite sign, so each channel reaches the
        // threshold at its own moments and must still pass untouched.
        samples[2 * i + 1] = static_cast<int16_t>(-high[i]);
    }
    auto buffer = BufferOf(device.get(), 2, 44100, samples);
    buffer->Play(false);
    EXPECT_EQ(Mix(device.get(), 44100), samples);
}

// Twenty buffers, each a loud sine of its own pitch, started together (their sum reaches
// some fifteen times full scale), and a quiet one playing on after them.
struct LoudMoment {
    static constexpr int kQuietFrames = 44100;
    std::vector<std::unique_ptr<SoundBuffer>> buffers;
    std::vector<int16_t> quiet = Sine(kQuietFrames, 440, 1000);
    std::vector<int32_t> sum;  // interleaved stereo, as the mixer adds them up

    // Voices 0 to 19 are loud, from 55 Hz up in steps of 61, and voice 20 is the quiet one. All
    // start at frame 0, and the quiet one is still running when the loud ones end at loudFrames.
    // loudFrames must not exceed kQuietFrames, or the additions would run past the end of sum.
    LoudMoment(SoundDevice* device, int loudFrames) : sum(2 * kQuietFrames, 0) {
        for (int v = 0; v <= 20; ++v) {
            const std::vector<int16_t> samples =
                v < 20 ? Sine(loudFrames, 55.0 + 61.0 * v, 30000) : quiet;
            buffers.push_back(BufferOf(device, 1, 44100, samples));
            buffers.back()->Play(false);
            for (size_t i = 0; i < samples.size(); ++i) {
                sum[2 * i] += samples[i];
                sum[2 * i + 1] += samples[i];
            }
        }
    }

    int32_t SumPeak() const {
        return std::abs(*std::max_element(sum.begin(), sum.end(), [](int32_t a, int32_t b) {
            return std::abs(a) < std::abs(b);
        }));
    }

    // A gain that jumps moves the output further from one frame to the next than the sum
    // moves; a gain that glides adds a few dozen sample values at most.
    void ExpectNoJumps(const std::vector<int16_t>& out) const {
        // Starts at 2 and looks back 2 because the samples are interleaved: out[i - 2] is the same
        // channel one frame earlier.
        for (size_t i = 2; i < out.size(); ++i) {
            const int32_t step = std::abs(out[i] - out[i - 2]);
            const int32_t sumStep = std::abs(sum[i] - sum[i - 2]);
            ASSERT_LE(step, sumStep + 64) << "frame " << i / 2;
        }
    }
};

TEST(SoundDevice, TwentyLoudBuffersAreTurnedDownWithoutClippingOrJumps) {
    DevicePtr device = ManualDevice();
    LoudMoment moment(device.get(), 22050);
    const std::vector<int16_t> out = Mix(device.get(), 22050);
    EXPECT_GT(moment.SumPeak(), 10 * 32767) << "loud enough to need the limiter";
    int longestAtFullScale = 0;
    int run = 0;
    for (int16_t v : out) {
        // Counts interleaved values, and mono voices give both channels the same one, so one frame
        // at full scale counts 2 and two in a row count 4, over the limit of 3.
        run = v == 32767 || v == -32768 ? run + 1 : 0;
        longestAtFullScale = std::max(longestAtFullScale, run);
    }
    EXPECT_LE(longestAtFullScale, 3);
    moment.ExpectNoJumps(out);
    const int16_t peak = *std::max_element(out.begin(), out.end());
    EXPECT_GE(peak, kThresholdSample) << "turned down to the threshold, not further";
}

TEST(SoundDevice, TheLimiterRecoversToUnityWithinItsReleaseTime) {
    using platform::SoundLimiter;
    DevicePtr device = ManualDevice();
    const int loudFrames = 4410;
    LoudMoment moment(device.get(), loudFrames);
    // The peak of the whole sum gives the largest reduction the limiter should need, so the time
    // worked out from it is the longest expected: the hold, then the decibels to regain divided by
    // the release rate.
    const double reductionDb = 20 * std::log10(moment.SumPeak() / double{kThresholdSample});
    const double recovery =
        SoundLimiter::kHoldSeconds + reductionDb / SoundLimiter::kReleaseDbPerSecond;
    const int recoveryFrames = static_cast<int>(std::ceil(recovery * 44100));
    // Without this the loop at the end could have no frames to check.
    ASSERT_LT(loudFrames + recoveryFrames, LoudMoment::kQuietFrames);

    const std::vector<int16_t> out = Mix(device.get(), LoudMoment::kQuietFrames);
    moment.ExpectNoJumps(out);
    // Over a cycle of the quiet sine halfway through the release it is still turned down.
    const int midway = loudFrames + recoveryFrames / 2;
    // One cycle of 440 Hz is about 100 frames, so the window holds a peak of the quiet sine; at
    // unity gain that would be near 1000.
    EXPECT_LT(*std::max_element(out.begin() + 2 * midway, out.begin() + 2 * (midway + 100)), 900);
    for (int i = loudFrames + recoveryFrames; i < LoudMoment::kQuietFrames; ++i) {
        ASSERT_EQ(out[2 * i], moment.quiet[i]) << "frame " << i;
    }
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
    // From offset 2 of 8 bytes only 6 are left, so the request for 100 is shortened and not
    // refused or wrapped.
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
    // Only the 4 bytes named here are taken over: 70 and 80, written but left out of the count,
    // are dropped and the old 3 and 4 go on playing.
    ASSERT_EQ(buffer->Unlock(region, 4), platform::kOk) << "the first two samples only";
    EXPECT_EQ(Mix(device.get(), 4), (std::vector<int16_t>{50, 50, 60, 60, 3, 3, 4, 4}));
}

TEST(SoundDevice, TheDeviceLivesUntilItsLastBufferIsGone) {
    // A plain pointer, since the device is released in the middle of the test and DevicePtr would
    // release it a second time.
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
    // Create makes two attempts, the default output and then the dummy one: one failure is made
    // good by the second, two leave no device.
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
        // Nothing calls Mix here, so the cursor moves by itself and the test has to poll; the
        // guard ends the wait if it stays at 0.
        const slowness::Guard guard(5000);
        while (Cursor(*buffer) == 0 && !guard.RunOut()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_GT(Cursor(*buffer), 0u) << c.failures;
    }
}

}  // namespace
