// The building blocks of every sound: oscillators, noise, envelopes, filters, delay, reverb.
// Everything runs at one fixed rate and is kept small enough to inline into the voice loops.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace soundgen {

inline constexpr int kRate = 44100;
inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kTwoPi = 2.0f * kPi;

inline float MidiToHz(float midi) {
    return 440.0f * std::exp2((midi - 69.0f) / 12.0f);
}
inline int Seconds(double s) {
    return static_cast<int>(std::lround(s * kRate));
}
inline float DbToGain(float db) {
    return std::pow(10.0f, db / 20.0f);
}
inline float GainToDb(float g) {
    return 20.0f * std::log10(std::max(g, 1e-9f));
}

// A small xorshift generator: fast, seedable, and the same on every machine.
class Noise {
public:
    explicit Noise(uint32_t seed = 0x9E3779B9u) : state_(seed ? seed : 1u) {}
    uint32_t NextBits() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    float White() {
        return static_cast<float>(static_cast<int32_t>(NextBits())) * (1.0f / 2147483648.0f);
    }
    float Uniform() { return static_cast<float>(NextBits() >> 8) * (1.0f / 16777216.0f); }
    int Below(int n) { return static_cast<int>(NextBits() % static_cast<uint32_t>(n)); }

private:
    uint32_t state_;
};

enum class Wave { Sine, Triangle, Saw, Square, Pulse };

// The polynomial band-limited step: subtracting it at each jump of a naive saw or square takes
// away most of the aliasing at a fraction of the cost of a wavetable.
inline float PolyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

class Oscillator {
public:
    explicit Oscillator(float phase = 0.0f) : phase_(phase) {}
    // dt is the frequency in cycles per sample.
    float Next(Wave wave, float dt, float width = 0.5f) {
        float v = 0.0f;
        switch (wave) {
            case Wave::Sine:
                v = std::sin(kTwoPi * phase_);
                break;
            case Wave::Triangle:
                v = 4.0f * std::fabs(phase_ - 0.5f) - 1.0f;
                break;
            case Wave::Saw:
                v = 2.0f * phase_ - 1.0f - PolyBlep(phase_, dt);
                break;
            case Wave::Square:
            case Wave::Pulse: {
                float w = wave == Wave::Square ? 0.5f : width;
                v = phase_ < w ? 1.0f : -1.0f;
                v += PolyBlep(phase_, dt);
                float t2 = phase_ - w;
                if (t2 < 0.0f)
                    t2 += 1.0f;
                v -= PolyBlep(t2, dt);
                break;
            }
        }
        phase_ += dt;
        if (phase_ >= 1.0f)
            phase_ -= std::floor(phase_);
        return v;
    }

private:
    float phase_;
};

// The state-variable filter in its trapezoidal form: stable under fast cutoff sweeps, with
// low, band and high outputs from one state.
class Svf {
public:
    enum Mode { kLow, kBand, kHigh };
    void Set(float cutoffHz, float q) {
        cutoffHz = std::clamp(cutoffHz, 10.0f, 0.45f * kRate);
        float g = std::tan(kPi * cutoffHz / kRate);
        k_ = 1.0f / std::max(q, 0.3f);
        a1_ = 1.0f / (1.0f + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }
    float Process(float x, Mode mode) {
        float v3 = x - ic2_;
        float v1 = a1_ * ic1_ + a2_ * v3;
        float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0f * v1 - ic1_;
        ic2_ = 2.0f * v2 - ic2_;
        if (mode == kLow)
            return v2;
        if (mode == kBand)
            return v1;
        return x - k_ * v1 - v2;
    }

private:
    float k_ = 1.0f, a1_ = 0.0f, a2_ = 0.0f, a3_ = 0.0f;
    float ic1_ = 0.0f, ic2_ = 0.0f;
};

class OnePole {
public:
    void SetLowpass(float cutoffHz) { a_ = 1.0f - std::exp(-kTwoPi * cutoffHz / kRate); }
    float Low(float x) { return z_ += a_ * (x - z_); }
    float High(float x) { return x - Low(x); }

private:
    float a_ = 1.0f, z_ = 0.0f;
};

// Attack is linear; decay and release fall exponentially, each reaching about -60 dB of its
// span in the time given.
struct Adsr {
    float attack = 0.005f, decay = 0.2f, sustain = 0.7f, release = 0.2f;
};

class Envelope {
public:
    Envelope(const Adsr& a, int gateSamples)
        : gate_(gateSamples),
          attackStep_(1.0f / std::max(1.0f, a.attack * kRate)),
          decayCoef_(std::exp(-6.9f / std::max(1.0f, a.decay * kRate))),
          releaseCoef_(std::exp(-6.9f / std::max(1.0f, a.release * kRate))),
          sustain_(a.sustain) {}
    float Next() {
        if (n_++ >= gate_) {
            level_ *= releaseCoef_;
        } else if (attacking_) {
            level_ += attackStep_;
            if (level_ >= 1.0f) {
                level_ = 1.0f;
                attacking_ = false;
            }
        } else {
            level_ = sustain_ + (level_ - sustain_) * decayCoef_;
        }
        return level_;
    }

private:
    int gate_;
    int n_ = 0;
    float attackStep_, decayCoef_, releaseCoef_, sustain_;
    float level_ = 0.0f;
    bool attacking_ = true;
};

// A circular delay line of fixed length.
class DelayLine {
public:
    explicit DelayLine(int length) : buf_(std::max(length, 1), 0.0f) {}
    float Read() const { return buf_[pos_]; }
    // What was written `delay` samples ago (1 to the line's length), between samples by a
    // straight line: a delay that sways for a chorus.
    float ReadAt(float delay) const {
        const int n = static_cast<int>(buf_.size());
        float at = static_cast<float>(pos_) - std::clamp(delay, 1.0f, static_cast<float>(n));
        if (at < 0.0f)
            at += static_cast<float>(n);
        const int i = static_cast<int>(at);
        const float frac = at - static_cast<float>(i);
        return buf_[i % n] + frac * (buf_[(i + 1) % n] - buf_[i % n]);
    }
    void Write(float x) {
        buf_[pos_] = x;
        if (++pos_ == static_cast<int>(buf_.size()))
            pos_ = 0;
    }

private:
    std::vector<float> buf_;
    int pos_ = 0;
};

// A small room of four damped combs and two allpasses a channel; the right channel's lines are
// a little longer so the tail spreads across the stereo field.
class Reverb {
public:
    Reverb(float size, float damping, int stereoSpread = 23);
    void Process(float inL, float inR, float* outL, float* outR);

private:
    struct Comb {
        DelayLine line;
        float store = 0.0f;
    };
    float Channel(std::vector<Comb>& combs, std::vector<DelayLine>& passes, float in);
    std::vector<Comb> combsL_, combsR_;
    std::vector<DelayLine> passL_, passR_;
    float feedback_, damping_;
};

inline float SoftClip(float x) {
    return x / (1.0f + std::fabs(x));
}

}  // namespace soundgen
