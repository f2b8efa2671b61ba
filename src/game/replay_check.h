#pragma once
// A recorded game played again, neither seen nor heard, as fast as the processor goes, and
// each level's end compared with the recording's. Each level is made and set up as the
// recorded one was (game/replay_level.h) and ticked at the recorded times with the recorded
// keys; nothing is drawn that no rule reads (render/display_surfaces.h: DrawingOn) and no
// sound is loaded. The check says, a line a level, what each level came to.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "persist/replay_file.h"
#include "platform/surface.h"

// What `tarsolan --verify` ends with.
constexpr int kReplayMatches = 0;     // every level ended as recorded
constexpr int kReplayDiffers = 1;     // one did not (the lines say which and how)
constexpr int kReplayUnreadable = 2;  // the file is not a replay that can be read
constexpr int kReplayIncomplete = 3;  // it stops before the game's end, and matches so far

// The drawing a check needs: the 5-6-5 pixel layout and a back buffer of the screen's size
// that nothing shows (the sprites draw on it), and a window taken to show (nothing hides
// it: the contact tests run), in place for the check's life. Drawing is off (DrawingOn)
// unless `drawn`; sprites made meanwhile load their pictures when a contact test reads them.
class UnseenPlay {
public:
    explicit UnseenPlay(bool drawn = false);
    ~UnseenPlay();
    UnseenPlay(const UnseenPlay&) = delete;
    UnseenPlay& operator=(const UnseenPlay&) = delete;

private:
    std::unique_ptr<platform::Surface> backBuffer_;
    platform::Surface* before_;
    bool windowActiveBefore_;
};

// Plays `replay` again, handing each line to `say` as its level ends: a level's, then the
// total (or where the file stops), or what differs. One of the statuses above but the
// unreadable one. An UnseenPlay must be in place. `afterTick`, when given, runs after each
// tick played again, with the records as the tick left them.
int CheckReplay(const Replay& replay, const std::function<void(const std::string&)>& say,
                const std::function<void()>& afterTick = {});

// The whole of `tarsolan --verify FILE`: the file read, checked, its lines on standard
// output (a file that cannot be read: why, on standard error), and the status.
int VerifyReplayFile(const std::string& path);
// The replay in the file, or, when it cannot be read, nothing, with why on standard error.
std::optional<Replay> ReadReplayOrSay(const std::string& path);
