// The sequencer: notes and drum hits placed on a beat grid, rendered through the parts' patches
// and a shared bus of delay and reverb.
#pragma once

#include <vector>

#include "instruments.h"
#include "sound.h"

namespace soundgen {

struct Part {
    Patch patch;
    float pan = 0.0f;  // -1 left .. 1 right
    float level = 1.0f;
    float reverbSend = 0.2f;
    float delaySend = 0.0f;
    // How far a stereo chorus widens the part (0 not at all, 1 a copy as loud as the part on
    // each side): two copies some 10 ms late, swaying apart, one a side.
    float chorus = 0.0f;
};

struct NoteEvent {
    double beat;   // onset, from the start of the piece
    double beats;  // held for
    float midi;
    float velocity;
    int part;
};

struct DrumHit {
    double beat;
    Drum drum;
    float velocity;
};

struct Arrangement {
    double bpm = 120.0;
    int beatsPerBar = 4;
    int bars = 16;
    // A loop's notes that ring past its end sound again at its start, and the bus runs twice
    // round it, so the file's end joins its start as if it had been playing all along.
    bool loop = true;
    double tailSeconds = 2.0;  // for a piece played once: room for the last notes to ring out
    std::vector<Part> parts;
    std::vector<NoteEvent> notes;
    std::vector<DrumHit> drums;
    KitTuning kit;
    float drumLevel = 0.8f;
    float drumReverb = 0.08f;
    // The hats and the shaker: to one side (opposite the arpeggio) and under the rest of the kit.
    float hatPan = 0.4f;
    float hatDb = -5.0f;
    float reverbSize = 0.6f, reverbDamping = 0.4f, reverbLevel = 0.35f;
    double delayBeats = 0.75;
    float delayFeedback = 0.35f, delayLevel = 0.5f;

    double SecondsPerBeat() const { return 60.0 / bpm; }
    int BodyFrames() const { return Seconds(bars * beatsPerBar * SecondsPerBeat()); }
    int FrameAt(double beat) const { return Seconds(beat * SecondsPerBeat()); }
};

Sound Render(const Arrangement& a);

}  // namespace soundgen
