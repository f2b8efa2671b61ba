// soundgen DATA_DIR [NAME...]: renders the game's music and effects into DATA_DIR/music and
// DATA_DIR/sounds as Ogg Vorbis, reads each file back and checks it. With names, only those are
// made (and the busy-mix check is skipped). Exits non-zero on any fault.
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "catalogue.h"
#include "checks.h"
#include "dsp.h"
#include "spectrum.h"
#include "targets.h"
#include "vorbis_file.h"

namespace fs = std::filesystem;
using namespace soundgen;

namespace {

// A busy moment never reaches full scale (the mixer's last clamp), and the limiter turns it
// down by at most this much but for a thousandth of its frames.
constexpr float kFullScale = 32767.0f / 32768.0f;
constexpr float kBusyReductionLimitDb = 12.0f;
constexpr unsigned kMaxThreads = 8;

struct Result {
    const Entry* entry;
    Verdict verdict;
    double renderSeconds = 0.0;
    int encodings = 1;
    Sound kept;  // the decoded effects and level music's loudest stretch, for the busy mix
};

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The codec moves the peaks of a sound, by up to three decibels and not in proportion to its
// level, so a sound is first encoded two decibels under the loudest peak it may have; then,
// while the decoded file misses its level by more than half a decibel or peaks too high, it is
// encoded again, scaled by what it missed (its peak aimed a quarter of a decibel under the
// highest allowed), a few times at most. The checks run on the decoded files.
constexpr float kCodecHeadroomDb = 2.0f;
constexpr float kAimUnderDb = 0.25f;
constexpr float kMissDb = 0.5f;
constexpr int kMostEncodings = 5;

// The gain that brings a sound to its level (music by its average, an effect by its peak), but
// its peak no nearer than `headroomDb` to the highest allowed.
float LevelGain(const Entry& e, const Sound& s, float headroomDb) {
    const float level = e.IsMusic() ? s.Rms() : s.Peak();
    const float byPeak = DbToGain(kMaxPeakDb - headroomDb) / s.Peak();
    return std::min(byPeak, DbToGain(e.levelDb) / level);
}

bool Levelled(const Entry& e, const Sound& decoded) {
    const float level = e.IsMusic() ? decoded.Rms() : decoded.Peak();
    return decoded.Peak() <= DbToGain(kMaxPeakDb) &&
           std::fabs(GainToDb(level) - e.levelDb) <= kMissDb;
}

bool Encode(const Entry& e, const fs::path& path, const Sound& s, Sound* decoded, int* rate) {
    const fs::path part = path.string() + ".part";
    if (!WriteOggVorbis(part.string(), s, e.Quality()))
        return false;
    std::error_code error;
    fs::rename(part, path, error);
    if (error)
        return false;
    bool ok = false;
    *decoded = ReadOggVorbis(path.string(), &ok, rate);
    return ok;
}

void Make(const fs::path& dataDir, Result& r) {
    const Entry& e = *r.entry;
    const double start = Now();
    Sound s = e.render();
    Saturate(s, e.saturation);
    if (s.Peak() > 0.0f)
        s.Scale(LevelGain(e, s, kCodecHeadroomDb));
    const fs::path path = dataDir / e.RelativePath();
    Sound decoded;
    int rate = 0;
    bool ok = Encode(e, path, s, &decoded, &rate);
    while (ok && decoded.Peak() > 0.0f && !Levelled(e, decoded) && r.encodings < kMostEncodings) {
        s.Scale(LevelGain(e, decoded, kAimUnderDb));
        ok = Encode(e, path, s, &decoded, &rate);
        ++r.encodings;
    }
    if (!ok) {
        r.verdict.faults.push_back(
            "cannot be written, or does not decode as one Ogg Vorbis stream");
        return;
    }
    r.verdict = Inspect(e, decoded, rate);
    if (!e.IsMusic())
        r.kept = std::move(decoded);
    else if (std::string(e.name).starts_with("Tarsolan"))
        r.kept = LoudestExcerpt(decoded, 4.0);
    r.renderSeconds = Now() - start;
}

void RunAll(const fs::path& dataDir, std::vector<Result>& results) {
    std::atomic<size_t> next{0};
    unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            for (size_t i; (i = next++) < results.size();)
                Make(dataDir, results[i]);
        });
    for (auto& t : pool)
        t.join();
}

// Busy moments of a level, over the loudest stretch of each level track, through the mixer's
// limiter (a moment on its own thread).
bool CheckBusyMixes(const std::vector<Result>& results) {
    std::map<std::string, const Sound*> fx;
    std::vector<Sound> music;
    for (const Result& r : results) {
        if (!r.entry->IsMusic())
            fx[r.entry->name] = &r.kept;
        if (std::string(r.entry->name).starts_with("Tarsolan"))
            music.push_back(r.kept);
    }
    auto moment = [&](const char* name,
                      std::initializer_list<std::pair<const char*, int>> effects) {
        BusyMoment m{name, {}, {}, fx.at("Booster")};
        for (const auto& [effect, group] : effects) {
            m.effects.push_back(fx.at(effect));
            m.groups.push_back(group);
        }
        return m;
    };
    const BusyMoment moments[] = {
        moment("cruising", {}),  // the booster alone over the music
        moment("mine field", {{"Explosion1", 0},
                              {"Hit", 0},
                              {"Explosion2", 1},
                              {"Explosion3", 2},
                              {"ShieldUpHit", 3},
                              {"PhotonShoot", 4},
                              {"PhotonHit", 5}}),
        moment("shot down", {{"PhotonShoot", 0},
                             {"PhotonHit", 1},
                             {"Hit", 1},
                             {"Explosion3", 2},
                             {"RadiationBeltSurge", 3},
                             {"Blowup", 4},
                             {"Explosion2", 4}}),
        moment("supernova", {{"SuperNovaExplosion", 0},
                             {"Explosion1", 1},
                             {"Hit", 1},
                             {"ShieldUpHit", 2},
                             {"ActivateShield", 3},
                             {"Powerup", 4},
                             {"PhotonShoot", 5}}),
        moment("pick-up under fire", {{"Powerup", 0},
                                      {"ActivateShield", 1},
                                      {"PhotonShoot", 2},
                                      {"PhotonHit", 3},
                                      {"ShieldUpHit", 3},
                                      {"OpenLandingGear", 4},
                                      {"BounceOnPlanet", 5}}),
    };
    BusyMix measured[std::size(moments)];
    std::vector<std::thread> pool;
    for (size_t k = 0; k < std::size(moments); ++k)
        pool.emplace_back([&, k] {
            measured[k] = MeasureBusyMix(moments[k], music, static_cast<uint32_t>(k + 1));
        });
    for (auto& t : pool)
        t.join();
    bool ok = true;
    for (size_t k = 0; k < std::size(moments); ++k) {
        const BusyMix& b = measured[k];
        const bool pass = b.worstPeak < kFullScale && b.reductionDb999 <= kBusyReductionLimitDb;
        std::printf(
            "busy mix %-18s music, booster + %zu: sum peak median %5.2f, worst %5.2f dBFS; "
            "out: peak %5.2f dBFS, %4.1f %% of frames limited, gain reduction 99.9th percentile "
            "%4.2f dB %s\n",
            moments[k].name.c_str(), moments[k].effects.size(), GainToDb(b.medianSumPeak),
            GainToDb(b.worstSumPeak), GainToDb(b.worstPeak), 100.0f * b.limitedShare,
            b.reductionDb999, pass ? "ok" : "TOO LOUD");
        ok = ok && pass;
    }
    return ok;
}

// Effects that must not sound like another, where both were made in this run.
bool CheckLikenesses(const std::vector<Result>& results) {
    auto decoded = [&](const char* name) -> const Sound* {
        for (const Result& r : results)
            if (std::string(r.entry->name) == name && !r.entry->IsMusic())
                return &r.kept;
        return nullptr;
    };
    bool ok = true;
    for (const Likeness& l : Likenesses()) {
        const Sound *a = decoded(l.file), *b = decoded(l.other);
        if (!a || !b || a->frames() == 0 || b->frames() == 0)
            continue;
        const double likeness = SpectralLikeness(*a, *b);
        const bool pass = likeness <= l.most;
        std::printf("likeness %s to %s: %.3f (at most %.2f) %s\n", l.file, l.other, likeness,
                    l.most, pass ? "ok" : "TOO ALIKE");
        ok = ok && pass;
    }
    return ok;
}

void Report(const Result& r) {
    const Measurement& m = r.verdict.measured;
    std::printf("%-30s %6.2f s  peak %6.1f  rms %6.1f  loudest 100 ms %6.1f dBFS",
                r.entry->RelativePath().c_str(), m.seconds, m.peakDb, m.rmsDb, m.loudestDb);
    if (r.entry->Loops())
        std::printf("  seam %.2f, kink %.2f", m.seamStep, m.seamKink);
    else
        std::printf("  onset %.2f ms", m.onsetMs);
    if (r.entry->kind == Kind::OnceMusic)
        std::printf("  tail fall %.1f dB", m.tailFallDb);
    std::printf("  (%.1f s", r.renderSeconds);
    if (r.encodings > 1)
        std::printf(", encoded %d times", r.encodings);
    std::printf(")\n");
    for (size_t i = 0; i < m.readings.size(); ++i)
        std::printf("%s%s", i == 0 ? "    " : ", ", Describe(m.readings[i]).c_str());
    if (!m.readings.empty())
        std::printf("\n");
    for (const std::string& f : r.verdict.faults)
        std::printf("  FAULT: %s\n", f.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: soundgen DATA_DIR [NAME...]\n");
        return 2;
    }
    const double start = Now();
    const fs::path dataDir = argv[1];
    std::vector<Result> results;
    if (argc == 2) {
        for (const Entry& e : Catalogue())
            results.push_back({&e, {}, 0.0, 1, {}});
    } else {
        for (int i = 2; i < argc; ++i) {
            const Entry* e = FindEntry(argv[i]);
            if (!e) {
                std::fprintf(stderr, "soundgen: no sound named %s\n", argv[i]);
                return 2;
            }
            results.push_back({e, {}, 0.0, 1, {}});
        }
    }
    std::error_code ec;
    fs::create_directories(dataDir / "music", ec);
    fs::create_directories(dataDir / "sounds", ec);

    RunAll(dataDir, results);
    bool ok = true;
    for (const Result& r : results) {
        Report(r);
        ok = ok && r.verdict.faults.empty();
    }
    ok = CheckLikenesses(results) && ok;
    if (argc == 2 && ok)
        ok = CheckBusyMixes(results);
    std::printf("soundgen: %zu files in %.1f s, %s\n", results.size(), Now() - start,
                ok ? "all checks passed" : "CHECKS FAILED");
    return ok ? 0 : 1;
}
