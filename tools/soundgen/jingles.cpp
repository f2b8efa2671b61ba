// The pieces played once: the landing's fanfare, the loss's falling figure, and the slow close
// under the game-over picture. Short enough to write note by note.
#include "patches.h"
#include "pieces.h"
#include "sequencer.h"

namespace soundgen {

namespace {

void Chord(Arrangement& a, double beat, double beats, std::initializer_list<int> notes, float vel,
           int part) {
    for (int n : notes)
        a.notes.push_back({beat, beats, static_cast<float>(n), vel, part});
}

}  // namespace

Sound WinJingle() {  // C major: a rising call and a held, bright chord
    Arrangement a;
    a.bpm = 132;
    a.bars = 1;
    a.beatsPerBar = 4;
    a.loop = false;
    a.tailSeconds = 1.1;
    Patch brass = patches::Brass();
    brass.amp.attack = 0.004f;
    brass.filterEnv.attack = 0.02f;
    a.parts = {{brass, 0.0f, 0.8f, 0.35f, 0.0f},
               {patches::StringPad(), 0.0f, 0.7f, 0.5f, 0.0f},
               {patches::Bell(), 0.3f, 0.45f, 0.5f, 0.0f}};
    a.parts[1].patch.amp.attack = 0.08f;
    // A triplet pick-up, G C E, into a held G over the C major chord.
    const int call[] = {67, 72, 76};
    for (int i = 0; i < 3; ++i)
        a.notes.push_back({i / 3.0, 0.3, static_cast<float>(call[i]), 0.85f + 0.05f * i, 0});
    a.notes.push_back({1.0, 3.0, 79.0f, 1.0f, 0});
    Chord(a, 1.0, 3.0, {60, 64, 67, 72}, 0.7f, 1);
    Chord(a, 1.0, 0.5, {84, 88, 91}, 0.6f, 2);
    Chord(a, 1.0, 3.0, {48}, 0.8f, 1);
    a.drums = {{0.0, Drum::Snare, 0.6f}, {1 / 3.0, Drum::Snare, 0.7f}, {2 / 3.0, Drum::Snare, 0.8f},
               {1.0, Drum::Crash, 0.8f}, {1.0, Drum::Kick, 1.0f},      {1.0, Drum::TomLow, 0.6f}};
    a.reverbSize = 0.75f;
    a.reverbLevel = 0.45f;
    return Render(a);
}

Sound LoseJingle() {  // F minor: a figure falling by steps, sinking into a low, dark chord
    Arrangement a;
    a.bpm = 100;
    a.bars = 1;
    a.beatsPerBar = 4;
    a.loop = false;
    a.tailSeconds = 1.2;
    Patch lead = patches::SquareLead();
    lead.amp.attack = 0.003f;
    lead.glideSemis = 0.0f;
    a.parts = {{lead, 0.0f, 0.75f, 0.4f, 0.0f},
               {patches::WarmPad(), 0.0f, 0.8f, 0.5f, 0.0f},
               {patches::SubBass(), 0.0f, 0.7f, 0.1f, 0.0f}};
    a.parts[1].patch.amp.attack = 0.15f;
    const int fall[] = {72, 71, 68, 67, 65, 64};
    for (int i = 0; i < 6; ++i)
        a.notes.push_back({i * 0.4, 0.36, static_cast<float>(fall[i]), 0.85f - 0.05f * i, 0});
    a.notes.push_back({2.4, 1.6, 60.0f, 0.7f, 0});
    Chord(a, 2.4, 1.6, {53, 56, 60}, 0.6f, 1);
    a.notes.push_back({2.4, 1.6, 41.0f, 0.9f, 2});
    a.drums = {{2.4, Drum::TomLow, 0.7f}, {2.4, Drum::Kick, 0.6f}};
    a.kit.tomHz = 70.0f;
    a.reverbLevel = 0.4f;
    return Render(a);
}

Sound GameOverMusic() {  // E minor, 60 bpm: slow, final
    Arrangement a;
    a.bpm = 60;
    a.bars = 1;
    a.beatsPerBar = 10;
    a.loop = false;
    a.tailSeconds = 2.2;
    Patch pad = patches::StringPad();
    pad.amp.attack = 0.25f;
    pad.amp.release = 1.2f;
    Patch bell = patches::Bell();
    bell.amp.decay = 2.5f;
    a.parts = {{bell, 0.15f, 0.55f, 0.55f, 0.0f},
               {pad, 0.0f, 0.75f, 0.6f, 0.0f},
               {patches::SubBass(), 0.0f, 0.8f, 0.1f, 0.0f}};
    // i - VI - iv - V - i, two beats each, the last held into the silence.
    Chord(a, 0, 2, {52, 55, 59, 64}, 0.7f, 1);
    Chord(a, 2, 2, {52, 55, 60, 64}, 0.7f, 1);
    Chord(a, 4, 2, {53, 57, 60, 64}, 0.7f, 1);
    Chord(a, 6, 2, {54, 59, 63, 66}, 0.7f, 1);
    Chord(a, 8, 2, {52, 55, 59, 64}, 0.65f, 1);
    const int bass[] = {40, 36, 45, 35, 40};
    for (int i = 0; i < 5; ++i)
        a.notes.push_back({i * 2.0, 2.0, static_cast<float>(bass[i]), 0.8f, 2});
    const int tune[] = {71, 67, 72, 69, 69, 66, 71, 64};
    const double at[] = {0, 1.5, 2, 3.5, 4, 5.5, 6, 8};
    for (int i = 0; i < 8; ++i)
        a.notes.push_back({at[i], 1.4, static_cast<float>(tune[i]), 0.7f, 0});
    a.drums = {{0.0, Drum::TomLow, 0.9f},
               {0.0, Drum::Kick, 0.8f},
               {8.0, Drum::TomLow, 0.7f},
               {8.0, Drum::Crash, 0.35f}};
    a.kit.tomHz = 65.0f;
    a.reverbSize = 0.9f;
    a.reverbLevel = 0.55f;
    return Render(a);
}

}  // namespace soundgen
