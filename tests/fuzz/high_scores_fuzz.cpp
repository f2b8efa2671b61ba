// The three high-score copies as the player's disk may hold them. The input is a mode byte,
// a result (score and level, 32 bits each) and the copies: with the mode's lowest bit set
// all three are the rest of the input (copies that agree, on whatever table), else three
// pieces of 360 bytes of it. Whatever the copies held, the table taken is one that can be:
// ranks 1 to 15 once each, following the scores. The result entered into it keeps it so,
// and the three copies then agree with it (as the game compares them).
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz_support.h"
#include "persist/high_scores.h"
#include "persist/little_endian.h"

namespace {

constexpr size_t kCopyBytes = 360;
constexpr size_t kHeaderBytes = 9;

using Bytes = std::vector<uint8_t>;

bool Above(const HighScoreEntry& a, const HighScoreEntry& b) {
    return a.score > b.score || (a.score == b.score && a.level > b.level);
}

bool TableCanBe() {
    bool seen[kHighScoreEntries + 1] = {};
    for (const HighScoreEntry& entry : highScores) {
        if (entry.rank < 1 || entry.rank > kHighScoreEntries || seen[entry.rank]) {
            return false;
        }
        seen[entry.rank] = true;
        if (entry.name[10] != 0 || entry.name[11] != 0) {
            return false;
        }
    }
    for (const HighScoreEntry& a : highScores) {
        for (const HighScoreEntry& b : highScores) {
            if (a.rank < b.rank && Above(b, a)) {
                return false;
            }
        }
    }
    return true;
}

Bytes ReadCopy(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), {});
}

// A copy's 15 records as the game compares them: each name over its first 10 bytes, up to a
// NUL (the bytes after it and the last two are not read), then rank, score and level.
Bytes AsCompared(Bytes copy) {
    copy.resize(kCopyBytes);
    for (size_t record = 0; record < kHighScoreEntries; ++record) {
        uint8_t* name = copy.data() + record * 24;
        const size_t length = strnlen(reinterpret_cast<const char*>(name), kHighScoreNameLength);
        std::memset(name + length, 0, 12 - length);
    }
    return copy;
}

// Whole and the same in their 15 records, as the game compares them; what a copy holds
// beyond them is ignored.
bool CopiesAgree(const HighScorePaths& paths) {
    Bytes copies[] = {ReadCopy(paths.first), ReadCopy(paths.second), ReadCopy(*paths.third)};
    for (Bytes& copy : copies) {
        if (copy.size() < kCopyBytes) {
            return false;
        }
        copy = AsCompared(copy);
    }
    return copies[1] == copies[0] && copies[2] == copies[0];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kHeaderBytes) {
        return 0;
    }
    const bool agreeing = (data[0] & 1) != 0;
    const int32_t score = GetLittleEndian32(data + 1);
    const int32_t level = GetLittleEndian32(data + 5);
    const uint8_t* copies = data + kHeaderBytes;
    const size_t copiesSize = size - kHeaderBytes;

    HighScorePaths paths;
    paths.first = FuzzHome() / "drive_c" / "zotqe.dat";
    paths.second = FuzzHome() / "hs.dat";
    paths.third = FuzzHome() / "windows" / "hbrk.dat";
    const std::filesystem::path all[] = {paths.first, paths.second, *paths.third};
    for (size_t i = 0; i < 3; ++i) {
        const size_t from = agreeing ? 0 : std::min(copiesSize, i * kCopyBytes);
        const size_t to = agreeing ? copiesSize : std::min(copiesSize, from + kCopyBytes);
        WriteFuzzFile(all[i], copies + from, to - from);
    }

    LoadHighScoresFrom(paths);
    FUZZ_CHECK(TableCanBe());
    FUZZ_CHECK(CopiesAgree(paths));

    HighScoreEntry before[kHighScoreEntries];
    std::memcpy(before, highScores, sizeof before);
    FUZZ_CHECK(AddHighScoreTo(paths, "Fuzz", score, level) == 1);
    FUZZ_CHECK(TableCanBe());
    FUZZ_CHECK(CopiesAgree(paths));
    bool beatsOne = false;
    for (const HighScoreEntry& entry : before) {
        beatsOne = beatsOne || Above(HighScoreEntry{{}, 0, score, level}, entry);
    }
    if (score != 0 && beatsOne) {
        bool entered = false;
        for (const HighScoreEntry& entry : highScores) {
            entered = entered || (std::strcmp(entry.name, "Fuzz") == 0 && entry.score == score &&
                                  entry.level == level);
        }
        FUZZ_CHECK(entered);
    } else {
        FUZZ_CHECK(std::memcmp(before, highScores, sizeof before) == 0);
    }
    return 0;
}
