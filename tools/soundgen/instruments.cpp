/*
 * Renders single notes and drum hits as mono sample buffers. For a note, the oscillators or an FM
 * pair are summed, filtered, saturated and shaped by the amplitude envelope, sample by sample,
 * with pitch and cutoff refreshed in coarser steps. The drums are built from decaying sines,
 * squares and noise, then faded together once the whole kit exists. Oscillators, filters and noise
 * are local to each call, so nothing carries over from one sound to the next.
 */
#include "instruments.h"

#include <cmath>

namespace soundgen {

namespace {

constexpr int kControlPeriod = 16;  // samples between updates of pitch and filter
// A drum rings out over the last part of its sample, so a cymbal still shimmering when its
// sample ends fades away instead of stopping.
constexpr float kRingOutShare = 0.3f;
// In seconds, a cap on the share above: the 2.2 s crash would fade for 0.66 s but gets 0.3 s,
// while the 0.5 s open hat keeps its 0.15 s.
constexpr double kLongestRingOut = 0.3;
constexpr float kMiddleC = 261.63f;
// An oscillator pitched under this is left out: the music's high-pass would take it away, and
// no small speaker sounds it.
constexpr float kLowestHz = 40.0f;

// A short linear fade over the last samples, so no rendered piece ends on a step.
void FadeTail(std::vector<float>& v, int samples = 64) {
    int n = static_cast<int>(v.size());
    // The clamp keeps the index from running below zero on a short buffer; an empty one skips the
    // loop.
    samples = std::min(samples, n);
    for (int i = 0; i < samples; ++i)
        v[n - 1 - i] *= static_cast<float>(i) / samples;
}

// A raised-cosine fade over the last samples.
void RingOut(std::vector<float>& v, int samples) {
    const int n = static_cast<int>(v.size());
    samples = std::min(samples, n);
    for (int i = 0; i < samples; ++i)
        v[n - 1 - i] *= 0.5f - 0.5f * std::cos(kPi * static_cast<float>(i) / samples);
}

// Semitones away from the written note at t seconds. A glide of -2 with a glideTime of 0.05 has
// shrunk to about -0.74 after 0.05 s. glideTime must be above zero when a glide is set, as t
// starts at 0.
float PitchOffsetSemis(const Patch& p, float t) {
    float semis = 0.0f;
    if (p.glideSemis != 0.0f)
        semis += p.glideSemis * std::exp(-t / p.glideTime);
    if (p.vibratoCents > 0.0f && t > p.vibratoDelay) {
        // Counting from the end of the delay starts the sine at zero, so the pitch doesn't jump.
        // Depth grows over 0.3 s: 20 cents is 10 cents halfway, or 0.1 semitone.
        float since = t - p.vibratoDelay;
        float depth = p.vibratoCents * std::min(1.0f, since / 0.3f);
        semis += depth * 0.01f * std::sin(kTwoPi * p.vibratoHz * since);
    }
    return semis;
}

}  // namespace

std::vector<float> RenderVoice(const Patch& p, float midi, float gateSeconds, float velocity) {
    const float baseHz = MidiToHz(midi);
    const int gate = std::max(1, Seconds(gateSeconds));
    const int total = gate + Seconds(p.amp.release) + 1;
    std::vector<float> out(total);

    Envelope amp(p.amp, gate);
    Envelope fenv(p.filterEnv, gate);
    Oscillator osc1, osc2(0.37f), sub(0.5f), mod;
    // Seeding from the pitch gives a repeated note the same noise. midi must not be negative,
    // since the product is converted to unsigned.
    Noise noise(static_cast<uint32_t>(midi * 7919.0f) + 17u);
    Svf filter;
    // Uses the patch's own levels, not the muted ones below, so leaving out a low oscillator
    // doesn't make the others louder.
    const float mixNorm = 1.0f / (1.0f + p.mix2 + p.sub + p.noise);
    const float detune2 = std::exp2(p.octave2 + p.detuneCents / 1200.0f);
    const float mix2 = baseHz * detune2 >= kLowestHz ? p.mix2 : 0.0f;
    // Tested on the written pitch, so glide and vibrato can't switch an oscillator mid-note. A 70
    // Hz note would have its sub at 35 Hz and loses it.
    const float subLevel = baseHz * 0.5f >= kLowestHz ? p.sub : 0.0f;
    // With keyTrack 0.5, a note an octave above middle C raises the cutoff by 1.41; with 1, by 2.
    const float keyScale = std::pow(baseHz / kMiddleC, p.keyTrack);
    // The per-sample factor that brings the index to 1/e after fmDecay seconds; the floor of 1 ms
    // avoids dividing by zero.
    const float fmCoef = std::exp(-1.0f / (std::max(p.fmDecay, 0.001f) * kRate));
    const float driveGain = 1.0f + 4.0f * p.drive;
    const float driveNorm = p.drive > 0.0f ? (1.0f + driveGain) / driveGain : 1.0f;
    float fmIndex = p.fmIndex;
    float carrier = 0.0f;
    float dt = baseHz / kRate;

    for (int i = 0; i < total; ++i) {
        // Must advance on every sample, although its value is read only on control steps: the gate
        // is counted in samples.
        float fe = fenv.Next();
        if (i % kControlPeriod == 0) {
            float t = static_cast<float>(i) / kRate;
            dt = baseHz * std::exp2(PitchOffsetSemis(p, t) / 12.0f) / kRate;
            filter.Set(p.cutoff * keyScale * std::exp2(p.envOctaves * fe), p.resonance);
        }
        float s;
        // Tests the patch's index, not the decaying copy, so a note stays on the FM path to its
        // end.
        if (p.fmIndex > 0.0f) {
            float m = mod.Next(Wave::Sine, dt * p.fmRatio);
            s = std::sin(kTwoPi * carrier + fmIndex * m);
            carrier += dt;
            // Wrapping keeps the phase small, where a float is still precise; one subtraction is
            // enough while dt is below 1.
            if (carrier >= 1.0f)
                carrier -= 1.0f;
            fmIndex *= fmCoef;
        } else {
            s = osc1.Next(p.wave, dt, p.pulseWidth);
        }
        if (mix2 > 0.0f)
            s += mix2 * osc2.Next(p.wave2, dt * detune2, p.pulseWidth);
        if (subLevel > 0.0f)
            s += subLevel * sub.Next(Wave::Sine, dt * 0.5f);
        if (p.noise > 0.0f)
            s += p.noise * noise.White();
        float y = filter.Process(s * mixNorm, p.filterMode);
        // Saturating ahead of the envelope and velocity keeps the tone's grit the same in soft
        // notes and fading tails.
        if (p.drive > 0.0f)
            y = SoftClip(y * driveGain) * driveNorm;
        out[i] = y * amp.Next() * velocity * p.gain;
    }
    FadeTail(out);
    return out;
}

namespace {

std::vector<float> Kick(const KitTuning& t) {
    std::vector<float> v(Seconds(0.45));
    Noise noise(t.seed * 31u + 1u);
    OnePole click;
    click.SetLowpass(3000.0f);
    float phase = 0.0f;
    const float sweep = 0.035f * t.kickPunch;
    for (size_t i = 0; i < v.size(); ++i) {
        float s = static_cast<float>(i) / kRate;
        // Falls from five times kickHz: 250 Hz to 50 Hz by default. Summing the phase keeps the
        // sine continuous while its pitch moves.
        float hz = t.kickHz * (1.0f + 4.0f * std::exp(-s / sweep));
        phase += hz / kRate;
        float body = std::sin(kTwoPi * phase) * std::exp(-s / 0.16f);
        float tick = click.Low(noise.White()) * std::exp(-s / 0.003f);
        // The tick joins after the clipper, so the loud body can't squash it.
        v[i] = SoftClip(1.6f * body) * 1.2f + 0.5f * tick;
    }
    return v;
}

std::vector<float> Snare(const KitTuning& t) {
    std::vector<float> v(Seconds(0.3));
    Noise noise(t.seed * 37u + 2u);
    Svf band;
    band.Set(3200.0f, 0.7f);
    float phase = 0.0f;
    for (size_t i = 0; i < v.size(); ++i) {
        float s = static_cast<float>(i) / kRate;
        phase += t.snareHz * (1.0f + 0.5f * std::exp(-s / 0.01f)) / kRate;
        float body = std::sin(kTwoPi * phase) * std::exp(-s / 0.06f);
        float rattle = band.Process(noise.White(), Svf::kBand) * std::exp(-s / 0.09f);
        // snareTone crossfades body and rattle, so it belongs between 0 and 1.
        v[i] = t.snareTone * body + (1.0f - t.snareTone) * 2.2f * rattle;
    }
    return v;
}

// The cymbals and the shaker stop short of the highest octave, where they would only hiss.
constexpr float kMetalTopHz = 12000.0f;

// The classic six detuned square waves, heard through a high band, make a metallic shimmer.
std::vector<float> Metal(const KitTuning& t, float seconds, float decay, float noiseShare,
                         uint32_t salt) {
    static constexpr float kRatios[] = {1.0f, 1.48f, 1.8f, 2.55f, 2.63f, 3.9f};
    std::vector<float> v(Seconds(seconds));
    Noise noise(t.seed * 41u + salt);
    Oscillator osc[6];
    Svf high, top;
    // The squares' fundamentals run from 330 to 1287 Hz, far below this high-pass at the default
    // brightness, so mostly their upper harmonics are heard.
    high.Set(7000.0f * t.hatBright, 0.8f);
    top.Set(kMetalTopHz, 0.707f);
    for (size_t i = 0; i < v.size(); ++i) {
        float s = static_cast<float>(i) / kRate;
        float m = 0.0f;
        for (int k = 0; k < 6; ++k)
            m += osc[k].Next(Wave::Square, 330.0f * kRatios[k] / kRate);
        float x = (1.0f - noiseShare) * m / 6.0f + noiseShare * noise.White();
        float band = top.Process(high.Process(x, Svf::kHigh), Svf::kLow);
        v[i] = band * std::exp(-s / decay) * 1.4f;
    }
    return v;
}

std::vector<float> Clap(const KitTuning& t) {
    std::vector<float> v(Seconds(0.25));
    Noise noise(t.seed * 43u + 3u);
    Svf band;
    band.Set(1300.0f, 1.2f);
    for (size_t i = 0; i < v.size(); ++i) {
        float s = static_cast<float>(i) / kRate;
        // Restarts every 11 ms, giving three quick bursts at 0, 11 and 22 ms; from 33 ms a single
        // 70 ms decay takes over.
        float burst = std::fmod(s, 0.011f);
        float env = s < 0.033f ? std::exp(-burst / 0.004f) : std::exp(-(s - 0.033f) / 0.07f);
        v[i] = 2.5f * band.Process(noise.White(), Svf::kBand) * env;
    }
    return v;
}

std::vector<float> Tom(float hz) {
    std::vector<float> v(Seconds(0.4));
    float phase = 0.0f;
    for (size_t i = 0; i < v.size(); ++i) {
        float s = static_cast<float>(i) / kRate;
        // Starts at 1.6 times hz and settles on it: 176 Hz down to 110 Hz for the default low tom.
        phase += hz * (1.0f + 0.6f * std::exp(-s / 0.05f)) / kRate;
        v[i] = std::sin(kTwoPi * phase) * std::exp(-s / 0.12f);
    }
    return v;
}

std::vector<float> Shaker(const KitTuning& t) {
    std::vector<float> v(Seconds(0.09));
    Noise noise(t.seed * 47u + 4u);
    Svf high, top;
    high.Set(6500.0f * t.hatBright, 0.7f);
    top.Set(kMetalTopHz, 0.707f);
    for (size_t i = 0; i < v.size(); ++i) {
        float s = static_cast<float>(i) / kRate;
        // The 12 ms rise softens the onset; the envelope peaks there at about 0.67, as the decay
        // is already running.
        float env = std::min(1.0f, s / 0.012f) * std::exp(-s / 0.03f);
        v[i] = top.Process(high.Process(noise.White(), Svf::kHigh), Svf::kLow) * env;
    }
    return v;
}

// Ignores the tuning, so the rim is identical in every kit.
std::vector<float> Rim(const KitTuning&) {
    std::vector<float> v(Seconds(0.06));
    for (size_t i = 0; i < v.size(); ++i) {
        float s = static_cast<float>(i) / kRate;
        float tone = std::sin(kTwoPi * 1700.0f * s) + 0.6f * std::sin(kTwoPi * 480.0f * s);
        v[i] = 0.6f * tone * std::exp(-s / 0.012f);
    }
    return v;
}

}  // namespace

// Each Drum value indexes its own slot, so a new kind needs kDrumKinds raised and an assignment
// here, before the closing fade runs over all slots.
DrumKit::DrumKit(const KitTuning& t) {
    samples_[static_cast<int>(Drum::Kick)] = Kick(t);
    samples_[static_cast<int>(Drum::Snare)] = Snare(t);
    samples_[static_cast<int>(Drum::ClosedHat)] = Metal(t, 0.08f, 0.018f, 0.5f, 5u);
    samples_[static_cast<int>(Drum::OpenHat)] = Metal(t, 0.5f, 0.14f, 0.5f, 6u);
    samples_[static_cast<int>(Drum::Clap)] = Clap(t);
    samples_[static_cast<int>(Drum::TomLow)] = Tom(t.tomHz);
    samples_[static_cast<int>(Drum::TomHigh)] = Tom(t.tomHz * 1.5f);
    samples_[static_cast<int>(Drum::Crash)] = Metal(t, 2.2f, 0.55f, 0.7f, 7u);
    samples_[static_cast<int>(Drum::Shaker)] = Shaker(t);
    samples_[static_cast<int>(Drum::Rim)] = Rim(t);
    for (auto& s : samples_)
        RingOut(s, std::min(static_cast<int>(kRingOutShare * s.size()), Seconds(kLongestRingOut)));
}

}  // namespace soundgen
