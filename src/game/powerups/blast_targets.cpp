#include "game/powerups/blast_targets.h"

#include <memory>

#include "audio/ogg_sound.h"
#include "audio/sound_catalogue.h"
#include "game/obstacles/deadmine.h"
#include "game/obstacles/large_debris.h"
#include "game/obstacles/medium_debris.h"
#include "game/obstacles/meteor.h"
#include "game/obstacles/obstacle_contact.h"
#include "game/obstacles/photon_turret.h"
#include "game/obstacles/small_debris.h"

namespace {

// The screen's 600 rows widened by the kind's height on both sides; turrets are 116 high
// and are not hit below the screen.
constexpr BlastBand kBands[kBlastKinds] = {
    {-15, 615}, {-40, 640}, {-90, 690}, {-35, 635}, {-44, 644}, {-116, 600},
};

bool InBand(float worldY, int kind) {
    float row = ScreenRow(worldY);
    return row > static_cast<float>(kBands[kind].top) &&
           row < static_cast<float>(kBands[kind].bottom);
}

// Destroys the piece if it is alive and in the kind's band, with the kind's sound.
template <typename Piece>
bool DestroyIfInView(Piece& piece, int kind, OggSound* sound) {
    if (!piece.alive || !InBand(static_cast<float>(piece.y), kind)) {
        return false;
    }
    piece.Destroy();
    PlayEffect(sound);
    return true;
}

template <typename Piece, size_t N>
bool DestroyFirstPiece(const std::array<std::unique_ptr<Piece>, N>& table, int kind,
                       OggSound* sound) {
    for (const std::unique_ptr<Piece>& piece : table) {
        if (piece != nullptr && DestroyIfInView(*piece, kind, sound)) {
            return true;
        }
    }
    return false;
}

bool DestroyFirstMine() {
    for (DeadmineField& field : deadmineFields) {
        if (field.count == -1) {
            continue;
        }
        for (const std::unique_ptr<Deadmine>& mine : field.mines) {
            if (DestroyIfInView(*mine, kBlastMines, explosion1Sound)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

BlastBand BlastBandOf(int kind) {
    return kBands[kind];
}

bool DestroyFirstInView(int kind) {
    switch (kind) {
        case kBlastSmallDebris:
            return DestroyFirstPiece(smallDebris, kind, explosion3Sound);
        case kBlastMediumDebris:
            return DestroyFirstPiece(mediumDebris, kind, explosion2Sound);
        case kBlastLargeDebris:
            return DestroyFirstPiece(largeDebris, kind, explosion1Sound);
        case kBlastMeteors:
            return DestroyFirstPiece(meteors, kind, explosion2Sound);
        case kBlastMines:
            return DestroyFirstMine();
        case kBlastTurrets:
            return DestroyFirstPiece(photonTurrets, kind, explosion1Sound);
        default:
            return false;
    }
}
