#pragma once
// The replays folder in the user dir, where every game is recorded, and what stays in it.
// A replay's name says when the game began, who played it and what it scored:
//
//   2027-01-09_21-40-05_Pilot_1234.tsreplay              a career
//   2027-01-09_21-40-05_Pilot_1234_high-score.tsreplay   one that entered the high-score table
//   2027-01-09_21-52-17_Pilot_custom_187.tsreplay        a custom level
//   2027-01-09_22-03-44_Pilot_unfinished.tsreplay        one being played, or whose game was
//                                                        killed before it could finish it
//
// The newest kKeptReplays stay, and every career that entered the high-score table; the
// older ones go. While those kept take more than kMostReplayFolderBytes, the oldest go too,
// those of no high score first, but never the newest. Files of any other name (a replay a
// friend sent) are left alone.
#include <cstdint>
#include <optional>
#include <string>

constexpr char kReplayExtension[] = ".tsreplay";
constexpr int kKeptReplays = 30;
constexpr uint64_t kMostReplayFolderBytes = 50u << 20;

// <user dir>/replays.
std::string ReplayFolder();

struct ReplayName {
    int64_t date = 0;     // when the game began, seconds since 1970 (shown in local time)
    std::string player;   // cut to what a file name takes: letters, digits and '-', the rest '_'
    bool custom = false;  // a custom level
    std::optional<int32_t> score;  // none: unfinished
    bool highScore = false;
};
std::string ReplayFileName(const ReplayName& name);

// A replay's date (seconds since 1970) in local time, as strftime writes it by `format`.
std::string LocalDate(int64_t date, const char* format);

// Takes out of `folder` the replays that are not to be kept.
void KeepReplays(const std::string& folder);
