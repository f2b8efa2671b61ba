// The menus' theme, the loading music behind the planet picture and briefing, and the credits.
#include "composer.h"
#include "patches.h"
#include "pieces.h"

namespace soundgen {

Sound TitleMusic() {  // B flat major, 106 bpm: spacious and heroic
    TrackPlan p;
    p.bpm = 106;
    p.tonic = 58;
    p.mode = Mode::Major;
    p.seed = 1;
    p.progressions = {{0, 4, 5, 3}, {3, 4, 2, 5}, {0, 3, 4, 4}};
    p.sections = {
        {.bars = 4, .progression = 2, .lead = false, .arp = true, .drums = 1},
        {.bars = 8, .progression = 0},
        {.bars = 8, .progression = 1, .motif = 1, .arp = true},
        {.bars = 8, .progression = 0, .leadOctave = 1, .arp = true},
        {.bars = 4, .progression = 2, .lead = false, .arp = true, .drums = 1},
    };
    // The theme: up a fifth from the root and stepping down, then an answer on the dominant.
    p.tune[0] = {{0, 4, 0}, {4, 8, 4}, {12, 2, 3}, {14, 2, 2}};
    p.tune[1] = {{0, 6, 4}, {6, 2, 3}, {8, 2, 2}, {10, 2, 3}, {12, 4, 4}};
    p.groove = Groove::Heroic;
    p.bassLine = BassLine::Bounce;
    p.leadCentre = 70;
    p.melodyDensity = 0.45f;
    p.sevenths = false;
    p.parts[kLead] = {patches::Brass(), 0.0f, 0.8f, 0.35f, 0.15f};
    p.parts[kPad] = {patches::StringPad(), 0.0f, 0.5f, 0.6f, 0.0f};
    p.parts[kBass] = {patches::SawBass(), 0.0f, 0.75f, 0.05f, 0.0f};
    p.parts[kArp] = {patches::PluckArp(), 0.4f, 0.3f, 0.35f, 0.3f};
    p.bus.bpm = p.bpm;
    p.bus.kit = {.kickHz = 50.0f, .tomHz = 95.0f, .seed = 11};
    p.bus.reverbSize = 0.8f;
    p.bus.reverbLevel = 0.45f;
    p.bus.delayBeats = 0.75;
    p.bus.hatPan = -0.4f;  // the arpeggio is to the right
    return Render(Compose(p));
}

Sound LoadingMusic() {  // F lydian, 84 bpm: calm, expectant, sparse
    TrackPlan p;
    p.bpm = 84;
    p.tonic = 65;
    p.mode = Mode::Lydian;
    p.seed = 2;
    p.progressions = {{0, 0, 1, 1}, {5, 1, 4, 0}};
    p.sections = {
        // A soft shaker from the first beat: the loop's seam falls on its first stroke.
        {.bars = 4, .lead = false, .bass = false, .arp = true, .drums = 1},
        {.bars = 8, .progression = 0, .arp = true, .drums = 1},
        {.bars = 8, .progression = 1, .motif = 1, .arp = true, .drums = 2},
        {.bars = 4, .progression = 0, .lead = false, .arp = true, .drums = 0},
    };
    p.groove = Groove::Sparse;
    p.bassLine = BassLine::Held;
    p.leadCentre = 79;
    p.melodyDensity = 0.25f;
    p.arpStep = 4;
    p.sevenths = true;
    p.parts[kLead] = {patches::Bell(), 0.15f, 0.55f, 0.5f, 0.4f};
    p.parts[kPad] = {patches::GlassPad(), 0.0f, 0.55f, 0.7f, 0.0f};
    p.parts[kBass] = {patches::SubBass(), 0.0f, 0.6f, 0.1f, 0.0f};
    p.parts[kArp] = {patches::BellArp(), -0.3f, 0.3f, 0.5f, 0.4f};
    p.bus.bpm = p.bpm;
    p.bus.kit.seed = 22;
    p.bus.drumLevel = 0.5f;
    p.bus.reverbSize = 0.9f;
    p.bus.reverbLevel = 0.55f;
    p.bus.delayBeats = 1.5;
    p.bus.delayFeedback = 0.45f;
    return Render(Compose(p));
}

Sound CreditsMusic() {  // A minor, 92 bpm: reflective, builds once and settles again
    TrackPlan p;
    p.bpm = 92;
    p.tonic = 57;
    p.mode = Mode::Minor;
    p.seed = 3;
    p.progressions = {{0, 3, 6, 2}, {5, 6, 2, 4}};
    // The bass is off in the last section and in the first, so the low end stays out across the
    // loop's seam.
    p.sections = {
        {.bars = 8, .progression = 0, .bass = false, .drums = 0},
        {.bars = 8, .progression = 1, .motif = 1, .arp = true, .drums = 1},
        {.bars = 8, .progression = 0, .leadOctave = 1, .arp = true, .drums = 2},
        {.bars = 8, .progression = 1, .bass = false, .arp = true, .drums = 0},
    };
    p.groove = Groove::Light;
    p.bassLine = BassLine::Held;
    p.leadCentre = 72;
    p.melodyDensity = 0.4f;
    p.sevenths = true;
    p.parts[kLead] = {patches::SquareLead(), 0.1f, 0.6f, 0.45f, 0.3f};
    // Darker than the patch's own 1400 Hz. This changes only this track's copy, and must follow
    // the assignment above, which would overwrite it.
    p.parts[kLead].patch.cutoff = 1000.0f;
    p.parts[kPad] = {patches::WarmPad(), 0.0f, 0.55f, 0.6f, 0.0f};
    p.parts[kBass] = {patches::SubBass(), 0.0f, 0.7f, 0.05f, 0.0f};
    p.parts[kArp] = {patches::BellArp(), -0.35f, 0.28f, 0.45f, 0.35f};
    p.bus.bpm = p.bpm;
    p.bus.kit.seed = 33;
    p.bus.drumLevel = 0.6f;
    p.bus.reverbSize = 0.85f;
    p.bus.reverbLevel = 0.5f;
    p.bus.delayBeats = 0.75;
    return Render(Compose(p));
}

}  // namespace soundgen
