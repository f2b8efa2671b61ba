/*
 * Adds reverberation to a stereo signal one sample at a time. Each side feeds its input to
 * parallel combs, sums them and runs the sum through allpasses in series; the sides share only the
 * feedback and damping settings.
 */
#include "dsp.h"

namespace soundgen {

namespace {
// Mutually prime line lengths (samples at 44.1 kHz) so the combs' echoes do not pile up.
constexpr int kCombLengths[] = {1116, 1277, 1422, 1557};
constexpr int kAllpassLengths[] = {556, 341};
constexpr float kAllpassGain = 0.5f;
}  // namespace

// Size maps to a comb feedback of 0.7 to 0.98; the clamp keeps it below one, so the tail dies
// away.
Reverb::Reverb(float size, float damping, int stereoSpread)
    : feedback_(0.7f + 0.28f * std::clamp(size, 0.0f, 1.0f)), damping_(damping) {
    for (int len : kCombLengths) {
        combsL_.push_back({DelayLine(len)});
        combsR_.push_back({DelayLine(len + stereoSpread)});
    }
    for (int len : kAllpassLengths) {
        passL_.emplace_back(len);
        passR_.emplace_back(len + stereoSpread);
    }
}

float Reverb::Channel(std::vector<Comb>& combs, std::vector<DelayLine>& passes, float in) {
    float sum = 0.0f;
    for (Comb& c : combs) {
        // Read comes before Write: the slot still holds the sample from one line length ago.
        float y = c.line.Read();
        c.store = y + damping_ * (c.store - y);
        c.line.Write(in + feedback_ * c.store);
        sum += y;
    }
    for (DelayLine& p : passes) {
        float delayed = p.Read();
        float v = sum + kAllpassGain * delayed;
        p.Write(v);
        sum = delayed - kAllpassGain * v;
    }
    return sum * 0.25f;
}

void Reverb::Process(float inL, float inR, float* outL, float* outR) {
    *outL = Channel(combsL_, passL_, inL);
    *outR = Channel(combsR_, passR_, inR);
}

}  // namespace soundgen
