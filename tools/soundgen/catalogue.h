// Every file the generator writes: where it goes, what kind of sound it is, the length it must
// have, the level it is brought to, and the function that makes it.
#pragma once

#include <span>
#include <string>

#include "sound.h"

namespace soundgen {

enum class Kind {
    LoopingMusic,   // streams and loops: the end must join the start
    OnceMusic,      // a jingle or closing piece: starts at once, ends in silence
    Effect,         // starts on its first sample, ends in silence
    LoopingEffect,  // the booster: a seamless loop
};

// The codec's VBR quality (0..1). The music is most of the game's size on disk and is encoded
// at 0.40: under it the encoder starts putting noise of its own in place of what lies between
// 12 and 16 kHz and cuts off at 18 kHz rather than 19, and over it the files grow fastest
// (0.45 takes a tenth more room). The effects are small and keep 0.45.
constexpr float kMusicQuality = 0.40f;
constexpr float kEffectQuality = 0.45f;

struct Entry {
    const char* folder;  // "music" or "sounds"
    const char* name;    // the file's name without ".ogg"
    Kind kind;
    double minSeconds, maxSeconds;
    float saturation;  // how far its peaks are rounded off first (0 none, 1 strong)
    // The level it is brought to: an effect's peak, music's average (RMS) level. No file's
    // peak goes over -3 dBFS (kMaxPeakDb in checks.h).
    float levelDb;
    Sound (*render)();
    // A level track's tempo (beats a minute), by which its mix and its repeats are checked
    // bar by bar; 0 for every other file.
    float bpm = 0.0f;

    std::string RelativePath() const { return std::string(folder) + "/" + name + ".ogg"; }
    bool Loops() const { return kind == Kind::LoopingMusic || kind == Kind::LoopingEffect; }
    bool IsMusic() const { return kind == Kind::LoopingMusic || kind == Kind::OnceMusic; }
    float Quality() const { return IsMusic() ? kMusicQuality : kEffectQuality; }
};

std::span<const Entry> Catalogue();
const Entry* FindEntry(const std::string& name);

}  // namespace soundgen
