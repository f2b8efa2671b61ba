#include "game/level_track.h"

#include "game/level_generator.h"
#include "game/random.h"

namespace {

constexpr int kLevelTracks = 9;  // "music\\Tarsolan1.ogg" to "music\\Tarsolan9.ogg"

// Whether a career level may play the track: a new pair joins with each planet.
bool TrackAllowed(int track, int level) {
    switch (track) {
        case 7:
        case 8:
            return true;
        case 1:
        case 2:
            return level >= PlanetStart(2);
        case 3:
        case 4:
            return level >= PlanetStart(3);
        case 5:
        case 6:
            return level >= PlanetStart(4);
        case 9:
            return level >= PlanetStart(5);
        default:
            return false;
    }
}

}  // namespace

int ChooseLevelTrack(int custom, int level) {
    int track = RandomRange(1, kLevelTracks + 1);
    while (!custom && !TrackAllowed(track, level)) {
        track = RandomRange(1, kLevelTracks + 1);
    }
    return track;
}
