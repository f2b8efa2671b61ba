// One rendered sound: float samples at kRate, mono (left only) or stereo.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace soundgen {

struct Sound {
    std::vector<float> left;
    std::vector<float> right;  // empty for a mono sound

    static Sound Mono(size_t frames) { return Sound{std::vector<float>(frames, 0.0f), {}}; }
    static Sound Stereo(size_t frames) {
        return Sound{std::vector<float>(frames, 0.0f), std::vector<float>(frames, 0.0f)};
    }
    int channels() const { return right.empty() ? 1 : 2; }
    size_t frames() const { return left.size(); }

    float Peak() const {
        float p = 0.0f;
        for (float v : left)
            p = std::max(p, std::fabs(v));
        for (float v : right)
            p = std::max(p, std::fabs(v));
        return p;
    }
    // Over both channels: the sound's average level.
    float Rms() const {
        double sum = 0.0;
        for (float v : left)
            sum += static_cast<double>(v) * v;
        for (float v : right)
            sum += static_cast<double>(v) * v;
        return static_cast<float>(std::sqrt(sum / std::max<size_t>(frames() * channels(), 1)));
    }
    void Scale(float g) {
        for (float& v : left)
            v *= g;
        for (float& v : right)
            v *= g;
    }
};

// Soft saturation scaled to the sound's own peak: the loudest moments are rounded off while
// the body keeps its level, so the sound is as loud with a lower peak. Memoryless, so a loop
// stays a loop. `drive` 0 leaves the sound as it is; 1 is strong.
inline void Saturate(Sound& s, float drive) {
    const float peak = s.Peak();
    if (drive <= 0.0f || peak <= 0.0f)
        return;
    const float g = 1.0f + 3.0f * drive;
    auto curve = [](float x) { return x / (1.0f + std::fabs(x)); };
    const float norm = peak / curve(g);
    for (std::vector<float>* ch : {&s.left, &s.right})
        for (float& v : *ch)
            v = curve(v / peak * g) * norm;
}

}  // namespace soundgen
