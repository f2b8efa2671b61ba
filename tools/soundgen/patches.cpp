/*
 * Builds the instrument settings that tracks assign to their lead, pad, bass and arpeggio parts.
 * Each function fills in a fresh Patch and returns it by value, so a track may alter its own copy,
 * as CreditsMusic does with a cutoff. Fields left unset keep the defaults of Patch, so changing a
 * default also changes the sounds that rely on it. Envelope values are given by position, so their
 * order matters.
 */
#include "patches.h"

namespace soundgen::patches {

// The envelope opens the filter three octaves, from 900 Hz to 7200 Hz at its peak, key tracking
// aside, then closes it quickly for the plucked attack.
Patch Pluck() {
    Patch p;
    p.wave = Wave::Saw;
    p.wave2 = Wave::Square;
    p.mix2 = 0.4f;
    p.detuneCents = 7.0f;
    p.amp = {0.002f, 0.35f, 0.35f, 0.25f};
    p.filterEnv = {0.001f, 0.25f, 0.2f, 0.3f};
    p.cutoff = 900.0f;
    p.envOctaves = 3.0f;
    p.resonance = 1.1f;
    p.gain = 0.9f;
    return p;
}

Patch SquareLead() {
    Patch p;
    p.wave = Wave::Square;
    p.wave2 = Wave::Saw;
    p.mix2 = 0.25f;
    p.detuneCents = -5.0f;
    p.amp = {0.01f, 0.3f, 0.7f, 0.2f};
    p.filterEnv = {0.005f, 0.4f, 0.4f, 0.3f};
    p.cutoff = 1400.0f;
    p.envOctaves = 1.5f;
    p.vibratoCents = 18.0f;
    p.vibratoHz = 5.5f;
    p.vibratoDelay = 0.25f;
    p.gain = 0.7f;
    return p;
}

// The filter envelope rises more slowly than the amplitude (0.08 against 0.03), so a note
// brightens just after it starts. The glide scoops it up from 0.6 of a semitone below.
Patch Brass() {
    Patch p;
    p.wave = Wave::Saw;
    p.wave2 = Wave::Saw;
    p.mix2 = 0.8f;
    p.detuneCents = 9.0f;
    p.amp = {0.03f, 0.3f, 0.8f, 0.25f};
    p.filterEnv = {0.08f, 0.4f, 0.5f, 0.3f};
    p.cutoff = 700.0f;
    p.envOctaves = 2.2f;
    p.vibratoCents = 12.0f;
    p.vibratoDelay = 0.35f;
    p.glideSemis = -0.6f;
    p.glideTime = 0.03f;
    p.gain = 0.75f;
    return p;
}

// The FM ratio of 3.5 is not whole, which puts partials between the harmonics and gives a metallic
// ring. A sustain of zero lets a held note die away.
Patch Bell() {
    Patch p;
    p.fmRatio = 3.5f;
    p.fmIndex = 2.5f;
    p.fmDecay = 0.35f;
    p.amp = {0.001f, 1.2f, 0.0f, 0.6f};
    p.cutoff = 9000.0f;
    p.keyTrack = 0.0f;
    p.resonance = 0.7f;
    p.gain = 0.8f;
    return p;
}

Patch SyncLead() {
    Patch p;
    p.wave = Wave::Pulse;
    p.pulseWidth = 0.3f;
    p.wave2 = Wave::Saw;
    p.mix2 = 0.6f;
    p.octave2 = 1;
    p.detuneCents = 4.0f;
    p.amp = {0.003f, 0.2f, 0.6f, 0.15f};
    p.filterEnv = {0.001f, 0.18f, 0.35f, 0.2f};
    p.cutoff = 1300.0f;
    p.envOctaves = 2.5f;
    p.resonance = 1.4f;
    p.drive = 0.4f;
    p.vibratoCents = 10.0f;
    p.vibratoHz = 6.0f;
    p.gain = 0.6f;
    return p;
}

// Two equal saws 12 cents apart beat slowly against each other, about 1.5 times a second at 220
// Hz.
Patch WarmPad() {
    Patch p;
    p.wave = Wave::Saw;
    p.wave2 = Wave::Saw;
    p.mix2 = 1.0f;
    p.detuneCents = 12.0f;
    p.amp = {0.6f, 1.0f, 0.8f, 1.2f};
    p.filterEnv = {0.8f, 1.5f, 0.6f, 1.0f};
    p.cutoff = 500.0f;
    p.envOctaves = 1.0f;
    p.keyTrack = 0.3f;
    p.resonance = 0.7f;
    p.gain = 0.4f;
    return p;
}

// The vibrato is slow, under one cycle a second, and starts at once, so it is heard as a gentle
// drift.
Patch GlassPad() {
    Patch p;
    p.wave = Wave::Triangle;
    p.wave2 = Wave::Sine;
    p.mix2 = 0.6f;
    p.octave2 = 1;
    p.detuneCents = 6.0f;
    p.noise = 0.04f;
    p.amp = {0.9f, 1.0f, 0.85f, 1.5f};
    p.cutoff = 2500.0f;
    p.keyTrack = 0.2f;
    p.vibratoCents = 6.0f;
    p.vibratoHz = 0.8f;
    p.vibratoDelay = 0.0f;
    p.gain = 0.55f;
    return p;
}

Patch StringPad() {
    Patch p;
    p.wave = Wave::Saw;
    p.wave2 = Wave::Saw;
    p.mix2 = 0.9f;
    p.detuneCents = 15.0f;
    p.amp = {0.35f, 0.8f, 0.85f, 0.8f};
    p.filterEnv = {0.4f, 1.0f, 0.7f, 0.8f};
    p.cutoff = 1100.0f;
    p.envOctaves = 0.6f;
    p.keyTrack = 0.4f;
    p.vibratoCents = 8.0f;
    p.vibratoHz = 4.5f;
    p.vibratoDelay = 0.4f;
    p.gain = 0.35f;
    return p;
}

// Without key tracking the cutoff stays at 900 Hz whatever the note.
Patch SubBass() {
    Patch p;
    p.wave = Wave::Triangle;
    p.wave2 = Wave::Sine;
    p.mix2 = 0.8f;
    p.amp = {0.005f, 0.3f, 0.8f, 0.12f};
    p.cutoff = 900.0f;
    p.keyTrack = 0.0f;
    p.resonance = 0.7f;
    p.gain = 1.0f;
    return p;
}

Patch SawBass() {
    Patch p;
    p.wave = Wave::Saw;
    p.wave2 = Wave::Square;
    p.mix2 = 0.5f;
    p.octave2 = -1;
    p.sub = 0.5f;
    p.amp = {0.003f, 0.25f, 0.7f, 0.08f};
    p.filterEnv = {0.001f, 0.12f, 0.15f, 0.1f};
    p.cutoff = 300.0f;
    p.envOctaves = 2.5f;
    p.keyTrack = 0.6f;
    p.resonance = 1.0f;
    p.gain = 0.9f;
    return p;
}

// The resonance is the highest of these patches, so the fast filter sweep, from about 3200 Hz down
// towards 350 Hz, is clearly heard.
Patch AcidBass() {
    Patch p;
    p.wave = Wave::Square;
    p.sub = 0.6f;
    p.amp = {0.002f, 0.2f, 0.6f, 0.06f};
    p.filterEnv = {0.001f, 0.1f, 0.1f, 0.08f};
    p.cutoff = 350.0f;
    p.envOctaves = 3.2f;
    p.keyTrack = 0.5f;
    p.resonance = 2.6f;
    p.drive = 0.5f;
    p.gain = 0.8f;
    return p;
}

Patch Reed() {
    Patch p;
    p.wave = Wave::Pulse;
    p.pulseWidth = 0.35f;
    p.wave2 = Wave::Triangle;
    p.mix2 = 0.6f;
    p.amp = {0.02f, 0.3f, 0.6f, 0.15f};
    p.filterEnv = {0.01f, 0.2f, 0.3f, 0.2f};
    p.cutoff = 800.0f;
    p.envOctaves = 1.0f;
    p.keyTrack = 0.5f;
    p.resonance = 0.7f;
    p.vibratoCents = 8.0f;
    p.vibratoHz = 5.0f;
    p.vibratoDelay = 0.2f;
    p.gain = 0.6f;
    return p;
}

Patch PluckArp() {
    Patch p;
    p.wave = Wave::Saw;
    p.wave2 = Wave::Pulse;
    // This width shapes the second oscillator; the first is a saw.
    p.pulseWidth = 0.25f;
    p.mix2 = 0.5f;
    p.detuneCents = -8.0f;
    p.amp = {0.001f, 0.18f, 0.0f, 0.12f};
    p.filterEnv = {0.001f, 0.12f, 0.0f, 0.1f};
    p.cutoff = 1200.0f;
    p.envOctaves = 2.5f;
    p.resonance = 1.2f;
    p.gain = 0.55f;
    return p;
}

// Starts from Bell, so changes to its cutoff, key tracking or resonance carry over here. The whole
// FM ratio of 2 keeps the partials harmonic, and the shorter envelope keeps quick notes from
// blurring.
Patch BellArp() {
    Patch p = Bell();
    p.fmRatio = 2.0f;
    p.fmIndex = 1.6f;
    p.fmDecay = 0.15f;
    p.amp = {0.001f, 0.5f, 0.0f, 0.3f};
    p.gain = 0.5f;
    return p;
}

}  // namespace soundgen::patches
