// The front end's effects and the two heard between levels: the whoosh into a level, slide,
// tick, click, the cheat's arpeggio and the pause blip.
#include "effect_tools.h"
#include "instruments.h"
#include "patches.h"
#include "pieces.h"

namespace soundgen {

using namespace fx;

namespace {

// Heard as a level's set-up begins: a whoosh and a rising tone that land, with a soft impact,
// when the level music starts. The set-up shows its last loading screen for two seconds once
// its loading (a fifth of a second) is done, so the music starts 2.2 s after this sound.
constexpr float kLandingSeconds = 2.2f;

void AddRiser(Sound& s) {
    Noise noise(101);
    Svf band;
    Oscillator low, high, fifth;
    Svf toneFilter;
    for (size_t i = 0; i < s.frames(); ++i) {
        const float t = Time(i);
        if (t >= kLandingSeconds)
            break;
        const float rise = t / kLandingSeconds;  // 0 .. 1 up to the landing
        if (i % 16 == 0) {
            band.Set(300.0f * std::exp2(3.7f * rise), 1.6f);  // 300 Hz to 3.9 kHz
            toneFilter.Set(400.0f + 3000.0f * rise * rise, 1.0f);
        }
        const float hz = MidiToHz(45.0f + 24.0f * rise * rise);  // up two octaves, faster late
        const float tremolo = 0.75f + 0.25f * std::sin(kTwoPi * (4.0f + 6.0f * rise) * t);
        const float tone = low.Next(Wave::Saw, hz / kRate) +
                           high.Next(Wave::Saw, hz * 1.007f / kRate) +
                           0.6f * fifth.Next(Wave::Saw, hz * 1.498f / kRate);
        // The last 30 ms before the landing close quickly, so the impact stands clear.
        const float close = std::min(1.0f, (kLandingSeconds - t) / 0.03f);
        const float swell = rise * rise * close;
        const float air = 1.4f * band.Process(noise.White(), Svf::kBand) * (0.4f + 0.6f * swell);
        PanInto(s, i, air, -0.8f + 1.6f * rise);
        PanInto(s, i, 0.22f * toneFilter.Process(tone, Svf::kLow) * swell * tremolo, 0.0f);
    }
}

// The landing: a low thump and a burst of air, whose whoosh falls away after it.
void AddLanding(Sound& s) {
    Noise noise(106);
    Svf band;
    float phase = 0.0f;
    for (size_t i = Seconds(kLandingSeconds); i < s.frames(); ++i) {
        const float u = Time(i) - kLandingSeconds;
        phase += Sweep(110.0f, 50.0f, u, 0.05f) / kRate;
        const float thump = std::sin(kTwoPi * phase) * std::min(1.0f, u / 0.002f) * Decay(u, 0.09f);
        if (i % 16 == 0)
            band.Set(Sweep(3000.0f, 250.0f, u, 0.15f), 1.2f);
        const float air = band.Process(noise.White(), Svf::kBand) * Decay(u, 0.16f);
        PanInto(s, i, 0.9f * thump + 1.6f * air, 0.0f);
    }
}

}  // namespace

Sound LoadSoundEffect() {
    Sound s = Sound::Stereo(Seconds(kLandingSeconds + 0.55));
    AddRiser(s);
    AddLanding(s);
    EndFade(s, 0.2f);
    return s;
}

Sound SidebarEffect() {  // a slide: a falling band of air and a low glide, ending in a small stop
    Sound s = Sound::Mono(Seconds(0.5));
    Noise noise(102);
    Svf band;
    Oscillator tone;
    for (size_t i = 0; i < s.frames(); ++i) {
        float t = Time(i);
        if (i % 16 == 0)
            band.Set(Sweep(2600.0f, 500.0f, t, 0.15f), 2.0f);
        float env = std::min(1.0f, 0.4f + t / 0.08f) * Decay(t, 0.22f);
        float air = band.Process(noise.White(), Svf::kBand) * 1.6f;
        float glide = 0.3f * tone.Next(Wave::Triangle, Sweep(420.0f, 240.0f, t, 0.2f) / kRate);
        float stop = t > 0.36f
                         ? 0.5f * std::sin(kTwoPi * 900.0f * (t - 0.36f)) * Decay(t - 0.36f, 0.012f)
                         : 0.0f;
        s.left[i] = (air + glide) * env + stop;
    }
    EndFade(s, 0.1f);
    return s;
}

Sound ButtonEffect() {  // a short bright tick
    Sound s = Sound::Mono(Seconds(0.07));
    Noise noise(103);
    for (size_t i = 0; i < s.frames(); ++i) {
        float t = Time(i);
        float ping = 0.6f * std::sin(kTwoPi * 2400.0f * t) * Decay(t, 0.010f) +
                     0.35f * std::sin(kTwoPi * 1200.0f * t + 1.0f) * Decay(t, 0.018f);
        s.left[i] = ping + 0.4f * noise.White() * Decay(t, 0.0012f);
    }
    EndFade(s, 0.02f);
    return s;
}

Sound ClickEffect() {  // a firm, lower click
    Sound s = Sound::Mono(Seconds(0.05));
    Noise noise(104);
    OnePole high;
    high.SetLowpass(2500.0f);
    for (size_t i = 0; i < s.frames(); ++i) {
        float t = Time(i);
        float body = 0.7f * std::sin(kTwoPi * Sweep(1500.0f, 800.0f, t, 0.004f) * t + 0.6f) *
                     Decay(t, 0.007f);
        s.left[i] = body + 0.6f * high.High(noise.White()) * Decay(t, 0.0015f);
    }
    EndFade(s, 0.015f);
    return s;
}

Sound MiscEffect() {  // a confirming major arpeggio, rising, on a bell
    Sound s = Sound::Stereo(Seconds(0.9));
    Patch bell = patches::Bell();
    bell.amp.decay = 0.5f;
    bell.amp.release = 0.3f;
    const float notes[] = {72, 76, 79, 84};
    for (int k = 0; k < 4; ++k) {
        auto v = RenderVoice(bell, notes[k], 0.12f, 0.9f - 0.05f * k);
        size_t start = Seconds(0.075 * k);
        for (size_t j = 0; j < v.size() && start + j < s.frames(); ++j)
            PanInto(s, start + j, v[j], -0.4f + 0.27f * k);
    }
    EndFade(s, 0.15f);
    return s;
}

Sound PauseEffect() {  // a soft, round blip falling a fourth
    Sound s = Sound::Mono(Seconds(0.18));
    float phase = 0.0f;
    for (size_t i = 0; i < s.frames(); ++i) {
        float t = Time(i);
        float hz = t < 0.06f ? 880.0f : 660.0f;
        phase += hz / kRate;
        float env = std::min(1.0f, t / 0.002f) * (t < 0.06f ? 1.0f : 0.8f) * Decay(t, 0.06f);
        float x = std::sin(kTwoPi * phase);
        s.left[i] = (x + 0.15f * x * x * x) * env;
    }
    EndFade(s, 0.04f);
    return s;
}

Sound PowerupEffect() {  // a bright chime: a quick rising run of bells and a sparkle
    Sound s = Sound::Stereo(Seconds(1.0));
    Patch bell = patches::Bell();
    bell.fmRatio = 4.0f;
    bell.fmIndex = 1.8f;
    bell.amp.decay = 0.7f;
    const float notes[] = {76, 83, 88, 95};
    for (int k = 0; k < 4; ++k) {
        auto v = RenderVoice(bell, notes[k], 0.1f, 0.8f);
        size_t start = Seconds(0.05 * k);
        for (size_t j = 0; j < v.size() && start + j < s.frames(); ++j)
            PanInto(s, start + j, v[j], k % 2 ? 0.35f : -0.35f);
    }
    Noise noise(105);
    Svf high;
    high.Set(8000.0f, 0.7f);
    for (size_t i = 0; i < s.frames(); ++i) {
        float t = Time(i);
        float sparkle = high.Process(noise.White(), Svf::kHigh) * 0.25f * Decay(t, 0.25f);
        sparkle *= 0.5f + 0.5f * std::sin(kTwoPi * 23.0f * t);
        PanInto(s, i, sparkle, std::sin(kTwoPi * 3.0f * t));
    }
    EndFade(s, 0.25f);
    return s;
}

}  // namespace soundgen
