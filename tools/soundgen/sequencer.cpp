#include "sequencer.h"

#include <cmath>

namespace soundgen {

namespace {

struct Bus {
    explicit Bus(size_t frames)
        : dry(Sound::Stereo(frames)),
          reverb(Sound::Stereo(frames)),
          delay(Sound::Stereo(frames)),
          chorus(frames, 0.0f) {}
    Sound dry, reverb, delay;
    std::vector<float> chorus;  // what the parts send to the chorus, in mono
};

struct Placement {
    float gainL, gainR, reverb, delay, chorus;
};

Placement Place(float pan, float level, float reverbSend, float delaySend, float chorus = 0.0f) {
    float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * kPi / 4.0f;
    return {level * std::cos(angle), level * std::sin(angle), reverbSend, delaySend,
            level * chorus};
}

// Mixes one rendered voice into the bus from `start`; in a loop, what runs past the end wraps
// round to the beginning.
void Mix(Bus& bus, const std::vector<float>& v, int start, const Placement& p, bool loop) {
    const int frames = static_cast<int>(bus.dry.frames());
    int idx = start % frames;
    for (size_t j = 0; j < v.size(); ++j, ++idx) {
        if (idx == frames) {
            if (!loop)
                return;
            idx = 0;
        }
        float l = v[j] * p.gainL, r = v[j] * p.gainR;
        bus.dry.left[idx] += l;
        bus.dry.right[idx] += r;
        if (p.reverb > 0.0f) {
            bus.reverb.left[idx] += l * p.reverb;
            bus.reverb.right[idx] += r * p.reverb;
        }
        if (p.delay > 0.0f) {
            bus.delay.left[idx] += l * p.delay;
            bus.delay.right[idx] += r * p.delay;
        }
        if (p.chorus > 0.0f)
            bus.chorus[idx] += v[j] * p.chorus;
    }
}

void MixNotes(const Arrangement& a, Bus& bus) {
    std::vector<Placement> placements;
    for (const Part& part : a.parts)
        placements.push_back(
            Place(part.pan, part.level, part.reverbSend, part.delaySend, part.chorus));
    for (const NoteEvent& n : a.notes) {
        const Part& part = a.parts[n.part];
        auto voice = RenderVoice(part.patch, n.midi,
                                 static_cast<float>(n.beats * a.SecondsPerBeat()), n.velocity);
        Mix(bus, voice, a.FrameAt(n.beat), placements[n.part], a.loop);
    }
}

bool IsHat(Drum d) {
    return d == Drum::ClosedHat || d == Drum::OpenHat || d == Drum::Shaker;
}

float DrumPan(const Arrangement& a, Drum d) {
    if (IsHat(d))
        return a.hatPan;
    switch (d) {
        case Drum::TomHigh:
            return -0.3f;
        case Drum::TomLow:
            return 0.3f;
        case Drum::Crash:
            return -0.2f;
        default:
            return 0.0f;
    }
}

void MixDrums(const Arrangement& a, Bus& bus) {
    if (a.drums.empty())
        return;
    DrumKit kit(a.kit);
    const float hatGain = DbToGain(a.hatDb);
    for (const DrumHit& h : a.drums) {
        const float level = a.drumLevel * h.velocity * (IsHat(h.drum) ? hatGain : 1.0f);
        Placement p = Place(DrumPan(a, h.drum), level, a.drumReverb, 0.0f);
        Mix(bus, kit.Sample(h.drum), a.FrameAt(h.beat), p, a.loop);
    }
}

// The chorus: two copies of what the parts send it, each a side, their delays swaying in
// opposite directions round 9 and 13 ms. In a loop the sway makes whole cycles, so it carries
// over the seam. The sway is worked out every 16 samples and drawn straight between.
class Chorus {
public:
    Chorus(size_t frames, bool loop) : lineL_(Seconds(0.02)), lineR_(Seconds(0.02)) {
        const double seconds = static_cast<double>(frames) / kRate;
        const double cycles =
            loop ? std::max(1.0, std::round(seconds * kSwayHz)) : seconds * kSwayHz;
        step_ = cycles / static_cast<double>(frames);
    }
    void Process(float in, size_t i, float* outL, float* outR) {
        if (i % kControlPeriod == 0) {
            from_ = SwayAt(i);
            slope_ = (SwayAt(i + kControlPeriod) - from_) / kControlPeriod;
        }
        const float sway = from_ + slope_ * static_cast<float>(i % kControlPeriod);
        lineL_.Write(in);
        lineR_.Write(in);
        *outL = lineL_.ReadAt(kRate * (0.009f + 0.002f * sway));
        *outR = lineR_.ReadAt(kRate * (0.013f - 0.002f * sway));
    }

private:
    static constexpr double kSwayHz = 0.3;
    static constexpr size_t kControlPeriod = 16;
    float SwayAt(size_t i) const {
        return static_cast<float>(std::sin(2.0 * M_PI * std::fmod(step_ * i, 1.0)));
    }
    DelayLine lineL_, lineR_;
    double step_;  // sway cycles a frame
    float from_ = 0.0f, slope_ = 0.0f;
};

// A fourth-order Butterworth high-pass at 30 Hz: nothing under the kick's and the bass's
// lowest notes rumbles on.
class Rumble {
public:
    Rumble() {
        stage1_.Set(kCutoffHz, 0.5412f);
        stage2_.Set(kCutoffHz, 1.3066f);
    }
    float Cut(float x) { return stage2_.Process(stage1_.Process(x, Svf::kHigh), Svf::kHigh); }

private:
    static constexpr float kCutoffHz = 30.0f;
    Svf stage1_, stage2_;
};

// Delay, reverb, chorus and the high-pass over the summed parts. A loop runs through twice and
// keeps the second pass: the echoes, the room and the chorus then carry over its seam.
Sound MixDown(const Arrangement& a, const Bus& bus) {
    const size_t frames = bus.dry.frames();
    Sound out = Sound::Stereo(frames);
    Reverb reverb(a.reverbSize, a.reverbDamping);
    DelayLine echoL(a.FrameAt(a.delayBeats)), echoR(a.FrameAt(a.delayBeats));
    Chorus chorus(frames, a.loop);
    Rumble rumbleL, rumbleR;
    const int passes = a.loop ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (size_t i = 0; i < frames; ++i) {
            float dl = echoL.Read(), dr = echoR.Read();
            // Ping-pong: each side's echo feeds the other.
            echoL.Write(bus.delay.left[i] + a.delayFeedback * dr);
            echoR.Write(bus.delay.right[i] + a.delayFeedback * dl);
            float rl, rr;
            reverb.Process(bus.reverb.left[i] + 0.2f * dl, bus.reverb.right[i] + 0.2f * dr, &rl,
                           &rr);
            float cl, cr;
            chorus.Process(bus.chorus[i], i, &cl, &cr);
            float l = bus.dry.left[i] + a.delayLevel * dl + a.reverbLevel * rl + cl;
            float r = bus.dry.right[i] + a.delayLevel * dr + a.reverbLevel * rr + cr;
            out.left[i] = rumbleL.Cut(l);
            out.right[i] = rumbleR.Cut(r);
        }
    }
    return out;
}

// A piece played once fades over the last part of its tail, so it ends in true silence.
void FadeOut(Sound& s, int frames) {
    int n = static_cast<int>(s.frames());
    frames = std::min(frames, n);
    for (int i = 0; i < frames; ++i) {
        // Counts back from the last frame, whose gain is 0. Squared, the gain halfway is 0.25,
        // about 12 dB down.
        float g = static_cast<float>(i) / frames;
        g *= g;
        s.left[n - 1 - i] *= g;
        s.right[n - 1 - i] *= g;
    }
}

}  // namespace

Sound Render(const Arrangement& a) {
    size_t frames = a.BodyFrames() + (a.loop ? 0 : Seconds(a.tailSeconds));
    Bus bus(frames);
    MixNotes(a, bus);
    MixDrums(a, bus);
    Sound out = MixDown(a, bus);
    if (!a.loop)
        FadeOut(out, Seconds(a.tailSeconds * 0.6));
    return out;
}

}  // namespace soundgen
