#pragma once
// The table of the fifteen best results, kept three times on disk in three places. The
// copies must agree; when they do not, the built-in table replaces them all.
#include <cstdint>
#include <filesystem>
#include <optional>

constexpr int kHighScoreEntries = 15;
constexpr int kHighScoreNameLength = 10;  // characters kept of a name

// One record, 24 bytes in memory and on disk (little-endian). The order of the records is
// not the ranking: each carries its own rank, 1 the best.
struct HighScoreEntry {
    char name[12];  // up to 10 characters, NUL-padded; bytes 10 and 11 are written as 0
    int32_t rank;
    int32_t score;
    int32_t level;
};
static_assert(sizeof(HighScoreEntry) == 24);

extern HighScoreEntry highScores[kHighScoreEntries];

// 1 if the three copies agreed and the table came from them; 0 if the defaults were put in
// place (written to all three copies when all three can be written; else to none). Copies that
// agree on a damaged table (ranks not 1 to 15 once each, or not following the scores) count as
// disagreeing.
int LoadHighScores();

// Files (score, level) under `name` (its first 10 characters) if it beats an entry, and
// saves the table to all three copies. 1 if nothing needed saving or the table was saved; 0
// if saving failed (no copy is then replaced, and a line on standard error says which copy
// could not be written).
int AddHighScore(const char* name, int32_t score, int32_t level);

// 1 if the file at `path` holds 15 whole records, read into `records`; 0 otherwise (also
// for a file that cannot be read: a FIFO, a folder, a device, a read error). The file is
// only read, so a read-only one reads; a missing one stays missing.
int ReadHighScoreFile(const std::filesystem::path& path, HighScoreEntry* records);

// The three copies' places. The third is absent when the Windows directory cannot be had.
struct HighScorePaths {
    std::filesystem::path first;
    std::filesystem::path second;
    std::optional<std::filesystem::path> third;
};

// The places of the player's copies: "C:\zotqe.dat", "hs.dat", and the Windows directory
// followed by "\hbrk.dat".
HighScorePaths PlayerHighScorePaths();

// LoadHighScores and AddHighScore on the copies at `paths`.
int LoadHighScoresFrom(const HighScorePaths& paths);
int AddHighScoreTo(const HighScorePaths& paths, const char* name, int32_t score, int32_t level);

// The built-in table, in rank order.
void DefaultHighScores(HighScoreEntry* records);
