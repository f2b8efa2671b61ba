/*
 * Turns an arrangement into one stereo sound. Notes and drum hits are first added into a bus of
 * three equally long buffers: the dry signal and what is sent to the reverb and the delay. Only
 * when both are in does the mixdown run the sends through the effects and add them to the dry
 * signal. A loop is exactly as long as its bars, while a piece played once gets a tail and a fade.
 * Nothing here limits the level, so the result may pass full scale and is left to the caller to
 * scale.
 */
#include "sequencer.h"

#include <cmath>

namespace soundgen {

namespace {

struct Bus {
    explicit Bus(size_t frames)
        : dry(Sound::Stereo(frames)), reverb(Sound::Stereo(frames)), delay(Sound::Stereo(frames)) {}
    Sound dry, reverb, delay;
};

// The gains already hold pan and level, and the sends multiply the panned signal, so turning a
// part down turns its reverb and echoes down too.
struct Placement {
    float gainL, gainR, reverb, delay;
};

Placement Place(float pan, float level, float reverbSend, float delaySend) {
    // Equal-power panning: the squares of the two gains add up to level squared at any pan. Centre
    // gives 0.707 on both sides, and -1 gives 1 and 0.
    float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * kPi / 4.0f;
    return {level * std::cos(angle), level * std::sin(angle), reverbSend, delaySend};
}

// Mixes one rendered voice into the bus from `start`; in a loop, what runs past the end wraps
// round to the beginning.
void Mix(Bus& bus, const std::vector<float>& v, int start, const Placement& p, bool loop) {
    const int frames = static_cast<int>(bus.dry.frames());
    int idx = start % frames;
    for (size_t j = 0; j < v.size(); ++j, ++idx) {
        // Tested before the write, so the index stays in range. With 1000 frames, a voice of 250
        // starting at 900 fills 900 to 999; a loop puts the other 150 at 0 to 149, a piece played
        // once drops them.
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
    }
}

void MixNotes(const Arrangement& a, Bus& bus) {
    std::vector<Placement> placements;
    for (const Part& part : a.parts)
        placements.push_back(Place(part.pan, part.level, part.reverbSend, part.delaySend));
    for (const NoteEvent& n : a.notes) {
        const Part& part = a.parts[n.part];
        auto voice = RenderVoice(part.patch, n.midi,
                                 static_cast<float>(n.beats * a.SecondsPerBeat()), n.velocity);
        // Each onset is worked out from the start of the piece, not from the note before, so
        // rounding to frames does not build up.
        Mix(bus, voice, a.FrameAt(n.beat), placements[n.part], a.loop);
    }
}

float DrumPan(Drum d) {
    switch (d) {
        case Drum::ClosedHat:
        case Drum::OpenHat:
        case Drum::Shaker:
            return 0.25f;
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
    for (const DrumHit& h : a.drums) {
        // Velocity is part of the level and so scales the hit's reverb as well; the delay send is
        // 0, so drums do not echo.
        Placement p = Place(DrumPan(h.drum), a.drumLevel * h.velocity, a.drumReverb, 0.0f);
        Mix(bus, kit.Sample(h.drum), a.FrameAt(h.beat), p, a.loop);
    }
}

// Delay, reverb and a DC blocker over the summed parts. A loop runs through
// twice and keeps the second pass: the echoes and the room then carry over its seam.
Sound MixDown(const Arrangement& a, const Bus& bus) {
    const size_t frames = bus.dry.frames();
    Sound out = Sound::Stereo(frames);
    Reverb reverb(a.reverbSize, a.reverbDamping);
    DelayLine echoL(a.FrameAt(a.delayBeats)), echoR(a.FrameAt(a.delayBeats));
    OnePole dcL, dcR;
    dcL.SetLowpass(18.0f);
    dcR.SetLowpass(18.0f);
    // The echo, reverb and filter states live outside the passes, so the second starts with what
    // the first left ringing.
    const int passes = a.loop ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (size_t i = 0; i < frames; ++i) {
            // Both echoes are read before either line is written, since each write needs the other
            // side's echo. At feedback 0.35 a sound sent only left returns left at 1, right at
            // 0.35, left at 0.12.
            float dl = echoL.Read(), dr = echoR.Read();
            // Ping-pong: each side's echo feeds the other.
            echoL.Write(bus.delay.left[i] + a.delayFeedback * dr);
            echoR.Write(bus.delay.right[i] + a.delayFeedback * dl);
            float rl, rr;
            // Echoes also feed the room, by a fixed share that delayLevel does not change.
            reverb.Process(bus.reverb.left[i] + 0.2f * dl, bus.reverb.right[i] + 0.2f * dr, &rl,
                           &rr);
            float l = bus.dry.left[i] + a.delayLevel * dl + a.reverbLevel * rl;
            float r = bus.dry.right[i] + a.delayLevel * dr + a.reverbLevel * rr;
            l = dcL.High(l);
            r = dcR.High(r);
            out.left[i] = l;
            out.right[i] = r;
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
