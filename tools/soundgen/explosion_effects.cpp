// Everything that bursts: the hit's crunch, three sizes of explosion, the craft's own blow-up
// and the supernova's long rumble. All come from one blast model: a thump at its onset, a roar
// of noise whose filter closes as it dies, a low boom falling in pitch, and crackling debris
// kept out of the highest octave.
#include "effect_tools.h"
#include "pieces.h"

namespace soundgen {

using namespace fx;

namespace {

struct Blast {
    float seconds;
    float tau;                         // decay of the roar
    float openHz, closedHz, closeTau;  // the roar's filter closing
    float boomHz, boomTau;
    float crackle;  // debris bursts a second, relative to 40
    uint32_t seed;
    float thump = 0.0f;  // the thump's level, against the boom's
};

constexpr float kTopHz = 9000.0f;

// The thump: 80 ms of a sine falling from 120 to 60 Hz, what the body feels of a blast.
constexpr float kThumpSeconds = 0.08f;
float Thump(float t, float& phase) {
    if (t >= kThumpSeconds)
        return 0.0f;
    phase += Sweep(120.0f, 60.0f, t, 0.03f) / kRate;
    const float left = 1.0f - t / kThumpSeconds;
    return std::sin(kTwoPi * phase) * std::min(1.0f, t / 0.001f) * left * left;
}

Sound RenderBlast(const Blast& b) {
    Sound s = Sound::Stereo(Seconds(b.seconds));
    Noise common(b.seed), left(b.seed + 1), right(b.seed + 2), debris(b.seed + 3);
    // The roar and the debris go through a low-pass 3 dB down at 9 kHz: the crackle stays
    // bright without hissing.
    Svf lowL, lowR, topL, topR, crackBand, crackTop;
    crackBand.Set(3500.0f, 1.2f);
    for (Svf* top : {&topL, &topR, &crackTop})
        top->Set(kTopHz, 0.707f);
    float boomPhase = 0.0f, thumpPhase = 0.0f;
    float crackEnv = 0.0f, crackPan = 0.0f;
    const float crackChance = 40.0f * b.crackle / kRate;
    for (size_t i = 0; i < s.frames(); ++i) {
        float t = Time(i);
        if (i % 16 == 0) {
            float cut = Sweep(b.openHz, b.closedHz, t, b.closeTau);
            lowL.Set(cut, 0.9f);
            lowR.Set(cut * 1.07f, 0.9f);
        }
        // The roar: a fast fall into a slower tail, a shared core and a wide edge.
        float env = 0.75f * Decay(t, b.tau) + 0.25f * Decay(t, b.tau * 3.0f);
        float c = common.White();
        float nl = topL.Process(lowL.Process(0.6f * c + 0.4f * left.White(), Svf::kLow), Svf::kLow);
        float nr =
            topR.Process(lowR.Process(0.6f * c + 0.4f * right.White(), Svf::kLow), Svf::kLow);
        boomPhase += b.boomHz * (1.0f + 1.5f * Decay(t, 0.04f)) / kRate;
        float boom =
            std::sin(kTwoPi * boomPhase) * Decay(t, b.boomTau) * std::min(1.0f, t / 0.002f + 0.3f);
        if (debris.Uniform() < crackChance * Decay(t, b.tau * 2.0f)) {
            crackEnv = (0.4f + 0.6f * debris.Uniform()) * Decay(t, b.tau * 2.5f);
            crackPan = debris.Uniform() * 1.6f - 0.8f;
        }
        float crack = crackTop.Process(crackBand.Process(debris.White(), Svf::kBand), Svf::kLow);
        crack *= crackEnv;
        crackEnv *= 0.9985f;
        const float low = 0.9f * boom + b.thump * Thump(t, thumpPhase);
        s.left[i] = 1.8f * nl * env + low;
        s.right[i] = 1.8f * nr * env + low;
        PanInto(s, i, 0.5f * crack, crackPan);
    }
    EndFade(s, b.seconds * 0.3f);
    return s;
}

// A power-down: a hollow tone that falls from 1100 Hz to near nothing over two seconds,
// slowing as it goes, its wobble slowing with it.
void AddPowerDown(Sound& s) {
    Oscillator square, saw;
    Svf low;
    float wobblePhase = 0.0f;
    for (size_t i = 0; i < s.frames(); ++i) {
        const float t = Time(i);
        const float hz = Sweep(1100.0f, 30.0f, t, 0.55f);
        wobblePhase += (2.0f + 0.01f * hz) / kRate;
        const float pitch = hz * (1.0f + 0.015f * std::sin(kTwoPi * wobblePhase));
        if (i % 16 == 0)
            low.Set(pitch * 3.0f, 1.2f);
        const float tone = square.Next(Wave::Square, pitch / kRate) +
                           0.5f * saw.Next(Wave::Saw, pitch * 1.5f / kRate);
        const float env = std::min(1.0f, t / 0.02f) * Decay(t, 0.9f);
        PanInto(s, i, 0.3f * low.Process(tone, Svf::kLow) * env, 0.0f);
    }
}

// Glass: shards ringing at high, unrelated pitches (each with an overtone 2.32 times its own),
// each for a few tens of milliseconds, most of them in the first tenth of a second, scattered
// across the stereo field, over a bright crack.
void AddShatter(Sound& s, uint32_t seed) {
    Noise rng(seed);
    Svf crackHigh;
    crackHigh.Set(4000.0f, 0.8f);
    for (size_t i = 0; i < s.frames() && Time(i) < 0.03f; ++i)
        PanInto(s, i, 0.5f * crackHigh.Process(rng.White(), Svf::kHigh) * Decay(Time(i), 0.008f),
                0.0f);
    constexpr int kShards = 70;
    for (int k = 0; k < kShards; ++k) {
        const float u = rng.Uniform();
        const size_t onset = Seconds(0.45 * u * u * u);
        const float hz = 2500.0f * std::exp2(1.5f * rng.Uniform());  // 2.5 to 7 kHz
        const float tau = 0.02f + 0.1f * rng.Uniform();
        const float level = 0.18f * (0.4f + 0.6f * rng.Uniform()) * Decay(Time(onset), 0.25f);
        const float pan = 1.6f * rng.Uniform() - 0.8f;
        const size_t length = Seconds(6.0 * tau);
        for (size_t j = 0; j < length && onset + j < s.frames(); ++j) {
            const float t = Time(j);
            const float ring = std::sin(kTwoPi * hz * t) + 0.4f * std::sin(kTwoPi * hz * 2.32f * t);
            PanInto(s, onset + j, level * ring * Decay(t, tau) * std::min(1.0f, t / 0.0005f), pan);
        }
    }
}

}  // namespace

Sound HitEffect() {  // a crunch: crushed noise over a short thump, bitten by saturation
    Sound s = Sound::Mono(Seconds(0.32));
    Noise noise(201);
    Svf band;
    band.Set(1600.0f, 0.9f);
    float held = 0.0f, phase = 0.0f;
    int hold = 0;
    for (size_t i = 0; i < s.frames(); ++i) {
        float t = Time(i);
        if (--hold <= 0) {  // sample-and-hold at an uneven, low rate: the crushed grain
            held = noise.White();
            hold = 3 + noise.Below(6);
        }
        float crunch = band.Process(held, Svf::kBand) * 2.5f * Decay(t, 0.05f);
        phase += Sweep(150.0f, 65.0f, t, 0.03f) / kRate;
        float thump = std::sin(kTwoPi * phase) * Decay(t, 0.06f);
        s.left[i] = SoftClip(2.5f * (crunch + 0.8f * thump));
    }
    EndFade(s, 0.1f);
    return s;
}

Sound Explosion1Effect() {
    return RenderBlast({1.8f, 0.35f, 4000, 180, 0.25f, 50, 0.25f, 0.8f, 211, 1.2f});
}
Sound Explosion2Effect() {
    return RenderBlast({1.1f, 0.2f, 5000, 260, 0.09f, 65, 0.15f, 0.5f, 221, 1.7f});
}
Sound Explosion3Effect() {
    return RenderBlast({0.6f, 0.09f, 6500, 350, 0.06f, 95, 0.07f, 0.3f, 231, 2.6f});
}

// The craft's own end, unlike any mine's: over a darker blast its power fails in a tone that
// falls away and slows, and its canopy shatters like glass.
Sound BlowupEffect() {
    Sound s = RenderBlast({2.6f, 0.4f, 2500, 120, 0.3f, 45, 0.35f, 0.6f, 241, 1.0f});
    s.Scale(0.55f);
    AddPowerDown(s);
    AddShatter(s, 242);
    EndFade(s, 0.6f);
    return s;
}

Sound SuperNovaExplosionEffect() {  // a deep, long rumble that rolls in slow waves
    Sound s = RenderBlast({3.0f, 0.9f, 1000, 70, 0.7f, 38, 0.9f, 0.25f, 251});
    Noise noise(252);
    Svf sub;
    sub.Set(90.0f, 0.8f);
    for (size_t i = 0; i < s.frames(); ++i) {
        float t = Time(i);
        float roll = 0.7f + 0.3f * std::sin(kTwoPi * 2.5f * t);
        float v = 3.0f * sub.Process(noise.White(), Svf::kLow) * roll * Decay(t, 1.2f);
        PanInto(s, i, v, 0.3f * std::sin(kTwoPi * 0.7f * t));
    }
    EndFade(s, 0.9f);
    return s;
}

}  // namespace soundgen
