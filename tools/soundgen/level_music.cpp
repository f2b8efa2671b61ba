// The nine level tracks, one pair a planet, growing faster and harder with each: 7 and 8 light
// and curious, 1 and 2 driving, 3 and 4 tense and minor, 5 and 6 urgent, 9 fierce.
#include "level_music.h"

#include <algorithm>

#include "patches.h"
#include "pieces.h"

namespace soundgen {

namespace {

constexpr float kPadChorus = 0.8f;
constexpr float kLeadChorus = 0.3f;
// The bass is driven into saturation: its overtones carry it on small speakers that cannot
// sound its fundamental.
constexpr float kBassDrive = 1.0f;

enum class Form {
    GrooveFirst,  // groove in, tune, second theme, breakdown, the tune varied up high, turnaround
    TuneFirst,    // straight into the tune, second theme, breakdown, the tune varied up high
};

// Either form has a breakdown at its middle (the drums and the bass out, the pads and the
// arpeggio over the third progression, a snare roll building back in) and ends on a turnaround
// that leads back to its top. The tune comes back after the breakdown varied, an octave up and
// with a counter-melody under it; a long form brings the second theme back the same way.
std::vector<Section> LevelForm(Form shape, bool longForm) {
    const Section breakdown{.bars = 8,
                            .progression = 2,
                            .lead = false,
                            .bass = false,
                            .arp = true,
                            .drums = 0,
                            .build = true};
    std::vector<Section> form;
    if (shape == Form::GrooveFirst) {
        form = {
            {.bars = 4, .lead = false, .pad = true, .bass = true, .arp = true, .drums = 1},
            {.bars = 8, .progression = 0},
            {.bars = 8, .progression = 1, .motif = 1, .arp = true},
            breakdown,
            {.bars = 8,
             .progression = 0,
             .leadOctave = 1,
             .vary = true,
             .counter = true,
             .arp = true},
        };
    } else {
        form = {
            {.bars = 8, .progression = 0, .arp = true},
            {.bars = 8, .progression = 1, .motif = 1, .pad = false, .arp = true},
            breakdown,
            {.bars = 8, .progression = 0, .leadOctave = 1, .vary = true, .counter = true},
        };
    }
    if (longForm)
        form.push_back({.bars = 8,
                        .progression = 1,
                        .motif = 1,
                        .vary = true,
                        .counter = true,
                        .pad = false,
                        .arp = true});
    form.push_back({.bars = 4, .progression = 1, .lead = false, .counter = true, .arp = true});
    return form;
}

TrackPlan LevelPlan(int track, int tonic, Mode mode, uint32_t seed, Form shape, bool longForm) {
    const double bpm = kLevelTrackBpm[track];
    TrackPlan p;
    p.bpm = bpm;
    p.tonic = tonic;
    p.mode = mode;
    p.seed = seed;
    p.sections = LevelForm(shape, longForm);
    p.bus.bpm = bpm;
    p.bus.kit.seed = seed;
    // The tune in the middle, the counter-melody and the arpeggio to the left (the hats go
    // right), the pads spread wide by the chorus.
    p.parts[kLead] = {patches::Pluck(), 0.1f, 0.8f, 0.25f, 0.25f, kLeadChorus};
    p.parts[kPad] = {patches::WarmPad(), 0.0f, 0.6f, 0.5f, 0.0f, kPadChorus};
    p.parts[kBass] = {patches::SawBass(), 0.0f, 0.8f, 0.05f, 0.0f};
    p.parts[kArp] = {patches::PluckArp(), -0.4f, 0.6f, 0.3f, 0.3f};
    p.parts[kCounter] = {patches::Reed(), -0.3f, 0.5f, 0.3f, 0.15f};
    return p;
}

TrackPlan Plan7() {  // G mixolydian, light and curious
    TrackPlan p = LevelPlan(7, 55, Mode::Mixolydian, 7, Form::GrooveFirst, false);
    p.progressions = {{0, 6, 3, 0}, {3, 6, 1, 4}, {5, 3, 0, 6}};
    p.groove = Groove::Light;
    p.bassLine = BassLine::Bounce;
    p.leadCentre = 76;
    p.melodyDensity = 0.5f;
    p.parts[kLead].patch = patches::Bell();
    p.parts[kLead].level = 1.0f;
    p.parts[kPad].level = 0.45f;
    p.parts[kCounter].level = 0.8f;
    p.parts[kArp].patch = patches::PluckArp();
    p.parts[kBass].patch = patches::SubBass();
    p.parts[kPad].patch = patches::GlassPad();
    p.arpStep = 4;
    p.swing = 0.3;
    p.bus.kit.kickHz = 55.0f;
    p.bus.drumLevel = 0.65f;
    return p;
}

TrackPlan Plan8() {  // E flat major, light, a little busier
    TrackPlan p = LevelPlan(8, 63, Mode::Major, 8, Form::TuneFirst, false);
    p.progressions = {{0, 5, 3, 4}, {1, 4, 2, 5}, {3, 2, 5, 4}};
    p.groove = Groove::Light;
    p.bassLine = BassLine::Bounce;
    p.leadCentre = 75;
    p.melodyDensity = 0.6f;
    p.swing = 0.2;
    p.parts[kLead].patch = patches::SquareLead();
    p.parts[kLead].patch.cutoff = 1800.0f;
    p.parts[kArp].patch = patches::BellArp();
    p.parts[kArp].level = 0.5f;
    p.parts[kPad].patch = patches::GlassPad();
    p.parts[kPad].level = 0.45f;
    p.bus.kit.kickHz = 52.0f;
    p.bus.kit.hatBright = 1.15f;
    p.bus.drumLevel = 0.7f;
    return p;
}

TrackPlan Plan1() {  // E dorian, driving
    TrackPlan p = LevelPlan(1, 52, Mode::Dorian, 101, Form::GrooveFirst, false);
    p.progressions = {{0, 3, 0, 6}, {2, 3, 6, 0}, {2, 6, 3, 4}};
    p.groove = Groove::Driving;
    p.bassLine = BassLine::Eighths;
    p.leadCentre = 72;
    p.melodyDensity = 0.55f;
    p.parts[kLead].patch = patches::Pluck();
    p.parts[kLead].delaySend = 0.35f;
    p.bus.delayBeats = 0.75;
    p.bus.kit.kickHz = 48.0f;
    return p;
}

TrackPlan Plan2() {  // C minor, driving, syncopated
    TrackPlan p = LevelPlan(2, 60, Mode::Minor, 202, Form::TuneFirst, true);
    p.progressions = {{0, 5, 2, 6}, {3, 0, 4, 4}, {5, 2, 6, 4}};
    p.groove = Groove::Driving;
    p.bassLine = BassLine::Syncopated;
    p.leadCentre = 74;
    p.melodyDensity = 0.6f;
    p.parts[kLead].patch = patches::SquareLead();
    p.parts[kPad].patch = patches::StringPad();
    p.bus.delayBeats = 0.5;
    p.bus.kit.kickHz = 46.0f;
    p.bus.kit.snareHz = 210.0f;
    return p;
}

TrackPlan Plan3() {  // F sharp harmonic minor, tense
    TrackPlan p = LevelPlan(3, 54, Mode::HarmonicMinor, 303, Form::GrooveFirst, false);
    p.progressions = {{0, 3, 4, 0}, {5, 3, 1, 4}, {5, 3, 5, 4}};
    p.groove = Groove::Tense;
    p.bassLine = BassLine::Syncopated;
    p.leadCentre = 71;
    p.melodyDensity = 0.5f;
    p.parts[kLead].patch = patches::Brass();
    p.parts[kLead].patch.cutoff = 900.0f;
    p.parts[kArp].patch = patches::PluckArp();
    p.parts[kArp].patch.cutoff = 900.0f;
    p.parts[kBass].patch = patches::AcidBass();
    p.parts[kBass].level = 0.65f;
    p.bus.reverbSize = 0.7f;
    p.bus.kit.kickHz = 45.0f;
    return p;
}

TrackPlan Plan4() {  // B phrygian, tense, galloping
    TrackPlan p = LevelPlan(4, 59, Mode::Phrygian, 404, Form::TuneFirst, true);
    p.progressions = {{0, 1, 0, 6}, {5, 3, 1, 0}, {3, 2, 5, 1}};
    p.groove = Groove::Tense;
    p.bassLine = BassLine::Gallop;
    p.leadCentre = 70;
    p.melodyDensity = 0.45f;
    p.parts[kLead].patch = patches::SquareLead();
    p.parts[kLead].patch.vibratoCents = 28.0f;
    p.parts[kPad].patch = patches::StringPad();
    p.bus.kit.kickHz = 50.0f;
    p.bus.kit.snareTone = 0.35f;
    return p;
}

TrackPlan Plan5() {  // D harmonic minor, urgent
    TrackPlan p = LevelPlan(5, 62, Mode::HarmonicMinor, 505, Form::GrooveFirst, true);
    p.progressions = {{0, 5, 3, 4}, {0, 4, 5, 4}, {5, 3, 0, 4}};
    p.groove = Groove::Urgent;
    p.bassLine = BassLine::Gallop;
    p.leadCentre = 74;
    p.melodyDensity = 0.6f;
    p.parts[kLead].patch = patches::Brass();
    p.parts[kArp].patch = patches::PluckArp();
    p.arpStep = 1;
    p.parts[kArp].level = 0.4f;
    p.bus.kit.kickHz = 47.0f;
    return p;
}

TrackPlan Plan6() {  // G sharp minor, urgent sixteenths
    TrackPlan p = LevelPlan(6, 56, Mode::Minor, 606, Form::TuneFirst, true);
    p.progressions = {{0, 6, 5, 4}, {3, 5, 6, 0}, {2, 6, 3, 5}};
    p.groove = Groove::Urgent;
    p.bassLine = BassLine::Sixteenths;
    p.leadCentre = 75;
    p.melodyDensity = 0.55f;
    p.parts[kLead].patch = patches::SyncLead();
    p.parts[kLead].patch.drive = 0.2f;
    p.parts[kBass].level = 0.65f;
    p.bus.kit.kickHz = 44.0f;
    p.bus.kit.hatBright = 1.2f;
    return p;
}

TrackPlan Plan9() {  // C sharp phrygian dominant, fierce
    TrackPlan p = LevelPlan(9, 61, Mode::PhrygianDominant, 909, Form::GrooveFirst, true);
    p.progressions = {{0, 1, 0, 6}, {3, 1, 6, 0}, {3, 6, 1, 0}};
    p.groove = Groove::Fierce;
    p.bassLine = BassLine::Sixteenths;
    p.leadCentre = 73;
    p.melodyDensity = 0.6f;
    p.parts[kLead].patch = patches::SyncLead();
    p.parts[kBass].patch = patches::AcidBass();
    p.parts[kBass].level = 0.6f;
    p.parts[kArp].patch.drive = 0.3f;
    p.arpStep = 1;
    p.parts[kArp].level = 0.4f;
    p.bus.kit.kickHz = 42.0f;
    p.bus.kit.kickPunch = 0.8f;
    p.bus.drumLevel = 0.9f;
    return p;
}

}  // namespace

TrackPlan LevelTrackPlan(int track) {
    static TrackPlan (*const kPlans[])() = {nullptr, Plan1, Plan2, Plan3, Plan4,
                                            Plan5,   Plan6, Plan7, Plan8, Plan9};
    TrackPlan p = kPlans[track]();
    p.parts[kBass].patch.drive = std::max(p.parts[kBass].patch.drive, kBassDrive);
    return p;
}

Sound RenderLevelTrack(int track) {
    return Render(Compose(LevelTrackPlan(track)));
}

}  // namespace soundgen
