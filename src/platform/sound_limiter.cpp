#include "platform/sound_limiter.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr float kFullScale = 32767.0f;
constexpr float kRate = 44100.0f;  // the output's frames per second

// The limiter's settings as levels and steps per frame, worked out once.
struct Steps {
    float threshold;   // the threshold as a sample value
    float curveRange;  // from the threshold to the ceiling
    float attack;      // the share of the way to a higher peak the envelope moves a frame
    int32_t holdFrames;
    float release;  // what the envelope is multiplied by each frame as it falls
};

float LevelOf(float db) {
    return kFullScale * std::pow(10.0f, db / 20.0f);
}

const Steps& TheSteps() {
    static const Steps steps{
        LevelOf(SoundLimiter::kThresholdDb),
        LevelOf(SoundLimiter::kCeilingDb) - LevelOf(SoundLimiter::kThresholdDb),
        1.0f - std::exp(-1.0f / (SoundLimiter::kAttackSeconds * kRate)),
        static_cast<int32_t>(SoundLimiter::kHoldSeconds * kRate),
        std::pow(10.0f, -SoundLimiter::kReleaseDbPerSecond / 20.0f / kRate),
    };
    return steps;
}

// Identity up to the threshold; above it a tanh that leaves with slope 1 and bends toward
// the ceiling, so an overshoot is rounded off rather than cut.
float Curve(float value, const Steps& steps) {
    const float size = std::fabs(value);
    if (size <= steps.threshold) {
        return value;
    }
    const float over = (size - steps.threshold) / steps.curveRange;
    return std::copysign(steps.threshold + steps.curveRange * std::tanh(over), value);
}

int16_t ToSample(float value) {
    return static_cast<int16_t>(std::clamp(std::lrint(value), -32768L, 32767L));
}

}  // namespace

SoundLimiter::SoundLimiter() : envelope_(TheSteps().threshold) {}

float SoundLimiter::Gain() const {
    return TheSteps().threshold / envelope_;
}

void SoundLimiter::Process(const int32_t* sums, int16_t* out, int32_t frames) {
    const Steps& steps = TheSteps();
    for (int32_t i = 0; i < 2 * frames; i += 2) {
        const float left = static_cast<float>(sums[i]);
        const float right = static_cast<float>(sums[i + 1]);
        const float peak = std::max(std::fabs(left), std::fabs(right));
        // The envelope rises toward a higher peak within the attack, holds, then falls at
        // the release rate, never under the threshold.
        if (peak > envelope_) {
            envelope_ += (peak - envelope_) * steps.attack;
            hold_ = steps.holdFrames;
        } else if (hold_ > 0) {
            --hold_;
        } else {
            envelope_ = std::max(steps.threshold, envelope_ * steps.release);
        }
        if (envelope_ == steps.threshold && peak <= steps.threshold) {
            out[i] = static_cast<int16_t>(sums[i]);  // at rest: untouched
            out[i + 1] = static_cast<int16_t>(sums[i + 1]);
            continue;
        }
        const float gain = steps.threshold / envelope_;
        out[i] = ToSample(Curve(left * gain, steps));
        out[i + 1] = ToSample(Curve(right * gain, steps));
    }
}

}  // namespace platform
