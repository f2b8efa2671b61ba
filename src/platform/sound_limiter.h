#pragma once
// The mixer's last stage: a peak limiter on the summed stereo signal, so that a busy
// moment (music and a crowd of effects at once) is turned down smoothly instead of
// clipping, and the sounds can be mastered loud.
//
// Below the threshold it does nothing: a sum whose samples stay within it, with the
// limiter at rest, comes out bit for bit. A louder peak pulls the gain down within half
// a millisecond (both channels alike, so the stereo picture holds); the gain then holds
// for a moment and climbs back at a steady rate once the peaks are gone. What the short
// attack lets through above the threshold is rounded off by a smooth curve that never
// reaches the ceiling. No delay: the output is the input of the same instant.
#include <cstdint>

namespace platform {

class SoundLimiter {
public:
    SoundLimiter();

    static constexpr float kThresholdDb = -3.0f;  // peaks up to here pass untouched
    static constexpr float kCeilingDb = -0.5f;    // what the curve approaches, never reaches
    static constexpr float kAttackSeconds = 0.0005f;
    static constexpr float kHoldSeconds = 0.02f;  // longer than a bass note's half period
    static constexpr float kReleaseDbPerSecond = 60.0f;

    // Turns `frames` frames of interleaved stereo sums into 16-bit samples; the hard clamp
    // there is only the last safety.
    void Process(const int32_t* sums, int16_t* out, int32_t frames);

    // The gain the limiter applies now, before the curve: 1 at rest.
    float Gain() const;

private:
    float envelope_;    // the peak level the gain is set against; at rest, the threshold
    int32_t hold_ = 0;  // frames left before the gain may climb
};

}  // namespace platform
