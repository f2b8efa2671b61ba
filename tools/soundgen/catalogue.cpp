#include "catalogue.h"

#include "pieces.h"

namespace soundgen {

namespace {

// Peak targets of the decoded files. A level's music peaks near -15 dBFS and its effects
// between -12 and -16 (the booster, a steady roar under everything, at -18), with their peaks
// rounded off so they sound full at those levels: the music sits about 6 dB under the effects, and
// a busy moment of a level (its music and eight effects at once) stays below full scale. The menus'
// music and sounds, never heard with the level's, are a few decibels louder. The longest renders
// come first so the worker threads finish together.
constexpr Entry kEntries[] = {
    {"music", "Credits", Kind::LoopingMusic, 80, 120, 0.20f, -12.0f, CreditsMusic},
    {"music", "Tarsolan4", Kind::LoopingMusic, 60, 120, 0.35f, -15.0f, LevelMusic4},
    {"music", "Tarsolan5", Kind::LoopingMusic, 60, 120, 0.40f, -15.0f, LevelMusic5},
    {"music", "Tarsolan6", Kind::LoopingMusic, 60, 120, 0.40f, -15.0f, LevelMusic6},
    {"music", "Tarsolan7", Kind::LoopingMusic, 60, 120, 0.30f, -15.0f, LevelMusic7},
    {"music", "Tarsolan8", Kind::LoopingMusic, 60, 120, 0.30f, -15.0f, LevelMusic8},
    {"music", "Tarsolan9", Kind::LoopingMusic, 60, 120, 0.45f, -15.0f, LevelMusic9},
    {"music", "Title", Kind::LoopingMusic, 60, 120, 0.25f, -12.0f, TitleMusic},
    {"music", "Tarsolan1", Kind::LoopingMusic, 60, 120, 0.30f, -15.0f, LevelMusic1},
    {"music", "Tarsolan2", Kind::LoopingMusic, 60, 120, 0.30f, -15.0f, LevelMusic2},
    {"music", "Tarsolan3", Kind::LoopingMusic, 60, 120, 0.35f, -15.0f, LevelMusic3},
    {"music", "Loading", Kind::LoopingMusic, 40, 120, 0.15f, -12.0f, LoadingMusic},
    {"music", "GameOver", Kind::OnceMusic, 11, 13, 0.20f, -13.0f, GameOverMusic},
    {"music", "Win", Kind::OnceMusic, 2, 4, 0.20f, -12.0f, WinJingle},
    {"music", "Lose", Kind::OnceMusic, 2, 4, 0.20f, -12.0f, LoseJingle},
    {"sounds", "SuperNovaExplosion", Kind::Effect, 1, 3, 0.50f, -14.0f, SuperNovaExplosionEffect},
    {"sounds", "Blowup", Kind::Effect, 1, 3, 0.50f, -13.0f, BlowupEffect},
    {"sounds", "BlackHoleSuction", Kind::Effect, 1, 3, 0.30f, -13.0f, BlackHoleSuctionEffect},
    {"sounds", "Explosion1", Kind::Effect, 1, 3, 0.50f, -12.0f, Explosion1Effect},
    {"sounds", "LoadSound", Kind::Effect, 0.5, 2, 0.20f, -11.0f, LoadSoundEffect},
    {"sounds", "Explosion2", Kind::Effect, 0.5, 2, 0.50f, -13.0f, Explosion2Effect},
    {"sounds", "Powerup", Kind::Effect, 0.3, 1.5, 0.10f, -13.0f, PowerupEffect},
    {"sounds", "Booster", Kind::LoopingEffect, 0.9, 1.1, 0.30f, -18.0f, BoosterEffect},
    {"sounds", "ActivateShield", Kind::Effect, 0.3, 1.5, 0.20f, -14.0f, ActivateShieldEffect},
    {"sounds", "ShieldUpHit", Kind::Effect, 0.3, 1.5, 0.20f, -13.0f, ShieldUpHitEffect},
    {"sounds", "RadiationBeltSurge", Kind::Effect, 0.3, 1.5, 0.40f, -14.0f,
     RadiationBeltSurgeEffect},
    {"sounds", "Misc", Kind::Effect, 0.3, 1.5, 0.10f, -12.0f, MiscEffect},
    {"sounds", "Explosion3", Kind::Effect, 0.3, 1.0, 0.50f, -14.0f, Explosion3Effect},
    {"sounds", "OpenLandingGear", Kind::Effect, 0.3, 1.0, 0.30f, -13.0f, OpenLandingGearEffect},
    {"sounds", "PhotonHit", Kind::Effect, 0.2, 1.0, 0.40f, -14.0f, PhotonHitEffect},
    {"sounds", "Sidebar", Kind::Effect, 0.2, 1.0, 0.10f, -12.0f, SidebarEffect},
    {"sounds", "BounceOnPlanet", Kind::Effect, 0.1, 0.6, 0.30f, -12.0f, BounceOnPlanetEffect},
    {"sounds", "Hit", Kind::Effect, 0.1, 0.6, 0.40f, -12.0f, HitEffect},
    {"sounds", "PhotonShoot", Kind::Effect, 0.1, 0.6, 0.20f, -14.0f, PhotonShootEffect},
    {"sounds", "Pause", Kind::Effect, 0.05, 0.5, 0.00f, -14.0f, PauseEffect},
    {"sounds", "Button", Kind::Effect, 0.05, 0.3, 0.00f, -13.0f, ButtonEffect},
    {"sounds", "Click", Kind::Effect, 0.05, 0.3, 0.00f, -12.0f, ClickEffect},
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
