// Small helpers shared by the effects: time of a sample, decays, sweeps and the closing fade.
#pragma once

#include <cmath>

#include "dsp.h"
#include "sound.h"

namespace soundgen::fx {

inline float Time(size_t i) {
    return static_cast<float>(i) / kRate;
}
inline float Decay(float t, float tau) {
    return std::exp(-t / tau);
}

// An exponential glide from `from` to `to` (any positive unit) with time constant tau.
inline float Sweep(float from, float to, float t, float tau) {
    return to + (from - to) * std::exp(-t / tau);
}

// A raised-cosine fade over the last `seconds`, so every effect ends in true silence.
inline void EndFade(Sound& s, float seconds) {
    const size_t n = s.frames();
    const size_t len = std::min(n, static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < len; ++i) {
        float g = 0.5f - 0.5f * std::cos(kPi * static_cast<float>(i) / len);
        s.left[n - 1 - i] *= g;
        if (!s.right.empty())
            s.right[n - 1 - i] *= g;
    }
}

// Equal-power pan of a mono value into a stereo frame.
inline void PanInto(Sound& s, size_t i, float v, float pan) {
    float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * kPi / 4.0f;
    s.left[i] += v * std::cos(angle);
    s.right[i] += v * std::sin(angle);
}

}  // namespace soundgen::fx
