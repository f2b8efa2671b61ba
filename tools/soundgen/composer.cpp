#include "composer.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace soundgen {

namespace {

// Semitones above the tonic for each of the seven steps. Rows are picked by casting Mode to an
// int, so they must stay in the enum's order.
constexpr int kScales[][7] = {
    {0, 2, 4, 5, 7, 9, 11},  // major
    {0, 2, 3, 5, 7, 8, 10},  // natural minor
    {0, 2, 3, 5, 7, 9, 10},  // dorian
    {0, 1, 3, 5, 7, 8, 10},  // phrygian
    {0, 2, 4, 6, 7, 9, 11},  // lydian
    {0, 2, 4, 5, 7, 9, 10},  // mixolydian
    {0, 2, 3, 5, 7, 8, 11},  // harmonic minor
    {0, 1, 4, 5, 7, 8, 10},  // phrygian dominant
};

constexpr int kSixteenths = 16;  // a 4/4 bar on the sixteenth grid

// Rounds down, where plain integer division rounds towards zero: -1 over 7 gives -1, not 0. Steps
// below the tonic so land in the octave beneath. The divisor must be positive.
int FloorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
// The remainder of a negative number is negative in C++, hence the added 7: -1 becomes 6, a valid
// index into a scale row.
int Mod7(int a) {
    return ((a % 7) + 7) % 7;
}
// True for steps 0, 2 and 4 in any octave. Step 6 is even too but is the seventh, so it is ruled
// out.
bool IsChordTone(int offset) {
    return Mod7(offset) % 2 == 0 && Mod7(offset) != 6;
}

// Moves an offset to the nearest step of the chord (root, third, fifth); ties go down.
int SnapToChord(int offset) {
    if (IsChordTone(offset))
        return offset;
    // One step is enough, since every step off the chord has a chord tone beside it: 1, 3 and 5 go
    // down to 0, 2 and 4, while 6 goes up to 7 because 5 is no chord tone.
    return IsChordTone(offset - 1) ? offset - 1 : offset + 1;
}

// Shifts a note by octaves into centre - 6 to centre + 5. That window holds exactly twelve
// pitches, so each note has one place in it and the two loops cannot undo each other.
int NearOctave(int midi, int centre) {
    while (midi < centre - 6)
        midi += 12;
    while (midi > centre + 5)
        midi -= 12;
    return midi;
}

using MotifNote = TuneNote;
using MotifBar = std::vector<MotifNote>;

// The answer is the second bar with only its last note changed.
struct Theme {
    MotifBar first, second, secondAnswer;
};

struct Pattern {
    Drum drum;
    std::string_view hits;  // 'X' accent, 'x' normal, 'o' soft, '.' rest; one a sixteenth
};

// The full patterns serve sections with drums at 2 or more, the light ones those at 1.
struct GrooveTable {
    std::vector<Pattern> full;
    std::vector<Pattern> light;
    bool tomFills;
    int crashEveryBars;  // 0: a crash only where a full section begins
};

GrooveTable GrooveFor(Groove g) {
    switch (g) {
        case Groove::Sparse:
            return {{{Drum::Kick, "x.........o....."},
                     {Drum::Rim, "....o.......o..o"},
                     {Drum::Shaker, "o.o.o.o.o.o.o.o."}},
                    {{Drum::Shaker, "o...o...o...o..."}},
                    false,
                    0};
        case Groove::Light:
            return {{{Drum::Kick, "x.....x.x......."},
                     {Drum::Snare, "....x.......x..."},
                     {Drum::ClosedHat, "x.o.x.o.x.o.x.oo"},
                     {Drum::Shaker, "..o...o...o...o."}},
                    {{Drum::ClosedHat, "x.o.x.o.x.o.x.o."}, {Drum::Rim, "....o.......o..."}},
                    false,
                    0};
        case Groove::Heroic:
            return {{{Drum::Kick, "x.......x.x....."},
                     {Drum::Snare, "....X.......X..."},
                     {Drum::ClosedHat, "x.o.x.o.x.o.x.o."},
                     {Drum::OpenHat, "..............o."}},
                    {{Drum::Kick, "x.......x......."}, {Drum::ClosedHat, "o...o...o...o..."}},
                    true,
                    0};
        case Groove::Driving:
            return {{{Drum::Kick, "X...x...X...x..."},
                     {Drum::Clap, "....x.......x..."},
                     {Drum::Snare, "....o.......o..."},
                     {Drum::OpenHat, "..x...x...x...x."},
                     {Drum::ClosedHat, "o.o.o.o.o.o.o.oo"}},
                    {{Drum::Kick, "x...x...x...x..."}, {Drum::ClosedHat, "..x...x...x...x."}},
                    false,
                    8};
        case Groove::Tense:
            return {{{Drum::Kick, "X..x..x...x..x.."},
                     {Drum::Snare, "....X.......X..."},
                     {Drum::ClosedHat, "xoxoxoxoxoxoxoxo"},
                     {Drum::Rim, "..o....o..o....o"}},
                    {{Drum::ClosedHat, "xoxoxoxoxoxoxoxo"}, {Drum::Kick, "x.........x....."}},
                    false,
                    8};
        case Groove::Urgent:
            return {{{Drum::Kick, "X...x.x.X...x.x."},
                     {Drum::Snare, "....X.......X..."},
                     {Drum::Clap, "....x.......x..o"},
                     {Drum::ClosedHat, "xoxoxoxoxoxoxoxo"},
                     {Drum::OpenHat, "..o.......o....."}},
                    {{Drum::Kick, "x...x...x...x..."}, {Drum::ClosedHat, "xoxoxoxoxoxoxoxo"}},
                    true,
                    4};
        case Groove::Fierce:
            return {{{Drum::Kick, "X.x.x.xxX.x.x.xx"},
                     {Drum::Snare, "....X..o....X..o"},
                     {Drum::Clap, "....x.......x..."},
                     {Drum::ClosedHat, "xoxoxoxoxoxoxoxo"},
                     {Drum::OpenHat, "..x.......x....."}},
                    {{Drum::Kick, "x.x.x.x.x.x.x.x."}, {Drum::ClosedHat, "xoxoxoxoxoxoxoxo"}},
                    true,
                    4};
    }
    // Reached only by a value outside the enum. It has no patterns, though fills and section
    // crashes would still sound.
    return {{}, {}, false, 0};
}

// Rests, and any character not listed, give 0, which AddHits takes as no hit.
float HitVelocity(char c) {
    switch (c) {
        case 'X':
            return 1.0f;
        case 'x':
            return 0.8f;
        case 'o':
            return 0.5f;
        default:
            return 0.0f;
    }
}

class Composer {
public:
    explicit Composer(const TrackPlan& plan)
        : plan_(plan), groove_(GrooveFor(plan.groove)), rng_(plan.seed * 2654435761u + 7u) {
        arr_ = plan.bus;
        arr_.parts.assign(std::begin(plan.parts), std::end(plan.parts));
        arr_.notes.clear();
        arr_.drums.clear();
        leadBase_ = 7 * static_cast<int>(std::lround((plan.leadCentre - plan.tonic - 5) / 12.0));
        counterBase_ = 7 * static_cast<int>(std::lround((plan.counterCentre - plan.tonic) / 12.0));
        themes_[0] = MakeTheme();
        themes_[1] = MakeTheme();
        if (!plan.tune[0].empty() && !plan.tune[1].empty())
            themes_[0] = Answered(plan.tune[0], plan.tune[1]);
        // The variations draw on numbers of their own: they change nothing in a piece that
        // never varies its tune.
        Noise varyRng(plan.seed * 40503u + 11u);
        for (int k = 0; k < 2; ++k)
            varied_[k] =
                Answered(VaryBar(themes_[k].first, varyRng), VaryBar(themes_[k].second, varyRng));
    }

    // Meant for one call per composer, since a second would add every note again. Pads come after
    // their section's bars, so the notes are not in order of time.
    Arrangement Run() {
        int bar = 0;
        for (const Section& s : plan_.sections) {
            for (int i = 0; i < s.bars; ++i, ++bar)
                PlayBar(s, i, bar);
            PlayPads(s, bar - s.bars);
        }
        arr_.bars = bar;
        return arr_;
    }

private:
    int Degree(const Section& s, int barInSection) const {
        const auto& prog = plan_.progressions[s.progression];
        // A short progression repeats within the section and starts afresh in the next: with four
        // chords, bar 5 takes chord 1. The progression must not be empty, or this divides by zero.
        return prog[barInSection % prog.size()];
    }
    int Note(int index) const { return ScaleNote(plan_.tonic, plan_.mode, index); }

    // The beat of a sixteenth within its bar; swing holds back the eighths between the beats.
    double At(int sixteenth) const {
        // Only the third sixteenth of each beat moves. With swing 0.33, sixteenth 2 goes from 0.5
        // to 0.5825 beats, while 1 and 3 stay put.
        return sixteenth / 4.0 + (sixteenth % 4 == 2 ? plan_.swing * 0.25 : 0.0);
    }

    // Draws one bar's onsets and gives each as a pair of start and length in sixteenths. The grid
    // must be above zero for the loop to end.
    std::vector<std::pair<int, int>> Rhythm(bool startOnOne) {
        std::vector<int> onsets;
        for (int p = 0; p < kSixteenths; p += plan_.melodyGrid) {
            // Notes favour the beats: at density 0.55 the chance is 0.75 on a beat and 0.4 between
            // beats.
            float chance = plan_.melodyDensity + (p % 4 == 0 ? 0.2f : -0.15f);
            if ((p == 0 && startOnOne) || rng_.Uniform() < chance)
                onsets.push_back(p);
        }
        // Later steps read the bar's first and last notes, so it needs at least one.
        if (onsets.empty())
            onsets.push_back(0);
        std::vector<std::pair<int, int>> r;
        for (size_t i = 0; i < onsets.size(); ++i) {
            int next = i + 1 < onsets.size() ? onsets[i + 1] : kSixteenths;
            // A note lasts until the next onset or the bar's end, but no more than half a bar:
            // onsets 0 and 6 give lengths 6 and 8, the second cut from 10.
            r.push_back({onsets[i], std::min(next - onsets[i], 8)});
        }
        return r;
    }

    // A bar of tune: a random walk over the scale with a rising then falling contour, every
    // note on the first or third beat landing on the chord.
    MotifBar MakeBar(const std::vector<std::pair<int, int>>& rhythm, int& prev, int direction) {
        MotifBar bar;
        for (size_t i = 0; i < rhythm.size(); ++i) {
            // Turns round halfway through the notes: of five, three go one way and two the other.
            // A direction of -1 flips the contour, falling first and then rising.
            int dir = i * 2 >= rhythm.size() ? -direction : direction;
            if (rng_.Uniform() < 0.25f)
                dir = -dir;
            // Half the picks are single steps, a third are 2 and a sixth are 3. None is 0, so a
            // note repeats only through the folding or snapping below.
            static constexpr int kSteps[] = {1, 1, 1, 2, 2, 3};
            int off = prev + dir * kSteps[rng_.Below(6)];
            // Folds the walk back at the edge instead of clamping it, so 11 becomes 7 and the tune
            // does not stick at the top; the lower edge works alike. Both edges, 9 and -3, are
            // chord tones, so snapping cannot leave the range.
            if (off > 9)
                off = 9 - (off - 9);
            if (off < -3)
                off = -3 + (-3 - off);
            if (rhythm[i].first % 8 == 0)
                off = SnapToChord(off);
            bar.push_back({rhythm[i].first, rhythm[i].second, off});
            prev = off;
        }
        return bar;
    }

    Theme MakeTheme() {
        static constexpr int kOpenings[] = {0, 2, 4, 7};
        int prev = kOpenings[rng_.Below(4)];
        // The walk's position passes by reference from the first bar to the second, so the second
        // goes on from where the first ended. Separate statements also fix the order of the random
        // draws.
        MotifBar first = MakeBar(Rhythm(true), prev, 1);
        MotifBar second = MakeBar(Rhythm(rng_.Uniform() < 0.7f), prev, -1);
        return Answered(first, second);
    }

    // A bar of tune as it comes back: the notes on the first and third beats stay, others may
    // move a step towards the next note, and long notes may split into two, the second a step
    // away.
    static MotifBar VaryBar(const MotifBar& bar, Noise& rng) {
        MotifBar out;
        for (size_t i = 0; i < bar.size(); ++i) {
            MotifNote n = bar[i];
            const int next = i + 1 < bar.size() ? bar[i + 1].offset : n.offset;
            const int toward = next > n.offset ? 1 : -1;
            if (n.start % 8 != 0 && rng.Uniform() < 0.5f)
                n.offset += toward;
            if (n.length >= 4 && rng.Uniform() < 0.7f) {
                const int half = n.length / 2;
                out.push_back({n.start, half, n.offset});
                out.push_back({n.start + half, n.length - half, n.offset + toward});
            } else {
                out.push_back(n);
            }
        }
        return out;
    }

    // A theme from its two bars, with the answer that ends on the chord's root or fifth,
    // closing the half phrase.
    static Theme Answered(const MotifBar& first, const MotifBar& second) {
        Theme t{first, second, second};
        MotifNote& last = t.secondAnswer.back();
        // Takes the fifth from offset 3 up and the root below it: 7 becomes 4, 2 becomes 0.
        last.offset = last.offset >= 3 ? 4 : 0;
        return t;
    }

    // The bar of an eight-bar phrase: statement, answer, statement, closing answer, the other
    // theme twice, the statement again and a held cadence. Varied, the themes come back
    // ornamented and the cadence runs down from the fifth.
    MotifBar PhraseBar(const Section& s, int barInSection) const {
        const Theme* themes = s.vary ? varied_ : themes_;
        const Theme& main = themes[s.motif];
        const Theme& other = themes[1 - s.motif];
        if (barInSection == s.bars - 1 || barInSection % 8 == 7) {
            if (s.vary)
                return {{0, 4, 4}, {4, 2, 3}, {6, 2, 2}, {8, 8, 0}};
            return {{0, 6, 2}, {6, 2, 1}, {8, 8, 0}};
        }
        switch (barInSection % 8) {
            case 0:
            case 2:
            case 6:
                return main.first;
            case 1:
                return main.second;
            case 3:
                return main.secondAnswer;
            case 4:
                return other.first;
            default:
                return other.second;
        }
    }

    void PlayBar(const Section& s, int barInSection, int bar) {
        const int degree = Degree(s, barInSection);
        const double start = bar * 4.0;
        if (s.lead)
            PlayLead(s, barInSection, degree, start);
        if (s.bass)
            PlayBass(degree, start, s.vary);
        if (s.arp)
            PlayArp(degree, start);
        if (s.counter)
            PlayCounter(degree, start);
        if (s.drums > 0)
            PlayDrums(s, barInSection, start);
        else if (s.build && barInSection == s.bars - 1)
            PlayBuild(start);
    }

    // The counter-melody walks in quarter notes: a tone of the chord on the first and third
    // beats, each a step or two on from the last, and a passing step between, leading on. It
    // walks one way to the edge of its range and turns there: a slow line under the tune's
    // quicker arches.
    void PlayCounter(int degree, double start) {
        int chordTone =
            NextChordTone(degree, lastCounter_ == kNoNote ? counterBase_ : lastCounter_);
        for (int beat = 0; beat < 4; beat += 2) {
            const int passing = chordTone + counterDir_;
            for (int k = 0; k < 2; ++k) {
                const int index = k == 0 ? chordTone : passing;
                arr_.notes.push_back({start + beat + k, 0.9, static_cast<float>(Note(index)),
                                      k == 0 ? 0.7f : 0.55f, kCounter});
            }
            lastCounter_ = passing;
            chordTone = NextChordTone(degree, passing);
        }
    }

    // The chord's tone nearest `from` in the line's direction (the one it reaches first), the
    // direction turning at the edges of the range.
    int NextChordTone(int degree, int from) {
        if (from + counterDir_ > counterBase_ + 5 || from + counterDir_ < counterBase_ - 4)
            counterDir_ = -counterDir_;
        for (int step = 0; step < 7; ++step) {
            const int candidate = from + counterDir_ * step;
            if (IsChordTone(candidate - degree))
                return candidate;
        }
        return from;
    }

    // The end of a breakdown: sixteenth snares over the last two beats, swelling from nothing.
    void PlayBuild(double start) {
        for (int p = 8; p < kSixteenths; ++p)
            arr_.drums.push_back(
                {start + At(p), Drum::Snare, 0.1f + 0.8f * static_cast<float>(p - 8) / 7.0f});
    }

    // The bar's tune sits on its chord's root in the octave (of the two nearest) whose first
    // note lies closer to the last one played, so the line moves by steps and small leaps.
    int LeadShift(const Section& s, const MotifBar& bar, int degree) const {
        const int centre = leadBase_ + 7 * s.leadOctave;
        const int low = degree - 7, high = degree;
        // With no earlier note to follow, takes the smaller shift: a chord on degree 5 goes down 2
        // rather than up 5.
        if (lastLead_ == kNoNote || bar.empty())
            return std::abs(low) < std::abs(high) ? low : high;
        int first = bar.front().offset + centre;
        // With base 7, degree 4, a first offset of 0 and a last note at 9, the choices are 4 and
        // 11; 11 is nearer, so the shift is 4. Ties go up.
        return std::abs(first + low - lastLead_) < std::abs(first + high - lastLead_) ? low : high;
    }

    void PlayLead(const Section& s, int barInSection, int degree, double start) {
        const MotifBar bar = PhraseBar(s, barInSection);
        const int shift = LeadShift(s, bar, degree);
        for (const MotifNote& n : bar) {
            // Adding in scale steps keeps the tune in key over every chord; whether its third is
            // major or minor follows from the scale.
            int index = leadBase_ + shift + n.offset + 7 * s.leadOctave;
            lastLead_ = index;
            float accent = n.start % 4 == 0 ? 0.9f : 0.75f;
            float vel = accent * (0.92f + 0.08f * rng_.Uniform());
            // Sounds for nine tenths of the written length, leaving a small gap before the next
            // note.
            arr_.notes.push_back({start + At(n.start), n.length / 4.0 * 0.9,
                                  static_cast<float>(Note(index)), vel, kLead});
        }
    }

    void PlayPads(const Section& s, int firstBar) {
        if (!s.pad)
            return;
        int i = 0;
        while (i < s.bars) {
            int degree = Degree(s, i);
            int run = 1;
            // Bars that repeat a chord share one held note per tone instead of striking again:
            // degrees 0, 0, 5, 3 give lengths of 8, 4 and 4 beats.
            while (i + run < s.bars && Degree(s, i + run) == degree)
                ++run;
            const int tones = plan_.sevenths ? 4 : 3;
            for (int k = 0; k < tones; ++k) {
                // Each tone is folded near the centre by itself, so chords come out close and
                // often inverted, and the root may not be the lowest note.
                int midi = NearOctave(Note(degree + 2 * k), plan_.padCentre);
                arr_.notes.push_back({(firstBar + i) * 4.0, run * 4.0, static_cast<float>(midi),
                                      k == 0 ? 0.8f : 0.65f, kPad});
            }
            i += run;
        }
    }

    // Varied, the bass walks: its notes off the first and third beats climb through the
    // chord's third, fifth and octave in place of the root.
    void PlayBass(int degree, double start, bool varied) {
        const int root = NearOctave(Note(degree), plan_.bassCentre);
        const int third = root + Note(degree + 2) - Note(degree);
        const int fifth = root + Note(degree + 4) - Note(degree);
        const int octave = root + 12;
        struct Step {
            int at, length, pitch;
            float vel;
        };
        std::vector<Step> steps;
        switch (plan_.bassLine) {
            case BassLine::Held:
                steps = {{0, 16, root, 0.8f}};
                break;
            case BassLine::Bounce:
                steps = {{0, 5, root, 0.9f},
                         {6, 2, root, 0.6f},
                         {8, 5, fifth, 0.8f},
                         {14, 2, octave, 0.6f}};
                break;
            case BassLine::Eighths:
                for (int p = 0; p < 16; p += 2)
                    steps.push_back(
                        {p, 2, p == 6 || p == 14 ? octave : root, p % 4 == 0 ? 0.9f : 0.7f});
                break;
            case BassLine::Syncopated:
                steps = {{0, 3, root, 0.95f}, {3, 3, root, 0.7f},   {6, 2, octave, 0.75f},
                         {8, 3, root, 0.9f},  {11, 3, fifth, 0.7f}, {14, 2, root, 0.7f}};
                break;
            case BassLine::Gallop:
                for (int p = 0; p < 16; p += 4) {
                    int pitch = p == 12 ? fifth : root;
                    steps.push_back({p, 2, pitch, 0.95f});
                    steps.push_back({p + 2, 1, pitch, 0.65f});
                    steps.push_back({p + 3, 1, pitch, 0.7f});
                }
                break;
            case BassLine::Sixteenths:
                for (int p = 0; p < 16; ++p) {
                    int pitch = p % 8 == 6 ? octave : (p == 11 ? fifth : root);
                    steps.push_back({p, 1, pitch, p % 4 == 0 ? 1.0f : 0.7f});
                }
                break;
        }
        if (varied) {
            const int walk[] = {third, fifth, octave};
            int next = 0;
            for (Step& st : steps)
                if (st.at % 8 != 0 && st.pitch == root)
                    st.pitch = walk[next++ % 3];
        }
        for (const Step& st : steps)
            arr_.notes.push_back({start + At(st.at), st.length / 4.0 * 0.85,
                                  static_cast<float>(st.pitch), st.vel, kBass});
    }

    void PlayArp(int degree, double start) {
        std::array<int, 6> tones;
        for (int k = 0; k < 3; ++k) {
            // Folding can leave the tones out of order. For a C major chord around 67 they come as
            // 72, 64, 67, hence the sort before the pattern climbs them.
            tones[k] = NearOctave(Note(degree + 2 * k), plan_.leadCentre - 7);
            tones[k + 3] = tones[k] + 12;
        }
        std::sort(tones.begin(), tones.end());
        // Up and back down in ten steps, with the top and bottom notes played once a cycle.
        static constexpr int kOrder[] = {0, 1, 2, 3, 4, 5, 4, 3, 2, 1};
        // The place in the cycle is kept between bars: at two sixteenths a note, a bar plays eight
        // of the ten steps and the next bar carries on from there.
        for (int p = 0; p < kSixteenths; p += plan_.arpStep, ++arpStep_) {
            int pitch = tones[kOrder[arpStep_ % 10]];
            float vel = (p % 4 == 0 ? 0.75f : 0.55f) * (0.9f + 0.1f * rng_.Uniform());
            arr_.notes.push_back(
                {start + At(p), plan_.arpStep / 4.0 * 0.7, static_cast<float>(pitch), vel, kArp});
        }
    }

    void AddHits(Drum drum, std::string_view hits, double start, float scale) {
        for (int p = 0; p < kSixteenths && p < static_cast<int>(hits.size()); ++p) {
            float v = HitVelocity(hits[p]);
            if (v > 0.0f)
                arr_.drums.push_back(
                    {start + At(p), drum, scale * v * (0.9f + 0.1f * rng_.Uniform())});
        }
    }

    void PlayDrums(const Section& s, int barInSection, double start) {
        const bool full = s.drums >= 2;
        const bool fill = barInSection == s.bars - 1;
        for (const Pattern& pat : full ? groove_.full : groove_.light) {
            std::string_view hits = pat.hits;
            // The fill brings its own snare, so the groove's backbeat makes way for it; kick, hats
            // and the rest play on.
            if (fill && (pat.drum == Drum::Snare || pat.drum == Drum::Clap))
                continue;
            AddHits(pat.drum, hits, start, full ? 1.0f : 0.8f);
        }
        if (fill)
            PlayFill(start, full);
        // With a crash every 4 bars, bars 0, 4 and 8 qualify, the first one louder. The test for
        // above zero also guards the remainder against a zero divisor.
        const bool crash = barInSection == 0 || (groove_.crashEveryBars > 0 &&
                                                 barInSection % groove_.crashEveryBars == 0);
        if (full && crash)
            arr_.drums.push_back({start, Drum::Crash, barInSection == 0 ? 0.7f : 0.45f});
    }

    // The last bar of a section rolls into the next: a snare run, or toms where the groove
    // has them.
    void PlayFill(double start, bool full) {
        // This groove has no snare, so its fill is tapped on the rim, on top of the rim pattern
        // when the section is full.
        if (plan_.groove == Groove::Sparse) {
            AddHits(Drum::Rim, "....o...o.o.o.oo", start, 0.8f);
            return;
        }
        AddHits(Drum::Snare, full ? "....X.....x.xoxX" : "....o.......o.oo", start, 0.9f);
        if (groove_.tomFills && full) {
            AddHits(Drum::TomHigh, "........x.x.....", start, 0.8f);
            AddHits(Drum::TomLow, "............x.x.", start, 0.85f);
        }
    }

    const TrackPlan& plan_;
    GrooveTable groove_;
    Noise rng_;
    Arrangement arr_;
    int leadBase_ = 0;
    static constexpr int kNoNote = -1000;
    int lastLead_ = kNoNote;  // scale index of the tune's last note
    int counterBase_ = 0;
    int lastCounter_ = kNoNote;  // and of the counter-melody's
    int counterDir_ = -1;
    int arpStep_ = 0;
    Theme themes_[2];
    Theme varied_[2];  // as they come back
};

}  // namespace

// In C major from 60, index 9 gives 60 + 12 + 4 = 76, and index -1 gives 60 - 12 + 11 = 59.
int ScaleNote(int tonic, Mode mode, int index) {
    const int* scale = kScales[static_cast<int>(mode)];
    return tonic + 12 * FloorDiv(index, 7) + scale[Mod7(index)];
}

// The composer lives only for this expression, so its reference to the plan stays valid
// throughout.
Arrangement Compose(const TrackPlan& plan) {
    return Composer(plan).Run();
}

}  // namespace soundgen
