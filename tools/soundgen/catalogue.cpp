#include "catalogue.h"

#include "pieces.h"

namespace soundgen {

namespace {

// Levels of the decoded files. All music is mastered to an average level of -18 dBFS, its
// peaks rounded off so that it sounds full there and stays under -3 dBFS. The effects peak at -3 to
// -6 dBFS by their role: the big explosions loudest, then the hits and events that must cut
// through, the small frequent ones, and the steady booster and the menus' ticks quietest. Their
// loudest moments thus sit some 6 dB over the music's. Any file alone stays under the mixer's
// limiter; a busy moment of a level (its music and eight effects at once) goes through it. The
// longest renders come first so the worker threads finish together.
constexpr Entry kEntries[] = {
    {"music", "Credits", Kind::LoopingMusic, 80, 120, 0.20f, -18.0f, CreditsMusic},
    {"music", "Tarsolan4", Kind::LoopingMusic, 60, 120, 0.35f, -18.0f, LevelMusic<4>,
     kLevelTrackBpm[4]},
    {"music", "Tarsolan5", Kind::LoopingMusic, 60, 120, 0.40f, -18.0f, LevelMusic<5>,
     kLevelTrackBpm[5]},
    {"music", "Tarsolan6", Kind::LoopingMusic, 60, 120, 0.40f, -18.0f, LevelMusic<6>,
     kLevelTrackBpm[6]},
    {"music", "Tarsolan7", Kind::LoopingMusic, 60, 120, 0.30f, -18.0f, LevelMusic<7>,
     kLevelTrackBpm[7]},
    {"music", "Tarsolan8", Kind::LoopingMusic, 60, 120, 0.30f, -18.0f, LevelMusic<8>,
     kLevelTrackBpm[8]},
    {"music", "Tarsolan9", Kind::LoopingMusic, 60, 120, 0.45f, -18.0f, LevelMusic<9>,
     kLevelTrackBpm[9]},
    {"music", "Title", Kind::LoopingMusic, 60, 120, 0.25f, -18.0f, TitleMusic},
    {"music", "Tarsolan1", Kind::LoopingMusic, 60, 120, 0.30f, -18.0f, LevelMusic<1>,
     kLevelTrackBpm[1]},
    {"music", "Tarsolan2", Kind::LoopingMusic, 60, 120, 0.30f, -18.0f, LevelMusic<2>,
     kLevelTrackBpm[2]},
    {"music", "Tarsolan3", Kind::LoopingMusic, 60, 120, 0.35f, -18.0f, LevelMusic<3>,
     kLevelTrackBpm[3]},
    {"music", "Loading", Kind::LoopingMusic, 40, 120, 0.15f, -18.0f, LoadingMusic},
    {"music", "GameOver", Kind::OnceMusic, 11, 13, 0.20f, -18.0f, GameOverMusic},
    {"music", "Win", Kind::OnceMusic, 2, 4, 0.20f, -18.0f, WinJingle},
    {"music", "Lose", Kind::OnceMusic, 2, 4, 0.20f, -18.0f, LoseJingle},
    {"sounds", "SuperNovaExplosion", Kind::Effect, 1, 3, 0.50f, -3.0f, SuperNovaExplosionEffect},
    {"sounds", "Blowup", Kind::Effect, 1, 3, 0.50f, -3.0f, BlowupEffect},
    {"sounds", "BlackHoleSuction", Kind::Effect, 1, 3, 0.30f, -4.0f, BlackHoleSuctionEffect},
    {"sounds", "Explosion1", Kind::Effect, 1, 3, 0.50f, -3.0f, Explosion1Effect},
    {"sounds", "LoadSound", Kind::Effect, 2.5, 3, 0.20f, -5.0f, LoadSoundEffect},
    {"sounds", "Explosion2", Kind::Effect, 0.5, 2, 0.50f, -4.0f, Explosion2Effect},
    {"sounds", "Powerup", Kind::Effect, 0.3, 1.5, 0.10f, -4.0f, PowerupEffect},
    {"sounds", "Booster", Kind::LoopingEffect, 0.9, 1.1, 0.0f, -6.0f, BoosterEffect},
    {"sounds", "ActivateShield", Kind::Effect, 0.3, 1.5, 0.20f, -5.0f, ActivateShieldEffect},
    {"sounds", "ShieldUpHit", Kind::Effect, 0.3, 1.5, 0.20f, -5.0f, ShieldUpHitEffect},
    {"sounds", "RadiationBeltSurge", Kind::Effect, 0.3, 1.5, 0.40f, -4.0f,
     RadiationBeltSurgeEffect},
    {"sounds", "Misc", Kind::Effect, 0.3, 1.5, 0.10f, -5.0f, MiscEffect},
    {"sounds", "Explosion3", Kind::Effect, 0.3, 1.0, 0.50f, -5.0f, Explosion3Effect},
    {"sounds", "OpenLandingGear", Kind::Effect, 0.3, 1.0, 0.30f, -5.0f, OpenLandingGearEffect},
    {"sounds", "PhotonHit", Kind::Effect, 0.12, 0.3, 0.40f, -5.0f, PhotonHitEffect},
    {"sounds", "Sidebar", Kind::Effect, 0.2, 1.0, 0.10f, -6.0f, SidebarEffect},
    {"sounds", "BounceOnPlanet", Kind::Effect, 0.1, 0.6, 0.30f, -4.0f, BounceOnPlanetEffect},
    {"sounds", "Hit", Kind::Effect, 0.1, 0.6, 0.40f, -4.0f, HitEffect},
    {"sounds", "PhotonShoot", Kind::Effect, 0.1, 0.6, 0.20f, -5.0f, PhotonShootEffect},
    {"sounds", "Pause", Kind::Effect, 0.05, 0.5, 0.00f, -6.0f, PauseEffect},
    {"sounds", "Button", Kind::Effect, 0.05, 0.3, 0.00f, -6.0f, ButtonEffect},
    {"sounds", "Click", Kind::Effect, 0.05, 0.3, 0.00f, -6.0f, ClickEffect},
};

}  // namespace

std::span<const Entry> Catalogue() {
    return kEntries;
}

const Entry* FindEntry(const std::string& name) {
    for (const Entry& e : kEntries)
        if (name == e.name)
            return &e;
    return nullptr;
}

}  // namespace soundgen
