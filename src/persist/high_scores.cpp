#include "persist/high_scores.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "persist/little_endian.h"
#include "platform/atomic_write.h"
#include "platform/file_locations.h"
#include "platform/file_read.h"
#include "platform/printable.h"

HighScoreEntry highScores[kHighScoreEntries] = {};

namespace {

namespace fs = std::filesystem;

constexpr int kRecordSize = 24;
constexpr int kFileSize = kHighScoreEntries * kRecordSize;  // 360
constexpr int32_t kNoRank = kHighScoreEntries + 1;          // 16: pushed off the table

struct DefaultEntry {
    const char* name;
    int32_t score;
    int32_t level;
};

constexpr DefaultEntry kDefaultTable[kHighScoreEntries] = {
    {"Vok", 22500, 23},         {"Dobek", 17000, 21},     {"Varlen", 10300, 20},
    {"Gray Tusk", 5900, 18},    {"MornaQuill", 5300, 18}, {"OskTavrell", 5100, 17},
    {"Hollick", 3100, 15},      {"Brisko", 2900, 13},     {"Wendlegap", 2300, 12},
    {"Ferrowhistle", 1000, 12}, {"Dusk Heron", 800, 11},  {"Sir_Pockett", 600, 8},
    {"Elbo", 400, 7},           {"Nebula_Qo", 200, 5},    {"Tremor", 100, 5},
};

// A name as stored: at most 10 characters, NUL-padded, bytes 10 and 11 zero.
void SetName(HighScoreEntry* entry, const char* name) {
    std::memset(entry->name, 0, sizeof entry->name);
    std::strncpy(entry->name, name, kHighScoreNameLength);
}

void TableToBytes(const HighScoreEntry* records, uint8_t* bytes) {
    for (int i = 0; i < kHighScoreEntries; ++i) {
        uint8_t* record = bytes + i * kRecordSize;
        std::memset(record, 0, 12);
        std::memcpy(record, records[i].name, kHighScoreNameLength);
        PutLittleEndian32(record + 12, records[i].rank);
        PutLittleEndian32(record + 16, records[i].score);
        PutLittleEndian32(record + 20, records[i].level);
    }
}

void TableFromBytes(const uint8_t* bytes, HighScoreEntry* records) {
    for (int i = 0; i < kHighScoreEntries; ++i) {
        const uint8_t* record = bytes + i * kRecordSize;
        std::memcpy(records[i].name, record, 12);
        records[i].rank = GetLittleEndian32(record + 12);
        records[i].score = GetLittleEndian32(record + 16);
        records[i].level = GetLittleEndian32(record + 20);
    }
}

// A whole new copy written beside its file, unless the file is read-only.
platform::PendingFile WriteCopy(const fs::path& path, const uint8_t* bytes) {
    if (platform::IsReadOnly(path.string())) {
        return platform::PendingFile();
    }
    return platform::PendingFile(path.string(), bytes, kFileSize);
}

void SayNotSaved(const fs::path& path, const std::string& problem) {
    if (path.empty()) {
        return;  // no user dir: the start said that nothing is saved
    }
    std::fprintf(stderr, "%s: cannot be written (%s); the high scores are not saved\n",
                 platform::Printable(path.string()).c_str(), platform::Printable(problem).c_str());
}

// Writes the table to the three copies. Every new copy is written and flushed beside its
// file before any replaces the old one, so no copy is ever left empty or half written.
// When any copy cannot be written (a full disk, a read-only copy, one that cannot be read
// and so is kept), no copy is replaced: the old three still agree and the table they hold
// survives, where bringing only the others up to date would leave copies that disagree
// and so lose the table at the next load.
bool SaveToAll(const HighScorePaths& paths, const HighScoreEntry* records) {
    uint8_t bytes[kFileSize];
    TableToBytes(records, bytes);
    const fs::path places[] = {paths.first, paths.second, *paths.third};
    std::vector<platform::PendingFile> copies;
    for (const fs::path& place : places) {
        copies.push_back(WriteCopy(place, bytes));
    }
    for (size_t i = 0; i < copies.size(); ++i) {
        if (copies[i].state() != platform::PendingFile::State::kWritten) {
            SayNotSaved(places[i], platform::IsReadOnly(places[i].string())
                                       ? std::string("read-only")
                                       : copies[i].problem());
            return false;  // the new copies go unrenamed
        }
    }
    for (size_t i = 0; i < copies.size(); ++i) {
        if (!copies[i].Replace()) {
            SayNotSaved(places[i], copies[i].problem());
            return false;
        }
    }
    return true;
}

bool SameEntry(const HighScoreEntry& a, const HighScoreEntry& b) {
    return std::strncmp(a.name, b.name, kHighScoreNameLength) == 0 && a.rank == b.rank &&
           a.score == b.score && a.level == b.level;
}

bool TablesAgree(const HighScoreEntry* t1, const HighScoreEntry* t2, const HighScoreEntry* t3) {
    for (int i = 0; i < kHighScoreEntries; ++i) {
        if (!SameEntry(t1[i], t2[i]) || !SameEntry(t1[i], t3[i])) {
            return false;
        }
    }
    return true;
}

// (score, level) that ranks above the other's: a higher score, or the same with a higher
// level.
bool RanksAbove(const HighScoreEntry& a, const HighScoreEntry& b) {
    return a.score > b.score || (a.score == b.score && a.level > b.level);
}

// The ranks are 1 to 15, once each, and follow the scores: no record outranks one that
// ranks above it. A table that breaks this (a flipped bit, a hand edit) cannot take a new
// result: two records would share a rank, and a rank near the largest int would overflow
// as it is pushed down.
bool TableIsSound(const HighScoreEntry* records) {
    bool seen[kHighScoreEntries + 1] = {};
    for (int i = 0; i < kHighScoreEntries; ++i) {
        const int32_t rank = records[i].rank;
        if (rank < 1 || rank > kHighScoreEntries || seen[rank]) {
            return false;
        }
        seen[rank] = true;
    }
    for (int i = 0; i < kHighScoreEntries; ++i) {
        for (int j = 0; j < kHighScoreEntries; ++j) {
            if (records[i].rank < records[j].rank && RanksAbove(records[j], records[i])) {
                return false;
            }
        }
    }
    return true;
}

void TakeTable(const HighScoreEntry* records) {
    for (int i = 0; i < kHighScoreEntries; ++i) {
        highScores[i] = records[i];
        highScores[i].name[kHighScoreNameLength] = 0;
        highScores[i].name[kHighScoreNameLength + 1] = 0;
    }
}

// Pushes every entry that (score, level) beats one rank down; returns the best rank beaten,
// or 16 when none is.
int32_t DemoteBeatenEntries(int32_t score, int32_t level) {
    const HighScoreEntry result{{}, 0, score, level};
    int32_t newRank = kNoRank;
    for (HighScoreEntry& entry : highScores) {
        if (RanksAbove(result, entry)) {
            newRank = std::min(newRank, entry.rank);
            ++entry.rank;
        }
    }
    return newRank;
}

void EnterResult(const char* name, int32_t newRank, int32_t score, int32_t level) {
    for (HighScoreEntry& entry : highScores) {
        if (entry.rank == kNoRank) {
            SetName(&entry, name);
            entry.rank = newRank;
            entry.score = score;
            entry.level = level;
            return;
        }
    }
}

}  // namespace

void DefaultHighScores(HighScoreEntry* records) {
    for (int i = 0; i < kHighScoreEntries; ++i) {
        SetName(&records[i], kDefaultTable[i].name);
        records[i].rank = i + 1;
        records[i].score = kDefaultTable[i].score;
        records[i].level = kDefaultTable[i].level;
    }
}

// Read only: a save alone writes the copies, so a read-only copy (or user dir) still shows
// its table. A missing copy is not made here: the defaults' save that follows writes it
// whole, and a program killed between the two must not leave it empty.
int ReadHighScoreFile(const fs::path& path, HighScoreEntry* records) {
    std::vector<uint8_t> bytes;
    if (platform::ReadFileStart(path.string(), kFileSize, &bytes) != platform::FileRead::kRead ||
        bytes.size() != kFileSize) {
        return 0;
    }
    TableFromBytes(bytes.data(), records);
    return 1;
}

int LoadHighScoresFrom(const HighScorePaths& paths) {
    HighScoreEntry t1[kHighScoreEntries] = {};
    HighScoreEntry t2[kHighScoreEntries] = {};
    HighScoreEntry t3[kHighScoreEntries] = {};
    bool consistent = paths.third.has_value();
    consistent = ReadHighScoreFile(paths.first, t1) && consistent;
    consistent = ReadHighScoreFile(paths.second, t2) && consistent;
    if (paths.third) {
        consistent = ReadHighScoreFile(*paths.third, t3) && consistent;
    }
    // A damaged table is no better than copies that disagree, even when all three agree on it.
    if (consistent && TablesAgree(t1, t2, t3) && TableIsSound(t1)) {
        TakeTable(t1);
        return 1;
    }
    DefaultHighScores(highScores);
    if (paths.third) {
        SaveToAll(paths, highScores);
    }
    return 0;
}

int AddHighScoreTo(const HighScorePaths& paths, const char* name, int32_t score, int32_t level) {
    LoadHighScoresFrom(paths);
    if (score == 0) {
        return 1;
    }
    int32_t newRank = DemoteBeatenEntries(score, level);
    if (newRank < kNoRank) {
        EnterResult(name, newRank, score, level);
    }
    if (!paths.third) {
        return 0;
    }
    return SaveToAll(paths, highScores) ? 1 : 0;
}

HighScorePaths PlayerHighScorePaths() {
    HighScorePaths paths;
    paths.first = platform::GamePath("C:\\zotqe.dat");
    paths.second = platform::GamePath("hs.dat");
    std::string windows = platform::WindowsDirectory();
    if (!windows.empty()) {
        paths.third = platform::GamePath(windows + "\\hbrk.dat");
    }
    return paths;
}

int LoadHighScores() {
    return LoadHighScoresFrom(PlayerHighScorePaths());
}

int AddHighScore(const char* name, int32_t score, int32_t level) {
    return AddHighScoreTo(PlayerHighScorePaths(), name, score, level);
}
