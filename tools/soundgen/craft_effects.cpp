// The craft's and the obstacles' effects that are not blasts: the shield, the belts, the gear,
// the black hole, the ground, the booster and the turrets' photons.
#include "effect_tools.h"
#include "pieces.h"

namespace soundgen {

using namespace fx;

Sound ActivateShieldEffect() {  // a rising hum, shimmering faster as it charges
    Sound s = Sound::Stereo(Seconds(0.9));
    Oscillator a, b(0.3f), sub;
    Svf lowL, lowR;
    for (size_t i = 0; i < s.frames(); ++i) {
        float t = Time(i);
        float hz = 90.0f * std::exp2(std::min(t, 0.7f) / 0.7f);  // an octave up over 0.7 s
        if (i % 16 == 0) {
            float cut = 300.0f * std::exp2(3.3f * std::min(t, 0.7f) / 0.7f);
            lowL.Set(cut, 2.0f);
            lowR.Set(cut * 1.05f, 2.0f);
        }
        float trem = 0.75f + 0.25f * std::sin(kTwoPi * (8.0f + 14.0f * t) * t);
        float env = (0.45f + 0.55f * std::min(1.0f, t / 0.6f)) * trem;
        float x = a.Next(Wave::Saw, hz / kRate), y = b.Next(Wave::Saw, hz * 1.006f / kRate);
        float low = 0.5f * sub.Next(Wave::Sine, hz * 0.5f / kRate);
        s.left[i] = (lowL.Process(x, Svf::kLow) + low) * env;
        s.right[i] = (lowR.Process(y, Svf::kLow) + low) * env;
    }
    EndFade(s, 0.25f);
    return s;
}

Sound ShieldUpHitEffect() {  // a shimmering ping: inharmonic partials, each side a little apart
    Sound s = Sound::Stereo(Seconds(0.9));
    const float partials[] = {1250.0f, 1870.0f, 2690.0f, 3480.0f, 4930.0f};
    const float taus[] = {0.35f, 0.28f, 0.2f, 0.15f, 0.09f};
    Noise noise(301);
    for (size_t i = 0; i < s.frames(); ++i) {
        float t = Time(i);
        float l = 0.0f, r = 0.0f;
        for (int k = 0; k < 5; ++k) {
            float env = Decay(t, taus[k]) / (1.0f + k * 0.4f);
            l += std::sin(kTwoPi * partials[k] * t) * env;
            r += std::sin(kTwoPi * (partials[k] + 4.0f + 2.0f * k) * t) * env;
        }
        float shimmer = 0.7f + 0.3f * std::sin(kTwoPi * 17.0f * t);
        float strike = 0.5f * noise.White() * Decay(t, 0.004f);
        s.left[i] = l * shimmer * 0.5f + strike;
        s.right[i] = r * (1.7f - shimmer) * 0.5f + strike;
    }
    EndFade(s, 0.25f);
    return s;
}

Sound RadiationBeltSurgeEffect() {  // an electric crackle over a mains-like buzz
    Sound s = Sound::Stereo(Seconds(0.85));
    Noise noise(311);
    Oscillator buzz, buzz2;
    Svf high, band;
    high.Set(2500.0f, 0.7f);
    band.Set(900.0f, 3.0f);
    float spark = 0.0f, sparkPan = 0.0f, gate = 1.0f;
    int gateLeft = 0;
    for (size_t i = 0; i < s.frames(); ++i) {
        float t = Time(i);
        float env = Decay(t, 0.3f);
        if (--gateLeft <= 0) {  // the arc holds or breaks for a few milliseconds at a time
            gate = noise.Uniform() < 0.6f ? 1.0f : 0.25f;
            gateLeft = Seconds(0.004) + noise.Below(Seconds(0.025));
        }
        float hum = band.Process(
            buzz.Next(Wave::Square, 100.0f / kRate) + buzz2.Next(Wave::Saw, 151.0f / kRate),
            Svf::kBand);
        // Sparks fire at random over the breaking hum.
        if (noise.Uniform() < 90.0f / kRate) {
            spark = 0.6f + 0.4f * noise.Uniform();
            sparkPan = noise.Uniform() * 1.8f - 0.9f;
        }
        float crack = high.Process(noise.White(), Svf::kHigh) * spark;
        spark *= 0.997f;
        float v = (1.3f * hum * gate + 0.3f * noise.White() * Decay(t, 0.02f)) * env;
        PanInto(s, i, v, 0.0f);
        PanInto(s, i, 1.2f * crack * (0.3f + env), sparkPan);
    }
    EndFade(s, 0.2f);
    return s;
}

Sound OpenLandingGearEffect() {  // a servo's whirr, then the legs lock with a mechanical clunk
    Sound s = Sound::Mono(Seconds(0.6));
    Oscillator servo;
    Svf band;
    band.Set(700.0f, 2.5f);
    Noise noise(321);
    const float lockAt = 0.3f;
    for (size_t i = 0; i < s.frames(); ++i) {
        float t = Time(i);
        float v = 0.0f;
        if (t < lockAt + 0.02f) {
            float hz = 170.0f + 110.0f * t / lockAt;
            float whirr = band.Process(servo.Next(Wave::Saw, hz / kRate), Svf::kBand);
            v += 1.2f * whirr * (0.7f + 0.3f * std::sin(kTwoPi * 31.0f * t)) *
                 std::min(1.0f, (lockAt + 0.02f - t) / 0.02f);
        }
        if (t >= lockAt) {
            float u = t - lockAt;
            v += 1.1f * std::sin(kTwoPi * Sweep(160.0f, 85.0f, u, 0.02f) * u) * Decay(u, 0.06f);
            v += 0.5f * (std::sin(kTwoPi * 1130.0f * u) + std::sin(kTwoPi * 2710.0f * u)) *
                 Decay(u, 0.025f);
            v += 0.6f * noise.White() * Decay(u, 0.004f);
        }
        s.left[i] = v;
    }
    EndFade(s, 0.12f);
    return s;
}

Sound BlackHoleSuctionEffect() {  // a rising, swirling whine drawn round the listener
    Sound s = Sound::Stereo(Seconds(2.2));
    Noise noise(331);
    Svf wind;
    float phase = 0.0f, phase2 = 0.0f;
    for (size_t i = 0; i < s.frames(); ++i) {
        float t = Time(i);
        float rise = std::min(t / 1.9f, 1.0f);
        float wobble = std::sin(kTwoPi * (4.0f + 6.0f * rise) * t) * 0.4f;  // semitones
        float hz = 160.0f * std::exp2(3.2f * rise + wobble / 12.0f);
        phase += hz / kRate;
        phase2 += hz * 1.5f / kRate;
        if (i % 16 == 0)
            wind.Set(hz * 2.0f, 3.0f);
        float tone = std::sin(kTwoPi * phase) + 0.3f * std::sin(kTwoPi * phase2) +
                     0.15f * (4.0f * std::fabs(phase - std::floor(phase) - 0.5f) - 1.0f);
        float v =
            (0.5f * tone + 1.2f * wind.Process(noise.White(), Svf::kBand)) * (0.45f + 0.55f * rise);
        PanInto(s, i, v, 0.8f * std::sin(kTwoPi * (0.8f + 2.5f * rise) * t));
    }
    EndFade(s, 0.3f);
    return s;
}

Sound BounceOnPlanetEffect() {  // a dull thud on rock (the game retunes it by the impact)
    Sound s = Sound::Mono(Seconds(0.35));
    Noise noise(341);
    OnePole low;
    low.SetLowpass(700.0f);
    float phase = 0.0f;
    for (size_t i = 0; i < s.frames(); ++i) {
        float t = Time(i);
        phase += Sweep(120.0f, 55.0f, t, 0.04f) / kRate;
        float body = std::sin(kTwoPi * phase) * Decay(t, 0.09f);
        float grit = low.Low(noise.White()) * Decay(t, 0.025f);
        s.left[i] = SoftClip(1.5f * body + 1.8f * grit);
    }
    EndFade(s, 0.12f);
    return s;
}

// The booster: a rumble, a softer roar above it and a faint turbine whine, nothing over the
// 3.5 kHz where its low-pass closes, pulsing a little. It runs under the music for seconds at a
// time, so its peaks stand well over its average. Made periodic: the noise is one loop long and
// the filters run round it twice, the second pass kept, so the last sample leads into the
// first; its pulse, the whine and the whine's wobble make whole cycles in the loop.
Sound BoosterEffect() {
    const size_t n = Seconds(1.0);
    Sound s = Sound::Stereo(n);
    Noise noise(351);
    std::vector<float> srcL(n), srcR(n);
    for (size_t i = 0; i < n; ++i) {
        float c = noise.White();
        srcL[i] = 0.7f * c + 0.3f * noise.White();
        srcR[i] = 0.7f * c + 0.3f * noise.White();
    }
    Svf rumbleL, rumbleR, roarL, roarR, topL, topR;
    rumbleL.Set(180.0f, 0.9f);
    rumbleR.Set(190.0f, 0.9f);
    roarL.Set(900.0f, 0.7f);
    roarR.Set(960.0f, 0.7f);
    topL.Set(3500.0f, 0.707f);
    topR.Set(3500.0f, 0.707f);
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < n; ++i) {
            const float t = Time(i);
            const float pulse = 0.6f + 0.4f * std::sin(kTwoPi * 24.0f * t);
            const float whine =
                0.035f * std::sin(kTwoPi * (1380.0f * t + 1.2f * std::sin(kTwoPi * 6.0f * t)));
            const float l = 3.0f * rumbleL.Process(srcL[i], Svf::kLow) +
                            0.8f * roarL.Process(srcL[i], Svf::kBand);
            const float r = 3.0f * rumbleR.Process(srcR[i], Svf::kLow) +
                            0.8f * roarR.Process(srcR[i], Svf::kBand);
            s.left[i] = topL.Process(l * pulse + whine, Svf::kLow);
            s.right[i] = topR.Process(r * pulse + whine, Svf::kLow);
        }
    }
    return s;
}

Sound PhotonShootEffect() {  // a zap: a bright square diving in pitch
    Sound s = Sound::Mono(Seconds(0.25));
    Oscillator osc;
    Svf low;
    for (size_t i = 0; i < s.frames(); ++i) {
        float t = Time(i);
        float hz = Sweep(1900.0f, 180.0f, t, 0.05f);
        if (i % 16 == 0)
            low.Set(hz * 4.0f, 1.5f);
        float v = low.Process(osc.Next(Wave::Square, hz / kRate, 0.5f), Svf::kLow);
        s.left[i] = 0.9f * v * Decay(t, 0.08f);
    }
    EndFade(s, 0.08f);
    return s;
}

Sound PhotonHitEffect() {  // a sizzle: a pitched hiss that spits and sinks as it burns out
    Sound s = Sound::Mono(Seconds(0.22));
    Noise noise(361);
    Svf band;
    float phase = 0.0f, spit = 1.0f;
    int spitLeft = 0;
    for (size_t i = 0; i < s.frames(); ++i) {
        const float t = Time(i);
        if (--spitLeft <= 0) {  // the sizzle spits in bursts of a few milliseconds
            spit = noise.Uniform() < 0.6f ? 1.0f : 0.35f;
            spitLeft = Seconds(0.002) + noise.Below(Seconds(0.01));
        }
        const float pitch = Sweep(4200.0f, 2600.0f, t, 0.08f);
        if (i % 16 == 0)
            band.Set(pitch, 5.0f);
        const float hiss = band.Process(noise.White(), Svf::kBand) * spit;
        phase += pitch * (1.0f + 0.03f * noise.White()) / kRate;  // the tone frays
        const float tone = std::sin(kTwoPi * phase);
        const float env = std::min(1.0f, t / 0.002f) * Decay(t, 0.06f);
        s.left[i] = (2.2f * hiss + 0.3f * tone) * env;
    }
    EndFade(s, 0.08f);
    return s;
}

}  // namespace soundgen
