#include "platform/sound_limiter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using platform::SoundLimiter;

// Feeds `frames` frames of a square wave of the given level (a steady peak) and returns the
// limiter's gain after each.
std::vector<float> Gains(SoundLimiter& limiter, int frames, int32_t level) {
    std::vector<float> gains;
    for (int i = 0; i < frames; ++i) {
        const int32_t v = i % 2 == 0 ? level : -level;
        const int32_t sums[2] = {v, v};
        int16_t out[2];
        limiter.Process(sums, out, 1);
        gains.push_back(limiter.Gain());
    }
    return gains;
}

float Db(float gain) {
    return 20.0f * std::log10(gain);
}

// The gain that the soundgen's busy-mix report reads: settled on a loud peak, held, then
// climbing back at the release rate to exactly 1.
TEST(SoundLimiter, GainSettlesOnTheLoudPeakHoldsAndClimbsBackAtTheReleaseRate) {
    SoundLimiter limiter;
    EXPECT_EQ(limiter.Gain(), 1.0f);
    const float threshold = 32767.0f * std::pow(10.0f, SoundLimiter::kThresholdDb / 20.0f);
    const int32_t loud = static_cast<int32_t>(threshold * 4);  // 12 dB over
    const std::vector<float> loudGains = Gains(limiter, 4410, loud);
    EXPECT_NEAR(Db(loudGains.back()), -12.04f, 0.05f);

    const int hold = static_cast<int>(SoundLimiter::kHoldSeconds * 44100);
    const std::vector<float> after = Gains(limiter, 44100, 1000);
    EXPECT_NEAR(Db(after[hold - 2]), -12.04f, 0.05f) << "held";
    const int tenthOfASecond = 4410;
    EXPECT_NEAR(Db(after[hold + tenthOfASecond]) - Db(after[hold]),
                SoundLimiter::kReleaseDbPerSecond / 10, 0.1f);
    EXPECT_EQ(after.back(), 1.0f);
}

}  // namespace
