/*
 * Finds and destroys one obstacle at a time for the blast. DestroyFirstInView looks up the kind's
 * entry in the obstacle table and calls the function stored there with that entry's own band.
 * Those functions scan their table from slot 0 through the shared templates and stop at the first
 * hit; mines need their own loop because they are grouped in fields.
 */
#include "game/powerups/blast_targets.h"

#include <array>
#include <memory>

#include "audio/ogg_sound.h"
#include "audio/sound_catalogue.h"
#include "game/obstacles/deadmine.h"
#include "game/obstacles/large_debris.h"
#include "game/obstacles/medium_debris.h"
#include "game/obstacles/meteor.h"
#include "game/obstacles/obstacle_contact.h"
#include "game/obstacles/obstacle_kinds.h"
#include "game/obstacles/photon_turret.h"
#include "game/obstacles/small_debris.h"

namespace {

// Both ends are strict: with a band of -10 to 480, a row of -10 or 480 is out and -9.5 is in.
bool InBand(float worldY, BlastBand band) {
    float row = ScreenRow(worldY);
    return row > static_cast<float>(band.top) && row < static_cast<float>(band.bottom);
}

// Destroys the piece if it is alive and in the band, with the kind's sound.
template <typename Piece>
bool DestroyIfInView(Piece& piece, BlastBand band, OggSound* sound) {
    if (!piece.alive || !InBand(static_cast<float>(piece.y), band)) {
        return false;
    }
    piece.Destroy();
    PlayEffect(sound);
    return true;
}

// Empty slots are skipped. The scan restarts at slot 0 on each call, and the alive test is what
// moves it on to the next piece.
template <typename Piece, size_t N>
bool DestroyFirstPiece(const std::array<std::unique_ptr<Piece>, N>& table, BlastBand band,
                       OggSound* sound) {
    for (const std::unique_ptr<Piece>& piece : table) {
        if (piece != nullptr && DestroyIfInView(*piece, band, sound)) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool DestroyFirstSmallDebrisInView(BlastBand band) {
    return DestroyFirstPiece(smallDebris, band, explosion3Sound);
}

bool DestroyFirstMediumDebrisInView(BlastBand band) {
    return DestroyFirstPiece(mediumDebris, band, explosion2Sound);
}

bool DestroyFirstLargeDebrisInView(BlastBand band) {
    return DestroyFirstPiece(largeDebris, band, explosion1Sound);
}

bool DestroyFirstMeteorInView(BlastBand band) {
    return DestroyFirstPiece(meteors, band, explosion2Sound);
}

bool DestroyFirstMineInView(BlastBand band) {
    for (DeadmineField& field : deadmineFields) {
        // A count of -1 marks a field to pass over. In other fields each mine is dereferenced
        // without a null test, so their entries must be filled.
        if (field.count == -1) {
            continue;
        }
        for (const std::unique_ptr<Deadmine>& mine : field.mines) {
            if (DestroyIfInView(*mine, band, explosion1Sound)) {
                return true;
            }
        }
    }
    return false;
}

bool DestroyFirstTurretInView(BlastBand band) {
    return DestroyFirstPiece(photonTurrets, band, explosion1Sound);
}

BlastBand BlastBandOf(int kind) {
    return BlastTargetOf(kind).blast.band;
}

bool DestroyFirstInView(int kind) {
    const ObstacleKind& target = BlastTargetOf(kind);
    return target.blast.destroyFirstInView(target.blast.band);
}
