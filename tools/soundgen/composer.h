// The composer: turns a track's plan (key, tempo, chords, sections, groove) into the notes and
// drum hits of an arrangement. Melodies grow from two seeded two-bar motifs laid over the
// chords, so each track's tune is its own and comes back often enough to be remembered.
#pragma once

#include <cstdint>
#include <vector>

#include "sequencer.h"

namespace soundgen {

enum class Mode {
    Major,
    Minor,
    Dorian,
    Phrygian,
    Lydian,
    Mixolydian,
    HarmonicMinor,
    PhrygianDominant
};
enum class Groove { Sparse, Light, Heroic, Driving, Tense, Urgent, Fierce };
enum class BassLine { Held, Bounce, Eighths, Syncopated, Gallop, Sixteenths };

struct Section {
    int bars = 8;
    int progression = 0;  // which of the plan's chord progressions
    bool lead = true;
    int motif = 0;  // 0: the main tune; 1: the second theme
    int leadOctave = 0;
    bool vary = false;     // the tune as it comes back: ornamented, with another cadence
    bool counter = false;  // a counter-melody walking under the tune
    bool pad = true;
    bool bass = true;
    bool arp = false;
    int drums = 2;  // 0 none, 1 light, 2 full
    // The last bar builds into the next section: a snare roll swelling from nothing (for a
    // section without drums, the end of a breakdown).
    bool build = false;
};

enum PartIndex { kLead, kPad, kBass, kArp, kCounter, kPartCount };

// One note of a tune: where it starts and how long until the next (sixteenths of its bar), and
// its height in scale steps above the root of the bar's chord.
struct TuneNote {
    int start;
    int length;
    int offset;
};

struct TrackPlan {
    double bpm = 120.0;
    int tonic = 60;  // MIDI note of the key's tonic, near middle C
    Mode mode = Mode::Major;
    std::vector<std::vector<int>> progressions;  // scale degrees (0 = tonic), one chord a bar
    std::vector<Section> sections;
    Groove groove = Groove::Driving;
    BassLine bassLine = BassLine::Eighths;
    uint32_t seed = 1;
    int leadCentre = 74;  // MIDI note the tune moves around
    int padCentre = 62;
    int counterCentre = 64;  // and the counter-melody
    int bassCentre = 40;
    int melodyGrid = 2;           // in sixteenths: 2 moves in eighths, 1 in sixteenths
    float melodyDensity = 0.55f;  // chance of a note on each grid step
    int arpStep = 2;              // sixteenths between arpeggio notes
    double swing = 0.0;           // 0 straight; 0.33 puts the off-beat eighths a third late
    bool sevenths = false;
    // A hand-written main tune, its two bars; when given it takes the place of the seeded one.
    std::vector<TuneNote> tune[2];
    Part parts[kPartCount];
    Arrangement bus;  // tempo, kit, reverb and levels; its notes are filled in
};

Arrangement Compose(const TrackPlan& plan);

// Scale arithmetic shared with the hand-written pieces: index 0 is the tonic, 7 the tonic an
// octave up.
int ScaleNote(int tonic, Mode mode, int index);

}  // namespace soundgen
