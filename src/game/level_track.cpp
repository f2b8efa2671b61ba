#include "game/level_track.h"

#include "game/random.h"

namespace {

// Whether a career level may play the track: a new pair joins with each planet.
bool TrackAllowed(int track, int level) {
    switch (track) {
        case 7:
        case 8:
            return true;
        case 1:
        case 2:
            return level >= 6;
        case 3:
        case 4:
            return level >= 14;
        case 5:
        case 6:
            return level >= 22;
        case 9:
            return level >= 30;
        default:
            return false;
    }
}

}  // namespace

int ChooseLevelTrack(int custom, int level) {
    int track = RandomRange(1, 10);
    while (!custom && !TrackAllowed(track, level)) {
        track = RandomRange(1, 10);
    }
    return track;
}
