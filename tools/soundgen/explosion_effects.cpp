// Everything that bursts: the hit's crunch, three sizes of explosion, the craft's own blow-up
// and the supernova's long rumble. All come from one blast model: a roar of noise whose filter
// closes as it dies, a low boom falling in pitch, and crackling debris.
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
};

Sound RenderBlast(const Blast& b) {
    Sound s = Sound::Stereo(Seconds(b.seconds));
    Noise common(b.seed), left(b.seed + 1), right(b.seed + 2), debris(b.seed + 3);
    Svf lowL, lowR, crackBand;
    crackBand.Set(3500.0f, 1.2f);
    float boomPhase = 0.0f;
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
        float nl = lowL.Process(0.6f * c + 0.4f * left.White(), Svf::kLow);
        float nr = lowR.Process(0.6f * c + 0.4f * right.White(), Svf::kLow);
        boomPhase += b.boomHz * (1.0f + 1.5f * Decay(t, 0.04f)) / kRate;
        float boom =
            std::sin(kTwoPi * boomPhase) * Decay(t, b.boomTau) * std::min(1.0f, t / 0.002f + 0.3f);
        if (debris.Uniform() < crackChance * Decay(t, b.tau * 2.0f)) {
            crackEnv = (0.4f + 0.6f * debris.Uniform()) * Decay(t, b.tau * 2.5f);
            crackPan = debris.Uniform() * 1.6f - 0.8f;
        }
        float crack = crackBand.Process(debris.White(), Svf::kBand) * crackEnv;
        crackEnv *= 0.9985f;
        s.left[i] = 1.8f * nl * env + 0.9f * boom;
        s.right[i] = 1.8f * nr * env + 0.9f * boom;
        PanInto(s, i, 0.5f * crack, crackPan);
    }
    EndFade(s, b.seconds * 0.3f);
    return s;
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
    return RenderBlast({1.8f, 0.35f, 4000, 180, 0.35f, 50, 0.25f, 0.8f, 211});
}
Sound Explosion2Effect() {
    return RenderBlast({1.1f, 0.2f, 5000, 260, 0.22f, 65, 0.15f, 0.5f, 221});
}
Sound Explosion3Effect() {
    return RenderBlast({0.6f, 0.09f, 6500, 420, 0.12f, 95, 0.07f, 0.3f, 231});
}

Sound BlowupEffect() {  // the craft's own: a big blast with its hull's note tearing downward
    Sound s = RenderBlast({2.4f, 0.45f, 5000, 150, 0.45f, 55, 0.3f, 1.2f, 241});
    Oscillator tear;
    Svf low;
    for (size_t i = 0; i < s.frames(); ++i) {
        float t = Time(i);
        if (i % 16 == 0)
            low.Set(Sweep(3000.0f, 300.0f, t, 0.5f), 1.5f);
        float v =
            low.Process(tear.Next(Wave::Saw, Sweep(620.0f, 45.0f, t, 0.55f) / kRate), Svf::kLow);
        v *= 0.35f * Decay(t, 0.6f) * std::min(1.0f, t / 0.01f + 0.2f);
        PanInto(s, i, v, 0.0f);
    }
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
