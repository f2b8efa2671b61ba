/*
 * Builds the names recordings are stored under and thins out the folder that holds them.
 * KeepReplays works from names and file sizes alone and opens no replay: it recognises, orders and
 * spares files by the date and the high-score mark that ReplayFileName puts in the name. The two
 * must therefore change together, along with the constants at the top.
 */
#include "persist/replay_folder.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <vector>

#include "platform/file_locations.h"

namespace {

namespace fs = std::filesystem;

constexpr char kHighScoreMark[] = "_high-score";
// Letters stand for a digit and the other characters for themselves, so this must agree with the
// strftime pattern in ReplayFileName.
constexpr char kDateForm[] = "YYYY-MM-DD_HH-MM-SS_";

// Whether the name is one the game gives: a date first, then the rest, and the extension.
bool GameReplayName(const std::string& name) {
    const std::string form = kDateForm;
    const std::string extension = kReplayExtension;
    // At least one character must stand between date and extension; the length test also keeps
    // name[i] below in bounds.
    if (name.size() <= form.size() + extension.size() || !name.ends_with(extension)) {
        return false;
    }
    for (size_t i = 0; i < form.size(); ++i) {
        const bool digit = std::isalpha(static_cast<unsigned char>(form[i])) != 0;
        if (digit ? !std::isdigit(static_cast<unsigned char>(name[i])) : name[i] != form[i]) {
            return false;
        }
    }
    return true;
}

struct Kept {
    fs::path path;
    uint64_t bytes = 0;
    bool highScore = false;
};

}  // namespace

std::string ReplayFolder() {
    return platform::UserDir() + "/replays";
}

std::string LocalDate(int64_t date, const char* format) {
    const std::time_t seconds = static_cast<std::time_t>(date);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[64];
    // strftime gives 0 when the text does not fit in the 64 bytes, and the result is then empty.
    return std::strftime(text, sizeof text, format, &local) > 0 ? text : "";
}

std::string ReplayFileName(const ReplayName& name) {
    const std::string when = LocalDate(name.date, "%Y-%m-%d_%H-%M-%S");
    std::string player;
    for (char c : name.player) {
        const bool plain = std::isalnum(static_cast<unsigned char>(c)) || c == '-';
        // The test against 0x80 turns away letters a locale might accept, so each byte of a UTF-8
        // character becomes its own '_'.
        player += plain && static_cast<unsigned char>(c) < 0x80 ? c : '_';
    }
    if (player.empty()) {
        player = "Player";
    }
    std::string file = when + "_" + player;
    if (name.custom) {
        file += "_custom";
    }
    file += '_';
    file += name.score.has_value() ? std::to_string(*name.score) : std::string("unfinished");
    if (name.highScore) {
        file += kHighScoreMark;
    }
    return file + kReplayExtension;
}

void KeepReplays(const std::string& folder) {
    std::error_code error;
    std::vector<Kept> replays;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (GameReplayName(name) && entry.is_regular_file(error)) {
            const bool highScore = name.ends_with(std::string(kHighScoreMark) + kReplayExtension);
            replays.push_back({entry.path(), entry.file_size(error), highScore});
        }
    }
    // Newest first: the names begin with the date.
    std::sort(replays.begin(), replays.end(),
              [](const Kept& a, const Kept& b) { return a.path.filename() > b.path.filename(); });
    std::vector<Kept> kept;
    for (size_t i = 0; i < replays.size(); ++i) {
        // High scores take up places among the newest kKeptReplays too; beyond those, only the
        // mark saves a file.
        if (static_cast<int>(i) < kKeptReplays || replays[i].highScore) {
            kept.push_back(replays[i]);
        } else {
            fs::remove(replays[i].path, error);
        }
    }
    uint64_t total = 0;
    for (const Kept& replay : kept) {
        total += replay.bytes;
    }
    // Too much even so: the oldest go, those of no high score before the others; the
    // newest, the game just played, stays.
    for (bool highScores : {false, true}) {
        // With three kept, i takes the values 2 and 1, so index 0, the newest, is out of reach.
        for (size_t i = kept.size(); i-- > 1 && total > kMostReplayFolderBytes;) {
            if (kept[i].highScore == highScores && fs::remove(kept[i].path, error)) {
                total -= kept[i].bytes;
            }
        }
    }
}
